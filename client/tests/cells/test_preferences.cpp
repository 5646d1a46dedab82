// Preferences: defaults until the store opens, stored values after, every
// setter notifies, avatarImg none removes the key.
#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "models/providers/preferences.h"

namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  // QSettings is pointed at a fresh temporary directory, so stored values stay within one test.
  // Closing first makes each test start with the store not yet opened.
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    Preferences::closeForTesting();
  }
  void TearDown() override { Preferences::closeForTesting(); }
  // This opens the same ini file that init reads, as the first test shows when init picks up the
  // values written here.
  QSettings stored() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "BrineCrest", "brinecrest"); }
  QTemporaryDir m_dir;
  Preferences m_prefs;
};

TEST_F(PreferencesTest, DefaultsUntilTheStoreOpens) {
  {
    // The scope ends the QSettings before the preferences read, so the written values are in the
    // file.
    QSettings s = stored();
    s.setValue("volume", 0.3);
    s.setValue("showSatoshi", false);
  }
  // Before init, the getters give the defaults (0.8, true, false, none) and ignore the stored 0.3
  // and false.
  EXPECT_DOUBLE_EQ(m_prefs.volume(), 0.8);
  EXPECT_TRUE(m_prefs.showSatoshi());
  EXPECT_DOUBLE_EQ(m_prefs.lastVolume(), 0.8);
  EXPECT_FALSE(m_prefs.quickBattle());
  EXPECT_FALSE(m_prefs.avatarImg().has_value());
  m_prefs.init();
  EXPECT_DOUBLE_EQ(m_prefs.volume(), 0.3);
  EXPECT_FALSE(m_prefs.showSatoshi());
  // lastVolume keeps its default because nothing was stored for it.
  EXPECT_DOUBLE_EQ(m_prefs.lastVolume(), 0.8);
}

TEST_F(PreferencesTest, SettersStoreAndNotifyOnce) {
  m_prefs.init();
  QSignalSpy spy(&m_prefs, &CellBase::changed);
  m_prefs.setQuickBattle(true);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_TRUE(m_prefs.quickBattle());
  m_prefs.setVolume(0.25);
  m_prefs.setLastVolume(0.5);
  m_prefs.setShowSatoshi(false);
  // The store is closed before the file is read back through a second QSettings.
  Preferences::closeForTesting();
  QSettings s = stored();
  EXPECT_TRUE(s.value("quickBattle").toBool());
  EXPECT_DOUBLE_EQ(s.value("volume").toDouble(), 0.25);
  EXPECT_DOUBLE_EQ(s.value("lastVolume").toDouble(), 0.5);
  EXPECT_FALSE(s.value("showSatoshi").toBool());
}

TEST_F(PreferencesTest, AvatarNoneRemovesTheKeyAcrossRestarts) {
  m_prefs.init();
  m_prefs.setAvatarImg(QStringLiteral("/home/me/face.png"));
  EXPECT_EQ(m_prefs.avatarImg(), QStringLiteral("/home/me/face.png"));
  m_prefs.setAvatarImg(std::nullopt);
  EXPECT_FALSE(m_prefs.avatarImg().has_value());
  Preferences::closeForTesting();
  // Setting none removes the key from the file, so after reopening the avatar is still none.
  EXPECT_FALSE(stored().contains("avatarImg"));
  m_prefs.init();
  EXPECT_FALSE(m_prefs.avatarImg().has_value());
}

TEST_F(PreferencesTest, ASetterBeforeStartUpOpensTheStore) {
  // A setter called before init opens the store itself and keeps the new value.
  m_prefs.setVolume(0.1);
  EXPECT_TRUE(Preferences::isOpen());
  EXPECT_DOUBLE_EQ(m_prefs.volume(), 0.1);
}

}  // namespace
