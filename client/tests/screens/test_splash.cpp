/*
 * Checks the vector animation reader, the player that paints its frames, the plasma background,
 * and the splash screen built from them. The valid file is parsed into shapes and tracks and then
 * painted into offscreen images, and single pixels are read back to check scaling, motion and
 * looping. Each bad file is expected to fail with an error naming the fault. The splash tests run
 * in the shell window with native sound hooks that record the volumes sent, and they check the
 * volume button and that the animations stop while an opaque modal route covers the splash.
 */
#include <QImage>
#include <QPainter>
#include <QToolButton>

#include "backgroundaudio.h"
#include "models/providers/global_state.h"
#include "models/providers/preferences.h"
#include "native_sound.h"
#include "support/shell_window.h"
#include "widgets/kit/plasma_background.h"
#include "widgets/kit/vector_animation_player.h"
#include "widgets/pages/spashscreen.h"

namespace {

// A 100 x 50 artboard holding a 50 x 50 rect and a path with an unknown extra key. Its one looping
// animation has four tracks. The tracks aimed at the missing shape "ghost" and at the property
// "skew" are expected to be dropped when the file is read. Each key is [time, value] with an
// optional easing name.
const char* const validFile = R"({
  "format": "bcr-vector-animation", "version": 1, "width": 100, "height": 50,
  "background": "#FF000000",
  "shapes": [
    {"id": "box", "type": "rect", "rect": [0, 0, 50, 50], "fill": "#FFFF0000"},
    {"id": "wave", "type": "path", "path": "M 0 0 l 10 0 v 10 h -10 z", "stroke": "#FFFFFFFF", "future": 1}
  ],
  "animations": [
    {"name": "splash", "duration": 2.0, "loop": true, "tracks": [
      {"shape": "box", "property": "x", "keys": [[0.0, 0], [1.0, 50, "linear"]]},
      {"shape": "box", "property": "opacity", "keys": [[0.0, 1], [1.0, 0, "hold"]]},
      {"shape": "ghost", "property": "x", "keys": [[0.0, 1]]},
      {"shape": "box", "property": "skew", "keys": [[0.0, 1]]}
    ]}
  ]
})";

// Renders one frame at the given time into a transparent image and returns one pixel. The
// transparent fill makes places where nothing was drawn read back with alpha 0. The painter is
// ended before the pixel is read so the frame is complete.
QColor pixelAt(const VectorAnimationPlayer& player, QSize size, double seconds, QPoint at) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  player.paintFrame(painter, QRectF(QPointF(), size), seconds);
  painter.end();
  return image.pixelColor(at);
}

// name becomes the suffix of the parameterised test name, and expectedWord must appear in the
// error text.
struct BadFile {
  const char* name;
  const char* json;
  const char* expectedWord;
};

}  // namespace

TEST(VectorAnimationFile, ReadsShapesAnimationsAndIgnoresUnknownTracks) {
  QString error;
  const auto file = VectorAnimationFile::fromBytes(QByteArray(validFile), &error);
  ASSERT_TRUE(file.has_value()) << error.toStdString();
  EXPECT_EQ(file->artboard, QSizeF(100, 50));
  ASSERT_EQ(file->shapes.size(), 2u);
  EXPECT_EQ(file->shapes[1].path.boundingRect(), QRectF(0, 0, 10, 10));
  const VectorAnimation* splash = file->animation(QStringLiteral("splash"));
  ASSERT_NE(splash, nullptr);
  // Only two of the four tracks remain, because the ghost and skew tracks are dropped.
  EXPECT_EQ(splash->tracks.size(), 2u);
  // valueAt clamps outside its keys. Before the first key it gives the first value (0), and after
  // the last it gives 50. At 0.5, halfway along the linear key from 0 to 50, it gives 25.
  EXPECT_DOUBLE_EQ(splash->tracks[0].valueAt(-1.0), 0.0);
  EXPECT_DOUBLE_EQ(splash->tracks[0].valueAt(0.5), 25.0);
  EXPECT_DOUBLE_EQ(splash->tracks[0].valueAt(9.0), 50.0);
  EXPECT_DOUBLE_EQ(splash->tracks[1].valueAt(0.99), 1.0);  // hold keeps the value until its key
  EXPECT_DOUBLE_EQ(splash->tracks[1].valueAt(1.0), 0.0);
}

class BadAnimationFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadAnimationFileTest, IsRejectedWithAMessageNamingTheFault) {
  QString error;
  EXPECT_FALSE(VectorAnimationFile::fromBytes(QByteArray(GetParam().json), &error).has_value());
  EXPECT_TRUE(error.contains(QLatin1String(GetParam().expectedWord))) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadAnimationFileTest,
    ::testing::Values(
        BadFile{"notJson", "{\"format\": ", "not valid JSON"},
        BadFile{"wrongFormat", R"({"format": "other", "version": 1, "width": 1, "height": 1})", "format"},
        BadFile{"stringWidth", R"({"format": "bcr-vector-animation", "version": 1, "width": "1", "height": 1})",
                "width"},
        BadFile{"badColour",
                R"({"format": "bcr-vector-animation", "version": 1, "width": 1, "height": 1, "background": "red"})",
                "red"},
        BadFile{"badPath", R"({"format": "bcr-vector-animation", "version": 1, "width": 1, "height": 1,
                 "shapes": [{"id": "p", "type": "path", "path": "M 0 0 X 1"}]})",
                "path"},
        BadFile{"shortRect", R"({"format": "bcr-vector-animation", "version": 1, "width": 1, "height": 1,
                 "shapes": [{"id": "r", "type": "rect", "rect": [0, 0, 1]}]})",
                "rect"},
        BadFile{"badKey", R"({"format": "bcr-vector-animation", "version": 1, "width": 1, "height": 1,
                 "shapes": [{"id": "r", "type": "rect", "rect": [0, 0, 1, 1]}],
                 "animations": [{"name": "splash", "duration": 1, "tracks": [{"shape": "r", "property": "x", "keys": [[0]]}]}]})",
                "key"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VectorAnimationPlayer, StretchesTheArtboardAndFollowsTheTracks) {
  VectorAnimationPlayer player;
  // Scale is 4 in x (400 / 100) and 2 in y (100 / 50). The box covers x 0 to 200 px over the full
  // height, and the black background covers the rest.
  ASSERT_TRUE(player.load(QByteArray(validFile), QStringLiteral("splash")));
  // The 50 x 50 box fills the left half of a 400 x 100 area: stretched, not kept square.
  EXPECT_EQ(pixelAt(player, QSize(400, 100), 0.0, QPoint(150, 80)), QColor(Qt::red));
  EXPECT_EQ(pixelAt(player, QSize(400, 100), 0.0, QPoint(250, 80)), QColor(Qt::black));
  // Half a second later the box has moved a quarter of the artboard to the right.
  EXPECT_EQ(pixelAt(player, QSize(400, 100), 0.5, QPoint(280, 80)), QColor(Qt::red));
  // Looping: 2.5 s shows the frame of 0.5 s.
  EXPECT_EQ(pixelAt(player, QSize(400, 100), 2.5, QPoint(280, 80)), QColor(Qt::red));
}

TEST(VectorAnimationPlayer, AMissingAnimationDrawsNothing) {
  VectorAnimationPlayer player;
  QString error;
  EXPECT_FALSE(player.load(QByteArray(validFile), QStringLiteral("intro"), &error));
  EXPECT_TRUE(error.contains(QLatin1String("intro")));
  // After a failed load not even the background is painted: the pixel stays fully transparent.
  EXPECT_EQ(pixelAt(player, QSize(40, 20), 0.0, QPoint(5, 5)).alpha(), 0);
}

TEST(PlasmaBackground, AddsLightParticlesOnTheBackgroundColour) {
  PlasmaBackground plasma;
  plasma.resize(400, 300);
  plasma.setTime(1.0);
  const QImage shot = plasma.grab().toImage();
  const QColor background(0xFF3671BDu);
  int brighter = 0;
  int darker = 0;
  // Samples every 10th pixel in both directions, which is 40 x 30 = 1200 points. A point counts as
  // brighter when its green is more than 8 above the background colour's green. It counts as
  // darker when any channel falls below the background's.
  for (int y = 0; y < shot.height(); y += 10) {
    for (int x = 0; x < shot.width(); x += 10) {
      const QColor c = shot.pixelColor(x, y);
      if (c.green() > background.green() + 8) ++brighter;
      if (c.red() < background.red() || c.green() < background.green() || c.blue() < background.blue()) ++darker;
    }
  }
  EXPECT_GT(brighter, 20);  // particles show
  EXPECT_EQ(darker, 0);     // additive: nothing darker than the background
  EXPECT_EQ(plasma.look().particles, 20);
}

class SplashScreenTest : public ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    m_sandbox = std::make_unique<PreferencesSandbox>();
    // The sound hooks record each volume sent to the native side, and play does nothing, so the
    // tests can check the volumes without real audio.
    nativeSound().setVolume = [this](int volume) { m_volumes << volume; };
    nativeSound().play = [](const QString&) {};
    // Called after the hooks are set, so whatever it sends to native sound goes through them.
    BackgroundAudio::instance();
  }
  // Sound hooks are restored before the shell window is torn down. The preferences sandbox is
  // released last, after the widgets that read it are gone.
  void TearDown() override {
    resetNativeSound();
    ShellWindowTest::TearDown();
    m_sandbox.reset();
  }
  QList<int> m_volumes;
  std::unique_ptr<PreferencesSandbox> m_sandbox;
};

TEST_F(SplashScreenTest, VolumeButtonSilencesTheNativeSideOnlyAndSitsTopRight) {
  globalStateContainer().read(sharedPrefsProvider).setVolume(0.8);
  auto* splash = new SplashScreen(window());
  splash->resize(window()->size());
  splash->show();
  auto* button = splash->findChild<QToolButton*>(QStringLiteral("splashVolumeButton"));
  ASSERT_NE(button, nullptr);
  // The inset is 1 % of the 650 px window height, 6.5 rounded to 7. On a window 1100 px wide the
  // 50 px button's left edge is at 1100 - 7 - 50 = 1043.
  EXPECT_EQ(button->geometry(), QRect(1100 - 7 - 50, 7, 50, 50));  // inset 1 % of 650
  EXPECT_EQ(splash->volumeGlyph(), Glyph::VolumeDown);
  m_volumes.clear();
  QTest::mouseClick(button, Qt::LeftButton);
  QTest::mouseClick(button, Qt::LeftButton);
  // Both clicks send 0 to native sound, while the shared volume preference stays at 0.8.
  EXPECT_EQ(m_volumes, (QList<int>{0, 0}));
  EXPECT_EQ(splash->volumeGlyph(), Glyph::VolumeOff);
  EXPECT_DOUBLE_EQ(globalStateContainer().read(sharedPrefsProvider).volume(), 0.8);
}

TEST_F(SplashScreenTest, AtVolumeZeroTheButtonRestoresTheLastVolume) {
  auto& prefs = globalStateContainer().read(sharedPrefsProvider);
  prefs.setVolume(0.0);
  prefs.setLastVolume(0.4);
  auto* splash = new SplashScreen(window());
  splash->resize(window()->size());
  EXPECT_EQ(splash->volumeGlyph(), Glyph::VolumeOff);
  m_volumes.clear();
  QTest::mouseClick(splash->findChild<QToolButton*>(QStringLiteral("splashVolumeButton")), Qt::LeftButton);
  // With the volume at 0, the click sends the last volume, 0.4, as 40.
  EXPECT_EQ(m_volumes, (QList<int>{40}));
  EXPECT_EQ(splash->volumeGlyph(), Glyph::VolumeDown);
}

TEST_F(SplashScreenTest, StandsStillWhileADialogCoversItAndGoesOnAfterwards) {
  auto* splash = new SplashScreen(window());
  splash->resize(window()->size());
  splash->show();
  VectorAnimationPlayer* animation = splash->animation();
  ASSERT_TRUE(animation->isPlaying());
  const auto running = [&] { return splash->plasma()->isRunning() && animation->isRunning(); };
  const auto still = [&] { return !splash->plasma()->isRunning() && !animation->isRunning(); };
  EXPECT_TRUE(running());

  // A message box, the EULA or the passphrase form: a dimmed barrier covers the splash.
  ModalRoute* dialog = navigator()->push(new QWidget, RouteOptions{});
  EXPECT_TRUE(still());
  const double frozenAt = animation->currentTime();
  const double plasmaAt = splash->plasma()->time();
  drainCellReactions();
  EXPECT_EQ(animation->currentTime(), frozenAt);
  EXPECT_EQ(splash->plasma()->time(), plasmaAt);
  // A second dialog over the first, closed first: the splash stays still.
  ModalRoute* notice = navigator()->push(new QWidget, RouteOptions{});
  notice->close();
  EXPECT_TRUE(still());
  dialog->close();
  EXPECT_TRUE(running());
  EXPECT_GE(animation->currentTime(), frozenAt);  // it goes on from where it stood

  // The progress strip's barrier is transparent: the splash plays on beneath it.
  RouteOptions strip;
  strip.barrierColor = Qt::transparent;
  ModalRoute* progress = navigator()->push(new QWidget, strip);
  EXPECT_TRUE(running());
  progress->close();
  // A splash that is hidden never runs, covered or not.
  splash->hide();
  EXPECT_FALSE(splash->plasma()->isRunning() || animation->isRunning());
  // Pushing and closing a dialog over a hidden splash must not start it again.
  navigator()->push(new QWidget, RouteOptions{})->close();
  EXPECT_FALSE(splash->plasma()->isRunning() || animation->isRunning());
}
