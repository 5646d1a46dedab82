/*
 * Tests how MapWorld lays out, culls, animates and collides tiles. Each tile comes from a
 * Tile::Cell holding a grid position, width, height and offsets, and its rectangle is widened by a
 * small bleed. The map keeps a list of visible tiles that is rebuilt only when the view changes,
 * and only those tiles are updated and drawn. Tiles that share one ControlledUpdateAnimation
 * advance it once per frame. The collision tests cover box placement, strict overlap and which
 * obstacles a projectile checks.
 */
#include <gtest/gtest.h>

#include "game_fixtures.h"
#include "mapforge/decoration/game_decoration.h"
#include "mapforge/map/map_world.h"
#include "mapforge/map/tile.h"
#include "mapforge/util/camera.h"
#include "spritecore/engine_error.h"

using namespace mapforge;
using spritecore::Position;

namespace {

// Builds a square cell: the map position is grid index × size and the offsets are zero.
Tile::Cell cell(double col, double row, double size, std::optional<std::vector<Collision>> boxes = std::nullopt) {
  return Tile::Cell{Position(col, row), size, size, 0, 0, QString(), std::move(boxes)};
}

// Three frames of 0.1 s each (red, green, blue), wrapped so that several tiles can share one
// clock.
std::shared_ptr<ControlledUpdateAnimation> sharedAnimation() {
  std::vector<std::shared_ptr<spritecore::Sprite>> frames{
      fixtures::solidSprite(Qt::red), fixtures::solidSprite(Qt::green), fixtures::solidSprite(Qt::blue)};
  return std::make_shared<ControlledUpdateAnimation>(
      std::make_shared<spritecore::Animation>(spritecore::Animation::spriteList(frames, 0.1)));
}

// A row of `count` 32-px tiles of one animation, in a game of 100 × 100 showing (0, 0) to (100, 100).
struct AnimatedRow {
  std::shared_ptr<ControlledUpdateAnimation> animation = sharedAnimation();
  std::shared_ptr<MapWorld> map;
  std::unique_ptr<RPGGame> game;

  // Tile i starts at x = 32 i, so the 100 × 100 view centred on (50, 50) shows the first tiles.
  explicit AnimatedRow(int count) {
    std::vector<std::shared_ptr<Tile>> tiles;
    for (int i = 0; i < count; ++i) tiles.push_back(Tile::fromAnimationMultiCollision(animation, cell(i, 0, 32)));
    map = std::make_shared<MapWorld>(tiles);
    fixtures::GameSetup setup;
    setup.map = map;
    game = fixtures::makeGame(setup);
    game->resize({100, 100});
    game->camera().position = {50, 50};
  }
  // Each frame renders after updating, because rendering clears the shared animation's per-frame
  // mark.
  void frame(double dt) {
    game->update(dt);
    fixtures::renderGame(*game, {100, 100});
  }
};

}  // namespace

// A 3008 × 2048 tile at (0, 0) grows by 1.5 px on each side, to 3011 × 2051 from (-1.5, -1.5). At
// (1, 1) it keeps its exact rectangle. At (0, 1) with offsets (10, 20), only x and the width take
// the bleed. A 32-px tile at column 2 grows by 0.64 on each side, to 33.28.
TEST(Tile, RectangleWithBleedingPixel) {
  struct Case {
    Position grid;
    double w, h, offX, offY;
    QRectF expected;
  };
  const Case cases[] = {
      {{0, 0}, 3008, 2048, 0, 0, QRectF(-1.5, -1.5, 3011, 2051)},
      {{1, 1}, 3008, 2048, 0, 0, QRectF(3008, 2048, 3008, 2048)},
      {{0, 1}, 3008, 2048, 10, 20, QRectF(-1.5 + 10, 2048 + 20, 3011, 2048)},
      {{2, 0}, 32, 32, 0, 0, QRectF(64 - 0.64, -0.64, 33.28, 33.28)},
  };
  for (const auto& c : cases) {
    const QRectF r = Tile::generateRectWithBleedingPixel(c.grid, c.w, c.h, c.offX, c.offY);
    EXPECT_NEAR(r.x(), c.expected.x(), 1e-9) << c.grid.toString().toStdString();
    EXPECT_NEAR(r.y(), c.expected.y(), 1e-9);
    EXPECT_NEAR(r.width(), c.expected.width(), 1e-9);
    EXPECT_NEAR(r.height(), c.expected.height(), 1e-9);
  }
}

// mapSize stays empty until the first resize. After it, the far corner of the widened rectangle is
// -1.5 + 3011 = 3009.5 by -1.5 + 2051 = 2049.5. An empty map reports 0 × 0.
TEST(MapWorld, MapSizeIncludesTheBleedAndEmptyMapsAreZero) {
  MapWorld one({Tile::fromSpriteMultiCollision(fixtures::solidSprite(Qt::red), cell(0, 0, 0))});
  auto big = Tile::fromSpriteMultiCollision(fixtures::solidSprite(Qt::red),
                                            Tile::Cell{Position(0, 0), 3008, 2048, 0, 0, {}, {}});
  MapWorld world({big});
  EXPECT_FALSE(world.mapSize().has_value());
  world.resize({100, 100});
  EXPECT_EQ(world.mapSize(), QSizeF(3009.5, 2049.5));
  MapWorld empty({});
  empty.resize({100, 100});
  EXPECT_EQ(empty.mapSize(), QSizeF(0, 0));
}

// In the 64 × 32 view centred on (32, 16), columns 0 and 1 are visible and column 100 (x = 3200)
// is culled. Updates with the camera unmoved keep rebuildCount fixed. Moving to x = 3200 rebuilds
// once, leaving only the far tile, and resizing to the current size rebuilds nothing.
TEST(MapWorld, DrawsVisibleTilesInOrderAndRebuildsOnlyWhenTheCameraMoves) {
  auto red = Tile::fromSpriteMultiCollision(fixtures::solidSprite(Qt::red), cell(0, 0, 32));
  auto green = Tile::fromSpriteMultiCollision(fixtures::solidSprite(Qt::green), cell(1, 0, 32));
  auto far = Tile::fromSpriteMultiCollision(fixtures::solidSprite(Qt::blue), cell(100, 0, 32));
  auto map = std::make_shared<MapWorld>(std::vector<std::shared_ptr<Tile>>{red, green, far});
  fixtures::GameSetup setup;
  setup.map = map;
  auto game = fixtures::makeGame(setup);
  game->resize({64, 32});
  game->camera().position = {32, 16};
  game->update(0.016);
  EXPECT_EQ(map->visibleTiles().size(), 2u);
  const QImage image = fixtures::renderGame(*game, {64, 32});
  EXPECT_EQ(image.pixelColor(10, 16), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(50, 16), QColor(Qt::green));
  const int rebuilds = map->rebuildCount();
  for (int i = 0; i < 5; ++i) game->update(0.016);
  EXPECT_EQ(map->rebuildCount(), rebuilds);
  game->camera().position = {3200, 16};
  game->update(0.016);
  EXPECT_EQ(map->rebuildCount(), rebuilds + 1);
  ASSERT_EQ(map->visibleTiles().size(), 1u);
  EXPECT_EQ(map->visibleTiles()[0], far);
  map->resize({64, 32});
  game->update(0.016);
  EXPECT_EQ(map->rebuildCount(), rebuilds + 1);  // the same size again changes nothing
}

// Three tiles drive the animation, yet 0.15 s moves it one frame, to index 1, and another 0.15 s
// moves it to index 2. Both drawn tiles then show blue, the third frame.
TEST(MapWorld, SharedAnimationAdvancesOncePerFrameAcrossTiles) {
  AnimatedRow row(3);
  row.frame(0.0);
  row.frame(0.15);
  EXPECT_EQ(row.animation->animation()->currentIndex(), 1u);
  row.frame(0.15);
  EXPECT_EQ(row.animation->animation()->currentIndex(), 2u);
  const QImage image = fixtures::renderGame(*row.game, {100, 100});
  EXPECT_EQ(image.pixelColor(16, 16), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(48, 16), QColor(Qt::blue));
}

// Updating the follower by 0.15 advances the leader to index 1 and marks it, so the leader's own
// update in the same frame is skipped. The follower draws its own picture at the leader's index,
// and rendering clears both marks. A follower with one frame against the leader's three is
// refused.
TEST(ControlledUpdateAnimation, AFollowerRunsOnItsLeadersClockAndMark) {
  auto leader = sharedAnimation();
  std::vector<std::shared_ptr<spritecore::Sprite>> pictures{
      fixtures::solidSprite(Qt::cyan), fixtures::solidSprite(Qt::magenta), fixtures::solidSprite(Qt::yellow)};
  ControlledUpdateAnimation follower(
      leader, std::make_shared<spritecore::Animation>(spritecore::Animation::spriteList(pictures, 0.1)));
  follower.update(0.15);
  EXPECT_EQ(leader->animation()->currentIndex(), 1u);
  EXPECT_TRUE(leader->updated());
  leader->update(0.15);  // already advanced this frame
  EXPECT_EQ(leader->animation()->currentIndex(), 1u);
  QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter painter(&image);
    follower.render(painter, QRectF(0, 0, 4, 4));
  }
  EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::magenta));  // its own picture of the leader's frame
  EXPECT_FALSE(leader->updated());
  EXPECT_FALSE(follower.updated());
  EXPECT_THROW(
      ControlledUpdateAnimation(leader, std::make_shared<spritecore::Animation>(
                                            spritecore::Animation::spriteList({fixtures::solidSprite(Qt::red)}, 0.1))),
      spritecore::EngineError);
}

// With the camera at (5000, 5000), the tile at the origin is culled, and after 0.5 s its animation
// still has index 0 and clock 0.
TEST(MapWorld, OffCameraTilesAreNeitherUpdatedNorDrawn) {
  AnimatedRow row(1);
  row.game->camera().position = {5000, 5000};
  row.frame(0.0);
  row.frame(0.5);
  EXPECT_TRUE(row.map->visibleTiles().empty());
  EXPECT_EQ(row.animation->animation()->currentIndex(), 0u);
  EXPECT_EQ(row.animation->animation()->clock(), 0.0);
}

TEST(Collision, BoxesPlacementAndStrictOverlap) {
  const Collision box(500, 250, QPointF(10, 5));
  EXPECT_EQ(box.getRect(QRectF(100, 200, 1, 1)), QRectF(110, 205, 250, 500));
  EXPECT_FALSE(rectsOverlap(QRectF(0, 0, 10, 10), QRectF(10, 0, 10, 10)));
  EXPECT_TRUE(rectsOverlap(QRectF(0, 0, 10, 10), QRectF(9.5, 0, 10, 10)));
  ObjectCollision none;
  EXPECT_FALSE(none.detectCollision({QRectF(0, 0, 100, 100)}, QRectF(0, 0, 100, 100)));
  EXPECT_EQ(none.getRectCollision(QRectF(5, 5, 5, 5)), QRectF(0, 0, 0, 0));
  ObjectCollision solidWall;
  solidWall.collisions = std::vector<Collision>{Collision(500, 250)};
  // The wall box is (0, 0, 250, 500). (240, 490) lies inside it, while x = 250 only touches its
  // right edge.
  EXPECT_TRUE(solidWall.detectCollision({QRectF(240, 490, 5, 5)}, QRectF(0, 0, 1, 1)));
  EXPECT_FALSE(solidWall.detectCollision({QRectF(250, 0, 5, 5)}, QRectF(0, 0, 1, 1)));
}

// isCollision(true) sees only obstacles near the camera, while isCollision(false) sees all of
// them. The wall tile covers (32, 32) to (64, 64), so a shot at (41, 41) hits it either way. The
// far wall's box covers 5001 to 5101, so a shot at 5051 hits it only in the full check.
TEST(Collision, ProjectileSeesVisibleOrAllObstacles) {
  // a collision tile at (0,0) and a decoration wall far off camera
  auto wallTile = Tile::fromSpriteMultiCollision(fixtures::solidSprite(Qt::gray),
                                                 cell(1, 1, 32, std::vector<Collision>{Collision(32, 32)}));
  auto map = std::make_shared<MapWorld>(std::vector<std::shared_ptr<Tile>>{wallTile});
  fixtures::GameSetup setup;
  setup.map = map;
  auto game = fixtures::makeGame(setup);
  game->resize({100, 100});
  auto farWall = GameDecoration::withSprite(nullptr, Position(5001, 5001), 1, 1, Collision(100, 100));
  game->addLater(farWall);
  game->update(0.016);

  struct Shot : GameDecoration {
    Shot(double x, double y) : GameDecoration(Position(x, y), 10, 10, Parts{}) {
      collisions = std::vector<Collision>{Collision(10, 10)};
    }
  };
  auto onTile = std::make_shared<Shot>(41, 41);
  onTile->gameRef = game.get();
  EXPECT_TRUE(onTile->isCollision(true));
  auto onFarWall = std::make_shared<Shot>(5051, 5051);
  onFarWall->gameRef = game.get();
  EXPECT_FALSE(onFarWall->isCollision(true));
  EXPECT_TRUE(onFarWall->isCollision(false));
  auto inWater = std::make_shared<Shot>(201, 201);
  inWater->gameRef = game.get();
  EXPECT_FALSE(inWater->isCollision(false));
  EXPECT_FALSE(farWall->isCollision(false));  // itself never counts
}
