/*
 * Tests the Settings page: volume slider, label and mute, the avatar start folder and choice, and
 * the navigation events' text form. SetUp clears global state, puts the preferences in a sandbox,
 * and replaces the native volume setter with a recorder. It then builds the page over the whole
 * window. Volumes are held as 0..1 preferences and shown as whole percent, and the native library
 * gets whole percent as well.
 */
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

#include <utility>
#include <vector>

#include "backgroundaudio.h"
#include "native_sound.h"
#include "support/shell_window.h"
#include "widgets/bloc_navigation_bloc/navigation_bloc.h"
#include "widgets/pages/settings.h"

class SettingsTest : public ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    globalStateContainer().clear();
    m_sandbox = std::make_unique<PreferencesSandbox>();
    // Every percent passed to the native layer is recorded in order, for the checks on the latest
    // values.
    nativeSound().setVolume = [this](int volume) { m_volumes << volume; };
    BackgroundAudio::instance();
    m_page = new Settings(window());
    m_page->setGeometry(window()->rect());
    m_page->show();
  }
  void TearDown() override {
    // The chooser is static, so the empty-returning chooser is put back for later tests.
    Settings::setFileChooser([](QWidget*) { return QString(); });
    resetNativeSound();
    ShellWindowTest::TearDown();
    // The preferences sandbox is dropped last, after the base TearDown.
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
  // Muting sets the volume to 0 but keeps 0.6 as the last volume, and the label keeps showing 60
  // %.
  m_page->setMuted(true);
  EXPECT_DOUBLE_EQ(prefs().lastVolume(), 0.6);
  EXPECT_DOUBLE_EQ(prefs().volume(), 0.0);
  drainCellReactions();
  EXPECT_EQ(volumeText(), QStringLiteral("60 %"));
  m_page->setMuted(false);
  EXPECT_DOUBLE_EQ(prefs().volume(), 0.6);
  // The last two native calls are 0 for the mute and 60 for the unmute.
  EXPECT_EQ(m_volumes.mid(m_volumes.size() - 2), (QList<int>{0, 60}));
}

TEST_F(SettingsTest, TheLabelAndHandleShowTheVolumeInUseRounded) {
  auto* slider = m_page->findChild<QSlider*>(QStringLiteral("volumeSlider"));
  m_page->dragVolume(29);
  ASSERT_TRUE(waitUntil([&] { return volumeText() == QStringLiteral("29 %"); }));
  EXPECT_EQ(slider->value(), 29);
  EXPECT_EQ(m_volumes.last(), 28) << "the library still gets the volume cut toward zero";
  for (const auto& [volume, shown] :
       std::vector<std::pair<double, int>>{{0.57, 57}, {0.996, 100}, {7.5, 100}, {-1.0, 0}}) {
    globalStateContainer().write(currentVolumeProvider, volume);
    // The structured binding is copied into the capture, because a lambda cannot capture it by
    // reference here.
    ASSERT_TRUE(waitUntil([&, shown = shown] { return volumeText() == QStringLiteral("%1 %").arg(shown); })) << volume;
    EXPECT_EQ(slider->value(), shown) << volume;
  }
}

TEST_F(SettingsTest, UnmutingAfterDraggingToZeroPutsLabelAndHandleOnTheRestoredVolume) {
  prefs().setVolume(0.6);
  globalStateContainer().write(currentVolumeProvider, 0.6);
  m_page->dragVolume(0);
  // Releasing at 0 turns the mute switch on, and the label shows 0 %.
  m_page->releaseVolume(0);
  auto* mute = m_page->findChild<QCheckBox*>(QStringLiteral("muteSwitch"));
  ASSERT_TRUE(waitUntil([&] { return mute->isChecked() && volumeText() == QStringLiteral("0 %"); }));
  // Clicking the checked switch unmutes, and label, handle, preference and native volume all
  // return to 60.
  mute->click();
  ASSERT_TRUE(waitUntil([&] { return volumeText() == QStringLiteral("60 %"); }));
  EXPECT_EQ(m_page->findChild<QSlider*>(QStringLiteral("volumeSlider"))->value(), 60);
  EXPECT_DOUBLE_EQ(prefs().volume(), 0.6);
  EXPECT_EQ(m_volumes.last(), 60);
}

TEST_F(SettingsTest, TheSliderIsFilledFromTheLeftUpToTheHandle) {
  auto* slider = m_page->findChild<QSlider*>(QStringLiteral("volumeSlider"));
  ASSERT_TRUE(waitUntil([&] { return slider->isVisible(); }));
  // The groove's colour at a point, on the slider's middle line.
  const auto filledAt = [&](int value, double where) {
    slider->setValue(value);
    const QImage image = slider->grab().toImage();
    const QColor colour = image.pixelColor(static_cast<int>(where * image.width()), image.height() / 2);
    return colour.blue() > 200 && colour.green() > 200 && colour.red() < 190;
  };
  // At 80 the fill covers 10 % and 60 % of the width but not 97 %. At 28 it covers only 10 %, and
  // at 0 nothing.
  EXPECT_TRUE(filledAt(80, 0.1));
  EXPECT_TRUE(filledAt(80, 0.6));
  EXPECT_FALSE(filledAt(80, 0.97));
  EXPECT_TRUE(filledAt(28, 0.1));
  EXPECT_FALSE(filledAt(28, 0.6));
  EXPECT_FALSE(filledAt(28, 0.9));
  EXPECT_FALSE(filledAt(0, 0.5));
  EXPECT_FALSE(filledAt(0, 0.9));
}

TEST_F(SettingsTest, TheAvatarChoiceOpensInThePicturesFolderElseAtHome) {
  QTemporaryDir home;
  const QByteArray oldHome = qgetenv("HOME");
  const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
  // HOME and XDG_CONFIG_HOME both point into the temporary home, and both are restored at the end.
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
  // With no Pictures folder, the start folder is the home folder.
  EXPECT_EQ(QDir(Settings::avatarStartFolder()), QDir(home.path()));
  ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Pictures")));
  EXPECT_EQ(QDir(Settings::avatarStartFolder()), QDir(home.path() + QStringLiteral("/Pictures")));
  qputenv("HOME", oldHome);
  // A variable that was absent before is unset rather than set to empty.
  if (oldConfig.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", oldConfig);
  }
}

// The first drag to zero keeps 0.5 as the last volume. A second one, from 0 already, stores 0.1,
// so unmuting sends 10.
TEST_F(SettingsTest, DraggingToZeroTwiceLeavesATenthToRestore) {
  prefs().setVolume(0.5);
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
  Settings::setFileChooser([](QWidget*) { return QStringLiteral("/pictures/me.png"); });
  m_page->chooseAvatar();
  EXPECT_EQ(prefs().avatarImg(), std::optional<QString>(QStringLiteral("/pictures/me.png")));
  Settings::setFileChooser([](QWidget*) { return QString(); });
  // An empty path from the chooser, as on a cancel, leaves the stored avatar as it was.
  m_page->chooseAvatar();
  EXPECT_EQ(prefs().avatarImg(), std::optional<QString>(QStringLiteral("/pictures/me.png")));
  auto* clear = m_page->findChild<QToolButton*>(QStringLiteral("clearAvatarButton"));
  // The clear button shows only while an avatar is set, and clicking it clears the avatar and
  // hides the button.
  ASSERT_TRUE(waitUntil([&] { return clear->isVisible(); }));
  QTest::mouseClick(clear, Qt::LeftButton);
  EXPECT_FALSE(prefs().avatarImg().has_value());
  ASSERT_TRUE(waitUntil([&] { return !clear->isVisible(); }));
}

TEST(NavigationEvents, TextFormAndTheFirstPage) {
  EXPECT_EQ(toString(NavigationEvents::WalletPageClickEvent), QStringLiteral("NavigationEvents.WalletPageClickEvent"));
  EXPECT_EQ(navigationEventsFromString(QStringLiteral("NavigationEvents.ControlCenterPageClickEvent")),
            NavigationEvents::ControlCenterPageClickEvent);
  // The text form needs the "NavigationEvents." prefix. Without it, no value is returned.
  EXPECT_FALSE(navigationEventsFromString(QStringLiteral("WalletPageClickEvent")).has_value());
  StateContainer fresh;
  // A fresh container's navigation value is the home event.
  EXPECT_EQ(fresh.value(navigationProvider), NavigationEvents::HomePageClickedEvent);
}
