/*
 * Tests the frame loop from the bottom up: GameLoop turns ticker ticks into frame times in
 * seconds, GameRenderBox feeds those times to a game's update and then asks for a paint, and
 * EmbeddedGameWidget hosts such a box inside a Qt widget. Each test drives time by hand through a
 * ManualTicker. The ticker's factory writes the ticker it builds into a pointer, so the test can
 * advance it once the loop exists. RecordingGame keeps every call the engine makes, and the
 * assertions read those calls back.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QtTest/QTest>

#include <unordered_set>

#include "engine_fixtures.h"
#include "spritecore/embedded_game_widget.h"
#include "spritecore/game_render_box.h"
#include "spritecore/manual_ticker.h"
#include "spritecore/position.h"
#include "spritecore/text_component.h"

using namespace spritecore;
using namespace std::chrono_literals;

namespace {

// Game double whose fields both record the engine's calls and steer them: throwOnUpdate makes
// update fail, and stillFor is returned as the seconds until the picture next changes.
class RecordingGame : public Game {
 public:
  std::vector<double> updates;
  std::vector<QSizeF> sizes;
  int renders = 0;
  bool throwOnUpdate = false;
  double stillFor = 0.0;

  // The dt is recorded before the possible throw, so a failing update still appears in updates.
  void update(double dt) override {
    updates.push_back(dt);
    if (throwOnUpdate) throw std::runtime_error("boom");
  }
  void render(QPainter& canvas) override {
    ++renders;
    canvas.fillRect(QRectF(0, 0, 4, 4), Qt::red);
  }
  void resize(const QSizeF& size) override { sizes.push_back(size); }
  double secondsUntilChange() const override { return stillFor; }
};

}  // namespace

// There is no earlier tick to measure from, so the first tick reports 0 rather than the 16 ms
// since start. Each later tick reports the gap to the previous tick, so 20 ms becomes 0.020.
TEST(GameLoop, FirstTickAfterStartHasNoFrameTimeThenTheRealOne) {
  ManualTicker* ticker = nullptr;
  std::vector<double> dts;
  GameLoop loop([&](double dt) { dts.push_back(dt); }, ManualTicker::factory(&ticker));
  loop.start();
  ticker->advance(16ms);
  ticker->advance(20ms);
  ticker->advance(250ms);
  ASSERT_EQ(dts.size(), 3u);
  EXPECT_EQ(dts[0], 0.0);
  EXPECT_DOUBLE_EQ(dts[1], 0.020);
  EXPECT_DOUBLE_EQ(dts[2], 0.250);
}

// The tick that arrives while paused is dropped, and the first tick after resume reports 0 again,
// as after start. The sequence is 0.0, 0.016, (dropped), 0.0, 0.016.
TEST(GameLoop, PauseMutesAndRestartsTheFrameTime) {
  ManualTicker* ticker = nullptr;
  std::vector<double> dts;
  GameLoop loop([&](double dt) { dts.push_back(dt); }, ManualTicker::factory(&ticker));
  loop.start();
  ticker->advance(16ms);
  ticker->advance(16ms);
  loop.pause();
  ticker->advance(16ms);
  loop.resume();
  ticker->advance(16ms);
  ticker->advance(16ms);
  EXPECT_EQ(dts, (std::vector<double>{0.0, 0.016, 0.0, 0.016}));
}

TEST(GameRenderBox, UpdatesOnlyWhileAttachedAndAsksForPaint) {
  auto game = std::make_shared<RecordingGame>();
  ManualTicker* ticker = nullptr;
  int paints = 0;
  GameRenderBox box(game, ManualTicker::factory(&ticker), [&] { ++paints; });
  box.attach();
  EXPECT_TRUE(game->keyboardHandlerRegistered());
  ticker->advance(16ms);
  ticker->advance(16ms);
  box.detach();
  EXPECT_FALSE(game->keyboardHandlerRegistered());
  box.gameLoopCallback(0.5);  // a late tick after detaching
  EXPECT_EQ(game->updates, (std::vector<double>{0.0, 0.016}));
  EXPECT_EQ(paints, 2);
}

// The next tick delay is secondsUntilChange plus 1 ms, capped at 1000 ms, so 0.25 s becomes 251
// ms. A wake makes the delay 0 until the box is detached.
TEST(GameRenderBox, TicksAgainWhenThePictureNextChangesAndAtOnceWhenWoken) {
  struct Case {
    double stillFor;
    std::chrono::microseconds expected;
  };
  const Case cases[] = {
      {0.0, 1ms},                          // something moves: the next frame
      {0.25, 251ms},                       // an animation's next picture, a millisecond past it
      {staysStill, 1000ms},                // nothing moves: the longest sleep
      {30.0, 1000ms},                      // never longer than that
  };
  for (const auto& c : cases) {
    auto game = std::make_shared<RecordingGame>();
    game->stillFor = c.stillFor;
    ManualTicker* ticker = nullptr;
    GameRenderBox box(game, ManualTicker::factory(&ticker), [] {});
    box.attach();
    ticker->advance(16ms);
    EXPECT_EQ(ticker->nextDelay(), c.expected) << c.stillFor;
    game->wake();
    EXPECT_EQ(ticker->nextDelay(), 0us) << c.stillFor;
    ticker->advance(500ms);
    // Woken from a sleep, the frame starts afresh; woken while moving, it goes on.
    EXPECT_EQ(game->updates.back(), c.stillFor == 0.0 ? 0.5 : 0.0) << c.stillFor;
    box.detach();
    // The delay is set by hand so the following wake can be seen to leave it untouched.
    ticker->setNextDelay(5ms);
    game->wake();  // a detached box is not woken any more
    EXPECT_EQ(ticker->nextDelay(), 5ms) << c.stillFor;
  }
}

// gameLoopCallback catches the exception from update and logs it with a (GameRenderBox) prefix.
// The paint is still requested, and the next callback runs normally without logging.
TEST(GameRenderBox, AnExceptionInUpdateIsLoggedNotThrown) {
  auto game = std::make_shared<RecordingGame>();
  game->throwOnUpdate = true;
  int paints = 0;
  // A null pointer is passed because this test calls gameLoopCallback directly and never advances
  // the ticker.
  GameRenderBox box(game, ManualTicker::factory(nullptr), [&] { ++paints; });
  box.attach();
  fixtures::LogCapture log;
  EXPECT_NO_THROW(box.gameLoopCallback(0.1));
  EXPECT_EQ(log.lines, QStringList{QStringLiteral("(GameRenderBox) Error: boom")});
  EXPECT_EQ(paints, 1) << "the frame is still asked for";
  game->throwOnUpdate = false;
  box.gameLoopCallback(0.1);
  EXPECT_EQ(game->updates.size(), 2u) << "the next frame runs as usual";
  EXPECT_EQ(log.lines.size(), 1);
}

// The red 4 × 4 square that the game draws at the origin lands at (5, 5) through (8, 8). Pixel (6,
// 6) turns red, and (2, 2) keeps the black fill.
TEST(GameRenderBox, PaintTranslatesByTheOffset) {
  auto game = std::make_shared<RecordingGame>();
  GameRenderBox box(game, ManualTicker::factory(nullptr), {});
  QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter painter(&image);
  box.paint(painter, QPointF(5, 5));
  painter.end();
  EXPECT_EQ(image.pixelColor(6, 6), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::black));
}

// rebuild restarts the frame times at 0 and resizes the game again, so the last two recorded sizes
// are both 300 × 200. The widget takes no focus, yet a space key press comes back accepted. Once
// the widget is hidden, ticks no longer update the game.
TEST(EmbeddedGameWidget, RebuildStartsAgainAtZeroAndResizesOnceMore) {
  auto game = std::make_shared<RecordingGame>();
  ManualTicker* ticker = nullptr;
  EmbeddedGameWidget widget(game, ManualTicker::factory(&ticker));
  widget.resize(300, 200);
  widget.show();
  ticker->advance(16ms);
  ticker->advance(16ms);
  widget.rebuild();
  ticker->advance(16ms);
  ticker->advance(16ms);
  EXPECT_EQ(game->updates, (std::vector<double>{0.0, 0.016, 0.0, 0.016}));
  ASSERT_GE(game->sizes.size(), 2u);
  EXPECT_EQ(game->sizes.back(), QSizeF(300, 200));
  EXPECT_EQ(game->sizes[game->sizes.size() - 2], QSizeF(300, 200));
  EXPECT_EQ(widget.focusPolicy(), Qt::NoFocus);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &key);
  EXPECT_TRUE(key.isAccepted());
  widget.hide();
  ticker->advance(16ms);
  EXPECT_EQ(game->updates.size(), 4u);
}

// Position compares and hashes by value, and toString always prints a decimal, so (1, 2) becomes
// (1.0, 2.0). The * operator returns a new value while times scales in place.
TEST(Position, ValueSemanticsAndText) {
  const Position a(1, 2);
  const Position b(1, 2);
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::hash<Position>{}(a), std::hash<Position>{}(b));
  EXPECT_EQ(a.toString(), QStringLiteral("(1.0, 2.0)"));
  EXPECT_EQ(Position(0.5, -3.25).toString(), QStringLiteral("(0.5, -3.25)"));
  Position p(1, 2);
  const Position doubled = p * 2;
  EXPECT_EQ(p, Position(1, 2));
  EXPECT_EQ(doubled, Position(2, 4));
  p.times(2);
  EXPECT_EQ(p, Position(2, 4));
  EXPECT_EQ(Position(3, 4).length(), 5.0);
  EXPECT_EQ(Position(5, 5) - Position(1, 2), Position(4, 3));
  EXPECT_EQ(Position(4, 6) / 2, Position(2, 3));
  EXPECT_EQ(Anchor::topLeft().translate(Position(3, 4), Position(10, 10)), Position(3, 4));
}

// boxSizeFor rounds each side up, so 10.2 × 13.7 becomes 11 × 14. Laid-out text therefore gets
// whole-number sides and a rectangle at the origin.
TEST(TextComponent, BoxIsTheCeilingOfTheLaidOutSize) {
  EXPECT_EQ(TextComponent::boxSizeFor(QSizeF(10.2, 13.7)), QSizeF(11, 14));
  TextComponent text(QStringLiteral("123"), TextConfig(14));
  EXPECT_GT(text.width, 0);
  EXPECT_EQ(text.width, std::ceil(text.width));
  EXPECT_EQ(text.height, std::ceil(text.height));
  EXPECT_EQ(text.toRect(), QRectF(0, 0, text.width, text.height));
}
