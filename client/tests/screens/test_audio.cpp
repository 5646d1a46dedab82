/*
 * Tests how the audio classes turn a fractional volume into the integer the sound library gets and
 * the percent shown. It also covers how out-of-range stored volumes are clamped, how muting
 * behaves and when a delayed effect reads the volume. The fixture replaces the native sound hooks
 * with lambdas that append text such as "volume 56" or "play audio/x.mp3" to m_calls, so each test
 * compares the recorded sequence. SetUp creates a preferences sandbox, creates both singletons and
 * sets the effect folder before clearing the log, so calls made while setting up are not counted.
 * TearDown restores the hooks before dropping the sandbox.
 */
#include <QStringList>

#include <limits>

#include "backgroundaudio.h"
#include "models/providers/global_state.h"
#include "models/providers/preferences.h"
#include "native_sound.h"
#include "notification_audio.h"
#include "support/shell_window.h"

// Records the sound calls that would reach the game library.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_sandbox = std::make_unique<PreferencesSandbox>();
    nativeSound().play = [this](const QString& path) { m_calls << QStringLiteral("play ") + path; };
    nativeSound().stop = [this] { m_calls << QStringLiteral("stop"); };
    nativeSound().setVolume = [this](int volume) { m_calls << QStringLiteral("volume %1").arg(volume); };
    // Creating the singleton here means any call it makes on creation lands in the log before the
    // clear below, not inside a test.
    BackgroundAudio::instance();
    NotificationAudio::instance().setFolder(QStringLiteral("audio/"));
    m_calls.clear();
  }
  void TearDown() override {
    resetNativeSound();
    m_sandbox.reset();
  }
  static Preferences& prefs() { return globalStateContainer().read(sharedPrefsProvider); }
  QStringList m_calls;
  std::unique_ptr<PreferencesSandbox> m_sandbox;
};

// The library value is cut toward zero while the shown percent is rounded, both held to 0..100.
// For example, 0.57 gives 56 to the library but shows 57, and 0.996 gives 99 but shows 100.
// Out-of-range, infinite and huge values clamp to the nearest end, and NaN gives 0 for both.
TEST_F(AudioTest, NativeVolumeIsCutTowardZeroAndShownRoundedBothWithinRange) {
  struct Case {
    double volume;
    int native;
    int shown;
  };
  constexpr double huge = std::numeric_limits<double>::max();
  for (const Case& c :
       {Case{0.57, 56, 57}, Case{0.29, 28, 29}, Case{0.8, 80, 80}, Case{1.0, 100, 100}, Case{0.0, 0, 0},
        Case{0.004, 0, 0}, Case{0.996, 99, 100}, Case{1.5, 100, 100}, Case{-0.2, 0, 0}, Case{huge, 100, 100},
        Case{-huge, 0, 0}, Case{std::numeric_limits<double>::infinity(), 100, 100},
        Case{std::numeric_limits<double>::quiet_NaN(), 0, 0}}) {
    EXPECT_EQ(nativeVolume(c.volume), c.native) << c.volume;
    EXPECT_EQ(volumePercent(c.volume), c.shown) << c.volume;
  }
}

// Each stored value is written straight into the preferences, so only the path to the library can
// clamp it. The effect makes two calls, volume then play, and only the first is checked.
TEST_F(AudioTest, AStoredVolumeOutOfRangeReachesTheLibraryWithinIt) {
  for (const auto& [stored, native] : std::vector<std::pair<double, QString>>{{7.5, QStringLiteral("volume 100")},
                                                                              {-3.0, QStringLiteral("volume 0")},
                                                                              {1e300, QStringLiteral("volume 100")}}) {
    prefs().setVolume(stored);
    m_calls.clear();
    NotificationAudio::instance().playSound(QStringLiteral("fish_it.mp3"));
    // Waiting for both calls rather than one keeps an unfinished play from leaking into the next
    // round, whose log is cleared first.
    ASSERT_TRUE(waitUntil([&] { return m_calls.size() == 2; })) << stored;
    EXPECT_EQ(m_calls.value(0), native) << stored;
  }
}

// Setting the background volume to zero stores the current preference (0.3) as the volume to
// restore and leaves the volume preference itself unchanged.
TEST_F(AudioTest, MutingStoresTheVolumeToRestoreAndNeverWritesTheVolume) {
  prefs().setVolume(0.3);
  BackgroundAudio::instance().setVolume(0.0);
  EXPECT_DOUBLE_EQ(prefs().lastVolume(), 0.3);
  EXPECT_DOUBLE_EQ(prefs().volume(), 0.3);
  prefs().setVolume(0.0);
  BackgroundAudio::instance().setVolume(0.0);
  // When the stored volume is already zero, 0.1 is stored as the volume to restore instead of
  // zero.
  EXPECT_DOUBLE_EQ(prefs().lastVolume(), 0.1);
  BackgroundAudio::instance().setVolume(0.57);
  // Every setVolume reaches the library, including both mutes, and 0.57 is cut to 56 as in the
  // table above.
  EXPECT_EQ(m_calls,
            (QStringList{QStringLiteral("volume 0"), QStringLiteral("volume 0"), QStringLiteral("volume 56")}));
}

// At volume zero neither the volume call nor the play call is made. Draining the reactions lets
// any queued work run before the empty log is checked.
TEST_F(AudioTest, EffectsAtVolumeZeroMakeNoCallAtAll) {
  prefs().setVolume(0.0);
  NotificationAudio::instance().playSound(QStringLiteral("fish_it.mp3"));
  drainCellReactions();
  EXPECT_TRUE(m_calls.isEmpty());
}

// The effect is played 30 ms later but keeps the 0.5 read when playSound was called. The change to
// 0.9 made in between does not reach the library, and nothing is sent before the delay ends.
TEST_F(AudioTest, ADelayedEffectUsesTheVolumeReadAtTheCall) {
  prefs().setVolume(0.5);
  NotificationAudio::instance().playSound(QStringLiteral("level_up.mp3"), std::chrono::milliseconds(30));
  prefs().setVolume(0.9);
  EXPECT_TRUE(m_calls.isEmpty());
  ASSERT_TRUE(waitUntil([&] { return m_calls.size() == 2; }));
  EXPECT_EQ(m_calls, (QStringList{QStringLiteral("volume 50"), QStringLiteral("play audio/level_up.mp3")}));
}
