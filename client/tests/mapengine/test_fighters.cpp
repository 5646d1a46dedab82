/*
 * Checks enemies, players and their projectiles inside a 1000 × 1000 arena whose camera shows
 * world (0, 0) to (1000, 1000). Pirate and Fisher are minimal enemy and player subclasses with
 * square collisions. shot builds an AttackRangeConfig whose destroy callback counts impacts. The
 * cases cover damage and death, interval gates, rendering before an image arrives, floating damage
 * text, projectile flight and hits, obstacles, off-camera targets, map bounds and the conditions
 * on firing.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine_fixtures.h"
#include "game_fixtures.h"
#include "mapforge/decoration/game_decoration.h"
#include "mapforge/enemy/enemy_extensions.h"
#include "mapforge/enemy/rotation_enemy.h"
#include "mapforge/enemy/rotation_enemy_extensions.h"
#include "mapforge/map/tile.h"
#include "mapforge/objects/animated_object_once.h"
#include "mapforge/objects/text_damage_component.h"
#include "mapforge/player/rotation_player.h"
#include "mapforge/player/rotation_player_extensions.h"
#include "mapforge/util/camera.h"
#include "spritecore/images.h"

using namespace mapforge;
using spritecore::Position;

namespace {

// A one-frame animation of a w × h solid sprite, used for projectile tops and explosions.
std::shared_ptr<spritecore::Animation> still(QColor color, int w = 30, int h = 30) {
  return std::make_shared<spritecore::Animation>(
      spritecore::Animation::spriteList({fixtures::solidSprite(color, w, h)}, 0.1));
}

class Pirate : public RotationEnemy {
 public:
  Pirate(Position at, double size = 60)
      : RotationEnemy(fixtures::solidSprite(Qt::black), Collision(size, size), QStringLiteral("p"), size, at, size) {}
  int deaths = 0;
  // Counting deaths lets a test check that die runs only once, even when damage keeps arriving
  // after life reaches zero.
  void die() override {
    ++deaths;
    RotationEnemy::die();
  }
};

class Fisher : public RotationPlayer {
 public:
  Fisher(Position at, double size = 60)
      : RotationPlayer(fixtures::solidSprite(Qt::white), Collision(size, size), QStringLiteral("f"), size, at, size) {}
};

// A 1000 × 1000 game showing (0, 0) to (1000, 1000).
std::unique_ptr<RPGGame> arena(std::shared_ptr<MapWorld> map = nullptr) {
  fixtures::GameSetup setup;
  setup.map = std::move(map);
  auto game = fixtures::makeGame(setup);
  game->resize({1000, 1000});
  game->camera().position = {500, 500};
  return game;
}

// The top frame is 30 × 10 while the collision is 30 × 30. Damage defaults to 100, and impacts,
// when given, goes up each time the destroy callback runs.
AttackRangeConfig shot(double angle, int* impacts = nullptr, double damage = 100) {
  AttackRangeConfig config;
  config.animationDestroy = still(Qt::yellow);
  config.animationTop = still(Qt::red, 30, 10);
  config.collision = Collision(30, 30);
  config.damage = damage;
  config.destroy = [impacts] {
    if (impacts) ++*impacts;
  };
  config.radAngleDirection = angle;
  return config;
}

// Collects every component of type T with a predicate that accepts all of them.
template <typename T>
std::vector<std::shared_ptr<T>> all(const RPGGame& game) {
  return game.collect<T>([](const T&) { return true; });
}

}  // namespace

TEST(Enemy, DamageAndDeath) {
  Pirate pirate({0, 0});
  EXPECT_EQ(pirate.receivesAttackFrom, ReceivesAttackFromEnum::PLAYER);
  // A life of 9850 after 150 damage means the enemy starts at 10000. Damage past zero leaves life
  // at 0, and die still runs only once.
  pirate.receiveDamage(150);
  EXPECT_EQ(pirate.life, 9850);
  EXPECT_FALSE(pirate.isDead);
  pirate.receiveDamage(9850);
  EXPECT_EQ(pirate.life, 0);
  EXPECT_TRUE(pirate.isDead);
  pirate.receiveDamage(10);
  EXPECT_EQ(pirate.life, 0);
  EXPECT_EQ(pirate.deaths, 1);
  EXPECT_EQ(Fisher({0, 0}).receivesAttackFrom, ReceivesAttackFromEnum::ENEMY);
  // The string form is the qualified "ReceivesAttackFromEnum.NAME", and parsing accepts the same
  // form.
  EXPECT_EQ(toString(ReceivesAttackFromEnum::ENEMY), QStringLiteral("ReceivesAttackFromEnum.ENEMY"));
  EXPECT_EQ(receivesAttackFromEnumFromString(QStringLiteral("ReceivesAttackFromEnum.ALL")),
            ReceivesAttackFromEnum::ALL);
}

TEST(Enemy, CheckPassedIntervalStartsNewTimers) {
  Pirate pirate({0, 0});
  // With a 10 ms interval and 5 ms per call, the first call on a key returns true, the next
  // returns false, and the third, at 10 ms, returns true. Asking the same key with a different
  // interval returns true again.
  EXPECT_TRUE(pirate.checkPassedInterval(QStringLiteral("a"), 10, 0.005));
  EXPECT_FALSE(pirate.checkPassedInterval(QStringLiteral("a"), 10, 0.005));
  EXPECT_TRUE(pirate.checkPassedInterval(QStringLiteral("a"), 10, 0.005));
  EXPECT_TRUE(pirate.checkPassedInterval(QStringLiteral("a"), 20, 0.001));
}

TEST(RotationEnemy, FacingAngleBecomesZeroWhenDrawnBeforeTheSpriteArrives) {
  const QString name = fixtures::uniqueName(QStringLiteral("boat"));
  // A pending image under a fresh name means the sprite has no picture yet at its first render.
  auto pending = spritecore::Spritecore::images().addPending(name);
  auto sprite = std::make_shared<spritecore::Sprite>(name, spritecore::ImageFetch{});
  RotationPlayer player(sprite, Collision(10, 10), QStringLiteral("f"), 10, Position(1, 1), 10);
  QImage canvas(20, 20, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::black);
  QPainter painter(&canvas);
  player.render(painter);
  // Rendering before the image exists is expected to reset facingAngle to 0.
  EXPECT_EQ(player.facingAngle, 0.0);
  QImage green(10, 10, QImage::Format_ARGB32_Premultiplied);
  green.fill(Qt::green);
  // Completing the pending image lets the same sprite draw on the next render.
  pending->complete(green);
  player.facingAngle = std::numbers::pi / 2;
  player.render(painter);
  painter.end();
  EXPECT_EQ(canvas.pixelColor(2, 2), QColor(Qt::green));
  EXPECT_EQ(canvas.pixelColor(10, 2), QColor(Qt::green));  // unrotated: the sprite stays where it is
}

TEST(ShowDamage, TextIsTheTruncatedDamageAtTheTopCentre) {
  auto game = arena();
  auto pirate = std::make_shared<Pirate>(Position(101, 201));
  game->addLater(pirate);
  game->update(0.016);
  // 12.7 becomes "12" and −3.2 becomes "-3", which is truncation toward zero rather than rounding
  // or flooring. The text is expected to start at y 201, the pirate's top edge.
  showDamage(*pirate, 12.7, spritecore::TextConfig(20, Qt::white));
  showDamage(*pirate, -3.2, spritecore::TextConfig(20, Qt::white));
  // The damage texts are queued, so this second update is what lets them join the game.
  game->update(0.016);
  const auto texts = all<TextDamageComponent>(*game);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text(), QStringLiteral("12"));
  EXPECT_EQ(texts[1]->text(), QStringLiteral("-3"));
  EXPECT_EQ(texts[0]->startY(), 201);
  EXPECT_EQ(texts[0]->priority(), 60);
}

TEST(TextDamageComponent, JumpsFallsAndLeavesAfter25Updates) {
  TextDamageComponent text(QStringLiteral("7"), Position(100, 100), spritecore::TextConfig(12));
  const double side = text.sidewaysStep();
  double peak = 100;
  int updates = 0;
  while (!text.shouldRemove() && updates < 100) {
    text.update(1.0);
    ++updates;
    peak = std::min(peak, text.currentPosition().y());
    if (updates == 10) {
      // With 1 s steps, y is 27.5 above the start after ten updates, which is also the expected
      // peak. After 25 updates it rests 25 below the start, with x moved by 25 sideways steps.
      EXPECT_DOUBLE_EQ(text.currentPosition().y(), 72.5);
    }
  }
  EXPECT_EQ(updates, 25);
  EXPECT_DOUBLE_EQ(peak, 72.5);
  EXPECT_DOUBLE_EQ(text.currentPosition().y(), 125);
  EXPECT_DOUBLE_EQ(text.currentPosition().x(), 100 + 25 * side);
  EXPECT_DOUBLE_EQ(text.y, 118);  // drawn one step behind
}

TEST(Projectile, FlightAndFirstHitCheck) {
  auto game = arena();
  FlyingAttackAngleObject straight(Position(100, 100), shot(0), false, true);
  EXPECT_EQ(straight.drawAngle(), 0);
  straight.gameRef = game.get();
  // At angle 0, a 1/60 s step moves x from 100 to 102, so the expected speed is 120 px per second.
  straight.update(1.0 / 60);
  EXPECT_NEAR(straight.rect->x(), 102, 1e-9);
  FlyingAttackAngleObject down(Position(100, 100), shot(std::numbers::pi / 2), false, true);
  down.gameRef = game.get();
  // Angle π/2 points down the screen: half a second moves y by 60 and leaves x alone. drawAngle is
  // expected to be π here and 0 for angle 0.
  down.update(0.5);
  EXPECT_NEAR(down.rect->y(), 160, 1e-9);
  EXPECT_NEAR(down.rect->x(), 100, 1e-9);
  EXPECT_DOUBLE_EQ(down.drawAngle(), std::numbers::pi);
}

TEST(Projectile, DrawnRotatedAboutItsCentre) {
  auto game = arena();
  auto flight = std::make_shared<FlyingAttackAngleObject>(Position(100, 100), shot(std::numbers::pi / 2), false, true);
  auto flat = std::make_shared<FlyingAttackAngleObject>(Position(300, 100), shot(0), false, true);
  game->addLater(flight);
  game->addLater(flat);
  game->update(0);
  const QImage image = fixtures::renderGame(*game, {1000, 1000});
  // the 30 × 10 red frame is stretched over 30 × 30; a half-turn keeps the same square
  EXPECT_EQ(image.pixelColor(115, 115), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(315, 115), QColor(Qt::red));
}

TEST(Projectile, HitsTargetsOfTheOtherSideOnly) {
  int impacts = 0;
  auto game = arena();
  auto pirateA = std::make_shared<Pirate>(Position(101, 101));
  auto pirateB = std::make_shared<Pirate>(Position(121, 101));
  auto friendly = std::make_shared<Fisher>(Position(101, 101));
  // Both pirates and the fisher overlap the shot's path. The pirates take damage and the fisher
  // does not, so this shot counts as a player's attack.
  for (auto c : std::vector<std::shared_ptr<spritecore::Component>>{pirateA, pirateB, friendly}) game->addLater(c);
  game->addLater(std::make_shared<FlyingAttackAngleObject>(Position(115, 110), shot(0, &impacts), false, true));
  game->update(0);
  game->update(0.016);
  game->update(0.016);
  EXPECT_EQ(pirateA->life, 10000);  // 32 ms: no check yet
  game->update(0.016);
  // On the third 16 ms update, at 48 ms, the hit check runs and takes 100 from every overlapping
  // pirate, yet the destroy callback runs once.
  EXPECT_EQ(pirateA->life, 9900);
  EXPECT_EQ(pirateB->life, 9900);
  EXPECT_EQ(friendly->life, 10000);
  EXPECT_EQ(impacts, 1);
  game->update(0.016);
  EXPECT_TRUE(all<FlyingAttackAngleObject>(*game).empty());
  const auto explosions = all<AnimatedObjectOnce>(*game);
  ASSERT_EQ(explosions.size(), 1u);
  // The explosion's x is the start 115, plus 120 px/s over 0.048 s of flight, plus 15.
  EXPECT_NEAR(explosions[0]->rect->x(), 115 + 120 * 0.048 + 15, 1e-9);
}

TEST(Projectile, ObstacleStopsItBeforeAnyTarget) {
  int impacts = 0;
  auto game = arena();
  auto pirate = std::make_shared<Pirate>(Position(101, 101));
  // A 1 × 1 decoration with no sprite and a 200 × 200 collision acts as the wall. The shot stops
  // on it, so the pirate keeps full life and the callback runs once.
  auto wall = GameDecoration::withSprite(nullptr, Position(101, 101), 1, 1, Collision(200, 200));
  game->addLater(pirate);
  game->addLater(wall);
  game->addLater(std::make_shared<FlyingAttackAngleObject>(Position(115, 110), shot(0, &impacts), false, true));
  game->update(0);
  for (int i = 0; i < 3; ++i) game->update(0.016);
  EXPECT_EQ(pirate->life, 10000);
  EXPECT_EQ(impacts, 1);
}

TEST(Projectile, TargetsOffCameraArePassedThrough) {
  int impacts = 0;
  auto game = arena();
  // The pirate and the shot are both far from the camera. The expected result is no damage and no
  // impact, because the shot passes through targets that are off camera.
  auto pirate = std::make_shared<Pirate>(Position(5001, 5001));
  game->addLater(pirate);
  game->addLater(std::make_shared<FlyingAttackAngleObject>(Position(5015, 5010), shot(0, &impacts), false, true));
  game->update(0);
  for (int i = 0; i < 5; ++i) game->update(0.016);
  EXPECT_EQ(pirate->life, 10000);
  EXPECT_EQ(impacts, 0);
}

TEST(Projectile, LeavingTheMapEndsItSilently) {
  QImage image(2, 2, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::blue);
  // With a map of one tile, the shot is expected to be removed after 0.05 s with no impact and no
  // explosion. Without a map, the same kind of shot placed far away keeps flying.
  Tile::Cell cell{Position(1, 1), 100, 100, 0, 0, {}, {}};
  auto map = std::make_shared<MapWorld>(
      std::vector<std::shared_ptr<Tile>>{Tile::fromSpriteMultiCollision(spritecore::Sprite::fromImage(image), cell)});
  int impacts = 0;
  auto game = arena(map);
  auto leaving = std::make_shared<FlyingAttackAngleObject>(Position(165, 100), shot(0, &impacts), true, false);
  game->addLater(leaving);
  game->update(0);
  game->update(0.05);
  EXPECT_TRUE(leaving->shouldRemove());
  game->update(0.016);
  EXPECT_EQ(impacts, 0);
  EXPECT_TRUE(all<AnimatedObjectOnce>(*game).empty());
  auto noMap = arena();
  auto wanderer = std::make_shared<FlyingAttackAngleObject>(Position(-500, -500), shot(0), true, false);
  noMap->addLater(wanderer);
  noMap->update(0);
  noMap->update(0.5);
  EXPECT_FALSE(wanderer->shouldRemove());
}

TEST(Firing, StartRectangleAndGates) {
  auto game = arena();
  auto pirate = std::make_shared<Pirate>(Position(100, 200));
  // Setting rect fixes the shot's expected start. The shot should be at x 180 plus one 16 ms step
  // at 120 px/s, at the pirate's top y of 200, and sized by the 30 × 30 collision.
  pirate->rect = QRectF(100, 200, 60, 60);
  game->addLater(pirate);
  game->update(0);
  simpleAttackRange(*pirate, shot(0));
  game->update(0.016);
  const auto shots = all<FlyingAttackAngleObject>(*game);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]->rect, QRectF(180 + 120 * 0.016, 200, 30, 30));
  EXPECT_TRUE(shots[0]->attackFromEnemy());

  // frames of 6 ms: the 10 ms gate opens at every second call
  pirate->lastFrameTime = 0.006;
  int fired = 0;
  for (int i = 0; i < 6; ++i) {
    const auto before = game->pendingCount();
    simpleAttackRange(*pirate, shot(0));
    // pendingCount grows by one for each queued shot, so the difference counts what each call
    // fired.
    fired += static_cast<int>(game->pendingCount() - before);
  }
  EXPECT_EQ(fired, 3);
  // A dead shooter is expected to queue nothing.
  pirate->isDead = true;
  const auto before = game->pendingCount();
  simpleAttackRange(*pirate, shot(0));
  EXPECT_EQ(game->pendingCount(), before);
}

TEST(Firing, PlayerWithFacingAngleZeroNeverFires) {
  auto game = arena();
  auto fisher = std::make_shared<Fisher>(Position(101, 101));
  game->addLater(fisher);
  game->update(0);
  simpleAttackRange(*fisher, shot(0));  // unset facing angle fires
  EXPECT_EQ(game->pendingCount(), 1u);
  // An explicit facing angle of 0.0 blocks firing, while the unset angle did not. A nonzero angle
  // with the fisher dead also queues nothing.
  fisher->facingAngle = 0.0;
  simpleAttackRange(*fisher, shot(1));
  EXPECT_EQ(game->pendingCount(), 1u);
  fisher->facingAngle = 1.0;
  fisher->isDead = true;
  simpleAttackRange(*fisher, shot(1));
  EXPECT_EQ(game->pendingCount(), 1u);
}
