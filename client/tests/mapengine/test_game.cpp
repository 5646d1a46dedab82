/*
 * Checks the RPGGame loop and Camera: layer order, when added and removed components take effect,
 * resizing, camera transform and zoom, the 200 ms listener tick, the player and enemy views,
 * animated camera moves, sleeping and waking, detaching from a destroyed game, and error
 * reporting. Boat is an enemy drawn in blue and IdlePlayer a player that draws nothing. Both take
 * their rectangle at construction.
 */
#include <gtest/gtest.h>

#include "engine_fixtures.h"
#include "game_fixtures.h"
#include "mapforge/enemy/enemy.h"
#include "mapforge/game_interface/game_interface.h"
#include "mapforge/player/player.h"
#include "mapforge/util/camera.h"
#include "mapforge/util/value_generator_component.h"

using namespace mapforge;
using fixtures::Probe;

namespace {

// Counts updateGame calls and records every enemy count reported.
class CountingListener : public GameListener {
 public:
  int updates = 0;
  std::vector<int> counts;
  void updateGame() override { ++updates; }
  void changeCountLiveEnemies(int count) override { counts.push_back(count); }
};

class Boat : public Enemy {
 public:
  explicit Boat(QRectF r) { rect = r; }
  void render(QPainter& canvas) override { canvas.fillRect(*rect, Qt::blue); }
};

class IdlePlayer : public Player {
 public:
  explicit IdlePlayer(QRectF r) { rect = r; }
  void render(QPainter&) override {}
};

}  // namespace

TEST(RPGGame, BuildsItsLayersInPriorityOrder) {
  auto game = fixtures::makeGame();
  std::vector<int> priorities;
  for (const auto& c : game->components()) priorities.push_back(c->priority());
  // A bare game already holds five layers with these priorities, and added components are ordered
  // among them by priority.
  EXPECT_EQ(priorities, (std::vector<int>{0, 80, 81, 90, 100}));
  EXPECT_TRUE(game->camera().moveOnlyMapArea());
  EXPECT_NE(game->gameInterface(), nullptr);
  EXPECT_EQ(game->joystick()->listeners.size(), 1u);
  // size() stays empty until the first resize.
  EXPECT_FALSE(game->size().has_value());
}

TEST(RPGGame, EqualPrioritiesKeepJoiningOrderAndLowerDrawFirst) {
  std::vector<std::string> log;
  auto game = fixtures::makeGame();
  game->resize({100, 100});
  auto boat = std::make_shared<Probe>(40, Qt::blue, &log, "boat");
  auto first = std::make_shared<Probe>(30, Qt::red, &log, "first");
  auto second = std::make_shared<Probe>(30, Qt::green, &log, "second");
  // All three probes cover the centre of the view. The boat joins first but has the highest
  // priority.
  for (auto& p : {boat, first, second}) {
    p->rect = QRectF(-10, -10, 20, 20);
    game->addLater(p);
  }
  game->update(0.016);
  // Clearing the log drops the update lines, so only the render order is compared.
  log.clear();
  const QImage image = fixtures::renderGame(*game, {100, 100});
  // Lower priorities draw first and equal ones keep their joining order, so the boat, drawn last,
  // owns the centre pixel.
  EXPECT_EQ(log, (std::vector<std::string>{"render first", "render second", "render boat"}));
  EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::blue));
}

TEST(RPGGame, AddLaterJoinsAtTheNextUpdateAndRemovalAtTheEndOfOne) {
  std::vector<std::string> log;
  auto game = fixtures::makeGame();
  game->resize({100, 100});
  auto probe = std::make_shared<Probe>(30, Qt::red, &log, "p");
  game->addLater(probe);
  // Until the next update the probe is only pending, so it has neither updated nor rendered.
  EXPECT_EQ(game->pendingCount(), 1u);
  EXPECT_TRUE(log.empty());
  game->update(0.016);
  EXPECT_EQ(log, (std::vector<std::string>{"update p"}));
  probe->remove();
  // remove() makes the probe invisible at once, but it still gets one more update before it
  // leaves. The log grows to two entries and then stops.
  EXPECT_FALSE(probe->isVisibleInCamera());
  game->update(0.016);
  EXPECT_EQ(log.size(), 2u);
  game->update(0.016);
  EXPECT_EQ(log.size(), 2u);
}

TEST(RPGGame, ComponentAddedAfterLayoutIsResizedAtOnce) {
  struct Sized : Probe {
    using Probe::Probe;
    // Records every size passed in, so the test can tell when a resize reaches the component.
    void resize(const QSizeF& s) override { sizes.push_back(s); }
    std::vector<QSizeF> sizes;
  };
  auto game = fixtures::makeGame();
  auto before = std::make_shared<Sized>(30, Qt::red);
  game->addLater(before);
  // Before the game has a size, joining triggers no resize. After the resize, addLater sizes and
  // attaches the component at once, without waiting for an update.
  EXPECT_TRUE(before->sizes.empty());
  game->resize({640, 480});
  auto after = std::make_shared<Sized>(30, Qt::red);
  game->addLater(after);
  EXPECT_EQ(after->sizes, (std::vector<QSizeF>{{640, 480}}));
  EXPECT_EQ(after->gameRef, game.get());
}

TEST(RPGGame, ComponentWithoutRectangleIsNotDrawnUntilItsUpdate) {
  auto game = fixtures::makeGame();
  game->resize({100, 100});
  game->camera().position = {0, 0};
  auto probe = std::make_shared<Probe>(30, Qt::red);
  game->addLater(probe);
  EXPECT_FALSE(probe->isVisibleInCamera());
  game->update(0.016);
  // The first update gives a component without a rectangle an empty one at (0, 0). It counts as
  // visible while the camera is centred there, and not after the camera moves away.
  EXPECT_EQ(probe->rect, QRectF(0, 0, 0, 0));
  EXPECT_TRUE(probe->isVisibleInCamera());  // (0, 0) lies inside the camera rectangle
  game->camera().position = {500, 500};
  EXPECT_FALSE(probe->isVisibleInCamera());
}

TEST(RPGGame, CameraTransformAndScreenFixedLayers) {
  fixtures::GameSetup setup;
  setup.background = Qt::darkCyan;
  auto game = fixtures::makeGame(setup);
  game->resize({200, 100});
  auto probe = std::make_shared<Probe>(30, Qt::red);
  probe->rect = QRectF(1000, 1000, 10, 10);
  auto hud = std::make_shared<Probe>(90, Qt::yellow);
  hud->rect = QRectF(0, 0, 10, 10);
  hud->screenFixed = true;
  game->addLater(probe);
  game->addLater(hud);
  game->update(0);
  game->camera().position = {1005, 1005};
  game->camera().zoom = 2;
  QImage image = fixtures::renderGame(*game, {200, 100});
  EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::red));  // camera position at the centre
  EXPECT_EQ(image.pixelColor(91, 41), QColor(Qt::red));   // 10 map px = 20 screen px
  // At zoom 2 the 10-unit probe spans screen (90, 40) to (110, 60), so (89, 39) lies just outside
  // it and shows the background.
  EXPECT_EQ(image.pixelColor(89, 39), QColor(Qt::darkCyan));
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::yellow));  // screen-fixed ignores the camera
  EXPECT_EQ(image.pixelColor(150, 90), QColor(Qt::darkCyan));
  // With an infinite zoom, the probe is no longer expected at the centre.
  game->camera().zoom = std::numeric_limits<double>::infinity();
  image = fixtures::renderGame(*game, {200, 100});
  EXPECT_EQ(image.pixelColor(150, 90), QColor(Qt::darkCyan));  // the background still fills the area
  EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::darkCyan));
}

TEST(RPGGame, ListenerTickFiresAfter200msWithoutCarryOver) {
  CountingListener listener;
  fixtures::GameSetup setup;
  setup.controller->listener = &listener;
  auto game = fixtures::makeGame(setup);
  game->resize({100, 100});
  EXPECT_EQ(listener.updates, 1);  // a resize refreshes at once
  game->update(0.25);
  EXPECT_EQ(listener.updates, 2);
  // 0.15 s more makes only 150 ms since the tick. The next 0.05 s reaches exactly 200 ms.
  game->update(0.15);
  EXPECT_EQ(listener.updates, 2);  // the 50 ms excess was dropped
  game->update(0.05);
  EXPECT_EQ(listener.updates, 3);
}

TEST(RPGGame, LivingEnemyCountIsReportedOnChangeOnly) {
  CountingListener listener;
  fixtures::GameSetup setup;
  setup.controller->listener = &listener;
  auto game = fixtures::makeGame(setup);
  game->resize({100, 100});
  game->addLater(std::make_shared<Boat>(QRectF(0, 0, 5, 5)));
  game->addLater(std::make_shared<Boat>(QRectF(0, 0, 5, 5)));
  game->update(0.016);
  // Over about 416 ms the count is reported once, as 2, and not again while it stays the same.
  game->update(0.2);
  game->update(0.2);
  EXPECT_EQ(listener.counts, (std::vector<int>{2}));
}

TEST(RPGGame, ViewsAreEmptyBeforeTheFirstResizeThenLive) {
  fixtures::GameSetup setup;
  auto controller = setup.controller;
  auto game = fixtures::makeGame(setup);
  game->addLater(std::make_shared<IdlePlayer>(QRectF(0, 0, 5, 5)));
  game->update(0.016);
  // Before the first resize the controller's player view is empty, even after an update. The
  // resize fills it at once.
  EXPECT_TRUE(controller->players().empty());
  game->resize({100, 100});
  EXPECT_EQ(controller->players().size(), 1u);
  // A component added through the controller appears in the view only after the next update.
  controller->addGameComponent(std::make_shared<IdlePlayer>(QRectF(0, 0, 5, 5)));
  EXPECT_EQ(controller->players().size(), 1u);
  game->update(0.016);
  EXPECT_EQ(controller->players().size(), 2u);  // no need to wait for the 200 ms refresh
  auto dead = std::make_shared<Boat>(QRectF(0, 0, 5, 5));
  dead->isDead = true;
  game->addLater(dead);
  game->update(0.016);
  EXPECT_EQ(game->enemies().size(), 1u);
  EXPECT_TRUE(game->livingEnemies().empty());
  // Attackables are expected to hold both players and the dead boat, three in all. A dead enemy is
  // among the enemies but not among the living ones.
  EXPECT_EQ(game->attackables().size(), 3u);
  EXPECT_TRUE(game->visibleSensors().empty());
}

TEST(Camera, GeometryAtSeveralZooms) {
  auto game = fixtures::makeGame();
  game->resize({1000, 600});
  Camera& camera = game->camera();
  // A 1000 × 600 view centred on (500, 300) maps screen to world one to one at zoom 1. At zoom 0.5
  // the visible rectangle doubles to 2000 × 1200 around the same centre, and the spacing variant
  // adds 10 on each side.
  camera.position = {500, 300};
  EXPECT_EQ(camera.screenPositionToWorld({0, 0}), spritecore::Position(0, 0));
  EXPECT_EQ(camera.screenPositionToWorld({1000, 600}), spritecore::Position(1000, 600));
  camera.zoom = 0.5;
  EXPECT_EQ(camera.screenPositionToWorld({0, 0}), spritecore::Position(-500, -300));
  EXPECT_EQ(camera.cameraRect(), QRectF(-500, -300, 2000, 1200));
  EXPECT_EQ(camera.cameraRectWithSpacing(), QRectF(-510, -310, 2020, 1220));
  camera.zoom = 2;
  EXPECT_EQ(camera.cameraRect(), QRectF(0, 0, 1000, 600));
  camera.zoom = 1;
  Probe touching(30, Qt::red);
  touching.gameRef = game.get();
  touching.rect = QRectF(1010, 0, 5, 5);
  // With a spacing of 10 the camera reaches x 1010. A rectangle starting exactly there only
  // touches that edge and is off camera, while one starting at 1009.5 overlaps it.
  EXPECT_FALSE(camera.isComponentOnCamera(touching));
  touching.rect = QRectF(1009.5, 0, 5, 5);
  EXPECT_TRUE(camera.isComponentOnCamera(touching));
}

TEST(Camera, MoveBeforeLayoutDoesNothing) {
  auto game = fixtures::makeGame();
  bool finished = false;
  // Before any resize the move queues nothing. After the resize, a move with zoom 0 also queues
  // nothing, and neither callback runs.
  game->camera().moveToPositionAnimated({100, 100}, 1, std::chrono::milliseconds(800), [&] { finished = true; });
  EXPECT_EQ(game->pendingCount(), 0u);
  game->resize({100, 100});
  game->camera().moveToPositionAnimated({100, 100}, 0, std::chrono::milliseconds(800), [&] { finished = true; });
  EXPECT_EQ(game->pendingCount(), 0u);
  EXPECT_FALSE(finished);
}

TEST(Camera, AnimatedMoveEasesAndFinishesOnTarget) {
  auto game = fixtures::makeGame();
  game->resize({100, 100});
  int finished = 0;
  // After 25 steps of 16 ms, 400 of the 800 ms, the eased value is expected at 0.75 of the way for
  // both position and zoom. By 800 ms the camera lands exactly on target, and the callback runs
  // once and never again.
  game->camera().moveToPositionAnimated({800, 400}, 2, std::chrono::milliseconds(800), [&] { ++finished; });
  game->update(0);  // the generator joins
  for (int i = 0; i < 25; ++i) game->update(0.016);
  EXPECT_NEAR(game->camera().position.x(), 800 * 0.75, 1e-6);
  EXPECT_NEAR(game->camera().position.y(), 400 * 0.75, 1e-6);
  EXPECT_NEAR(game->camera().zoom, 1 + 0.75, 1e-9);
  for (int i = 0; i < 25; ++i) game->update(0.016);
  EXPECT_EQ(game->camera().position, spritecore::Position(800, 400));
  EXPECT_EQ(game->camera().zoom, 2);
  EXPECT_EQ(finished, 1);
  game->update(0.016);
  EXPECT_EQ(finished, 1);
}

TEST(RPGGame, SleepsWhileNothingMovesAndWakesForGlidesFightersAndInput) {
  auto game = fixtures::makeGame();
  int wakes = 0;
  // Counts every wake request the game makes.
  game->setWakeHandler([&] { ++wakes; });
  game->resize({100, 100});
  game->update(0.016);
  EXPECT_EQ(game->secondsUntilChange(), spritecore::staysStill);
  const int afterResize = wakes;
  EXPECT_GE(afterResize, 1);

  // Starting a glide wakes the game once and keeps secondsUntilChange at 0 until the 100 ms glide
  // ends. After 160 ms of updates the game sleeps again.
  game->camera().moveToPositionAnimated({800, 400}, 2, std::chrono::milliseconds(100));
  EXPECT_EQ(wakes, afterResize + 1);
  EXPECT_EQ(game->secondsUntilChange(), 0.0);  // the glide waits to join
  game->update(0);
  EXPECT_EQ(game->secondsUntilChange(), 0.0);  // the glide runs
  for (int i = 0; i < 10; ++i) game->update(0.016);
  EXPECT_EQ(game->secondsUntilChange(), spritecore::staysStill);

  // A pointer down and a pointer up each wake the game once.
  game->onPointerDown(PointerEvent{0, QPointF(5, 5), QPointF(5, 5)});
  game->onPointerUp(PointerEvent{0, QPointF(5, 5), QPointF(5, 5)});
  EXPECT_EQ(wakes, afterResize + 3);

  game->addLater(std::make_shared<Boat>(QRectF(0, 0, 10, 10)));
  game->update(0.016);
  EXPECT_EQ(game->secondsUntilChange(), 0.0);  // a fighter may move at any frame
}

TEST(Camera, TheLaterOfTwoMovesWins) {
  auto game = fixtures::makeGame();
  game->resize({100, 100});
  // The second move replaces the first. Halfway through its 200 ms, y follows curve(0.5) toward
  // (0, 100) and x stays at 0.
  game->camera().moveToPositionAnimated({100, 0}, 1, std::chrono::milliseconds(100));
  game->camera().moveToPositionAnimated({0, 100}, 1, std::chrono::milliseconds(200));
  game->update(0);
  game->update(0.1);
  EXPECT_NEAR(game->camera().position.x(), 0, 1e-9);
  EXPECT_NEAR(game->camera().position.y(), 100 * ValueGeneratorComponent::curve(0.5), 1e-9);
  game->update(0.1);
  EXPECT_EQ(game->camera().position, spritecore::Position(0, 100));
}

TEST(RPGGame, ComponentsOutlivingTheGameForgetIt) {
  auto controller = std::make_shared<GameController>();
  auto probe = std::make_shared<Probe>(30, Qt::red);
  {
    fixtures::GameSetup setup;
    setup.controller = controller;
    auto game = fixtures::makeGame(setup);
    game->addLater(probe);
    EXPECT_EQ(probe->gameRef, game.get());
  }
  // Destroying the game clears gameRef on both the component and the shared controller, and leaves
  // the controller's player view empty.
  EXPECT_EQ(probe->gameRef, nullptr);
  EXPECT_EQ(controller->gameRef, nullptr);
  EXPECT_TRUE(controller->players().empty());
}

TEST(RPGGame, AFailingComponentIsReportedOnceAndTheOthersCarryOn) {
  struct Broken : Probe {
    using Probe::Probe;
    // The error thrown on every frame is expected to produce one log line in total, while the
    // healthy probe still updates on all three frames.
    void update(double) override { throw std::runtime_error("broken boat"); }
  };
  std::vector<std::string> log;
  // LogCapture stays alive for the whole test, so every engine log line is collected.
  fixtures::LogCapture lines;
  auto game = fixtures::makeGame();
  game->resize({100, 100});
  game->addLater(std::make_shared<Broken>(30, Qt::red));
  game->addLater(std::make_shared<Probe>(31, Qt::red, &log, "fine"));
  for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(game->update(0.016));
  EXPECT_EQ(lines.lines, QStringList{QStringLiteral("(RPGGame) Error: broken boat")});
  EXPECT_EQ(log.size(), 3u);
}

TEST(IntervalTick, ReachesItsIntervalAndDropsTheExcess) {
  int calls = 0;
  // The interval is in milliseconds here. Three 16 ms updates reach 48 ms, past 40, so the third
  // returns true, calls the callback once and resets elapsed to 0 instead of keeping the 8 ms
  // excess.
  IntervalTick tick(40, [&] { ++calls; });
  EXPECT_FALSE(tick.update(0.016));
  EXPECT_FALSE(tick.update(0.016));
  EXPECT_TRUE(tick.update(0.016));
  EXPECT_EQ(tick.elapsed(), 0);
  EXPECT_EQ(calls, 1);
}
