/*
 * Tests the settings page's volume and avatar controls against an isolated preference store, and
 * the navigation event names. SetUp clears global state, opens a preferences sandbox and records
 * each volume sent to the native sound hook in m_volumes. It then builds the page over the whole
 * window. TearDown restores the file chooser and sound hooks, and the sandbox is dropped after the
 * base teardown.
 */
#include <QLabel>
#include <QToolButton>

#include "backgroundaudio.h"
#include "native_sound.h"
#include "shell_window.h"
#include "widgets/bloc_navigation_bloc/navigation_bloc.h"
#include "widgets/pages/settings.h"

class SettingsTest : public ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    globalStateContainer().clear();
    m_sandbox = std::make_unique<PreferencesSandbox>();
    nativeSound().setVolume = [this](int volume) { m_volumes << volume; };
    BackgroundAudio::instance();
    m_page = new Settings(window());
    m_page->setGeometry(window()->rect());
    m_page->show();
  }
  void TearDown() override {
    Settings::setFileChooser([](QWidget*) { return QString(); });
    resetNativeSound();
    ShellWindowTest::TearDown();
    // The sandbox is released only after the base teardown has run.
    m_sandbox.reset();
  }
  Preferences& prefs() const { return m_sandbox->prefs(); }
  QString volumeText() const { return m_page->findChild<QLabel*>(QStringLiteral("settingsVolumeText"))->text(); }

  std::unique_ptr<PreferencesSandbox> m_sandbox;
  Settings* m_page = nullptr;
  QList<int> m_volumes;
};

TEST_F(SettingsTest, MuteKeepsTheSliderAndUnmuteRestoresTheVolume) {
  prefs().setVolume(0.6);
  globalStateContainer().write(currentVolumeProvider, 0.6);
  // Muting stores 0.6 as lastVolume and sets the volume to 0, while the label still reads 60 %.
  // Unmuting restores 0.6, so the last two values sent are 0 and then 60.
  m_page->setMuted(true);
  EXPECT_DOUBLE_EQ(prefs().lastVolume(), 0.6);
  EXPECT_DOUBLE_EQ(prefs().volume(), 0.0);
  QTest::qWait(5);
  EXPECT_EQ(volumeText(), QStringLiteral("60 %"));
  m_page->setMuted(false);
  EXPECT_DOUBLE_EQ(prefs().volume(), 0.6);
  EXPECT_EQ(m_volumes.mid(m_volumes.size() - 2), (QList<int>{0, 60}));
}

TEST_F(SettingsTest, DraggingToZeroTwiceLeavesATenthToRestore) {
  prefs().setVolume(0.5);
  // Dragging to zero saves 0.5 as lastVolume. A second drag, starting from zero, saves 0.1
  // instead, so unmuting sends 10 rather than silence.
  m_page->dragVolume(0);
  m_page->releaseVolume(0);
  EXPECT_DOUBLE_EQ(prefs().lastVolume(), 0.5);
  EXPECT_DOUBLE_EQ(prefs().volume(), 0.0);
  m_page->dragVolume(0);
  m_page->releaseVolume(0);
  EXPECT_DOUBLE_EQ(prefs().lastVolume(), 0.1);
  m_page->setMuted(false);
  EXPECT_EQ(m_volumes.last(), 10);
}

TEST_F(SettingsTest, AvatarChosenClearedAndACancelledChoiceChangesNothing) {
  // The chooser hook answers a path; an empty answer acts as a cancelled choice and leaves the
  // stored avatar as it was.
  Settings::setFileChooser([](QWidget*) { return QStringLiteral("/pictures/me.png"); });
  m_page->chooseAvatar();
  EXPECT_EQ(prefs().avatarImg(), std::optional<QString>(QStringLiteral("/pictures/me.png")));
  Settings::setFileChooser([](QWidget*) { return QString(); });
  m_page->chooseAvatar();
  EXPECT_EQ(prefs().avatarImg(), std::optional<QString>(QStringLiteral("/pictures/me.png")));
  // The clear button shows only while an avatar is set and hides once it is cleared.
  auto* clear = m_page->findChild<QToolButton*>(QStringLiteral("clearAvatarButton"));
  ASSERT_TRUE(waitUntil([&] { return clear->isVisible(); }));
  QTest::mouseClick(clear, Qt::LeftButton);
  EXPECT_FALSE(prefs().avatarImg().has_value());
  ASSERT_TRUE(waitUntil([&] { return !clear->isVisible(); }));
}

TEST(NavigationEvents, TextFormAndTheFirstPage) {
  // Text forms carry the type name as prefix: a bare name without it does not parse. A fresh
  // container starts on the home page event.
  EXPECT_EQ(toString(NavigationEvents::WalletPageClickEvent), QStringLiteral("NavigationEvents.WalletPageClickEvent"));
  EXPECT_EQ(navigationEventsFromString(QStringLiteral("NavigationEvents.ControlCenterPageClickEvent")),
            NavigationEvents::ControlCenterPageClickEvent);
  EXPECT_FALSE(navigationEventsFromString(QStringLiteral("WalletPageClickEvent")).has_value());
  StateContainer fresh;
  EXPECT_EQ(fresh.value(navigationProvider), NavigationEvents::HomePageClickedEvent);
}
