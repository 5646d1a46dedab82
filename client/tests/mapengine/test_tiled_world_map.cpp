/*
 * Tests that load small in-memory Tiled maps through TiledFixture, which scales 16-px tiles to
 * 32-px cells, then check the tiles, decorations, animations, collisions and anchors that build()
 * returns. Many tests also render the result with renderAt and sample pixel colours. The fetch
 * table counts how often each path is fetched, so some tests check that an image is fetched only
 * once. The failure tests capture the log and expect exactly one error line, with an empty map or
 * only the parts made before the error.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QSettings>

#include <array>

#include "game_fixtures.h"
#include "mapforge/decoration/game_decoration.h"
#include "mapforge/map/tile.h"
#include "mapforge/util/camera.h"
#include "png_bytes.h"
#include "tiled_fixture.h"

using namespace mapforge;
using fixtures::TiledFixture;
using spritecore::Position;

namespace {

// The exact log line expected whenever the version cannot be read. Besides a missing
// "tiledversion", the tests below also expect it for a missing map file, an unusable tileset
// source and map or tileset JSON of the wrong shape.
const QString versionNull =
    QStringLiteral("(TiledWorldMap) Error: Exception: Tiled version(null) not supported. please use version 1.3.5}");

// Renders the loaded map at zoom 1 with the map's (0, 0) at the image's top-left.
QImage renderAt(const TiledWorldData& data, QSize size) {
  // The background is black, so any cell that draws nothing samples as black.
  fixtures::GameSetup setup;
  setup.map = data.map;
  setup.components = data.components;
  setup.background = Qt::black;
  auto game = fixtures::makeGame(setup);
  game->resize(QSizeF(size));
  game->camera().position = {size.width() / 2.0, size.height() / 2.0};
  // One 16 ms update runs before the picture is taken, so the game has been updated once when it
  // draws.
  game->update(0.016);
  return fixtures::renderGame(*game, size);
}

}  // namespace

TEST(TiledWorldMap, DrawsTheCellsOfItsTileLayersAtTheForcedSize) {
  TiledFixture fixture;
  // A width of 3 splits the six gids into rows [1, 2, 0] and [6, 0, 3]. Cells are 32 px, so the 96
  // × 64 image holds exactly these 2 rows of 3.
  fixture.addTileLayer({1, 2, 0, 6, 0, 3}, 3);
  TiledWorldData data;
  fixture.load(&data);
  // Only the four non-zero gids make tiles.
  EXPECT_EQ(data.map->tiles().size(), 4u);
  const QImage image = renderAt(data, {96, 64});
  EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(40, 10), QColor(Qt::green));
  EXPECT_EQ(image.pixelColor(80, 10), QColor(Qt::black));    // gid 0 still takes its cell
  EXPECT_EQ(image.pixelColor(10, 40), QColor(Qt::magenta));  // gid 6: row 1, col 1 of the sheet
  EXPECT_EQ(image.pixelColor(80, 40), QColor(Qt::blue));
  // Four cells draw from one sheet, but its image is fetched a single time.
  EXPECT_EQ(fixture.files.calls[QStringLiteral("images/maps/") + fixture.imageName], 1);
}

TEST(TiledWorldMap, KeepsWriteOnlyCopiesInTheMapCache) {
  TiledFixture fixture;
  fixture.addTileLayer({1}, 1);
  fixture.load();
  // Opens the cache's INI store directly, so the check is against what was written to it rather
  // than against anything held in memory.
  QSettings store(MapCache::storePath(), QSettings::IniFormat);
  EXPECT_TRUE(store.value(QStringLiteral("maps/map.json")).toString().contains(QStringLiteral("1.3.5")));
  // The image is kept as base64 text under "maps/" plus its name, without the "images/" prefix
  // that the fetch key carries.
  const QString base64 = store.value(QStringLiteral("maps/") + fixture.imageName).toString();
  EXPECT_EQ(QByteArray::fromBase64(base64.toLatin1()),
            fixture.files.files[QStringLiteral("images/maps/") + fixture.imageName]);
}

TEST(TiledWorldMap, PathWithoutFolderFetchesEverythingAtTheRoot) {
  // An empty directory makes the map path plain "map.json", and the tileset is looked up beside
  // it.
  TiledFixture fixture(QString{});
  fixture.addTileLayer({1}, 1);
  TiledWorldData data;
  auto world = fixture.load(&data);
  EXPECT_EQ(world->mapDirectory(), QString());
  EXPECT_EQ(fixture.files.calls[QStringLiteral("images/map.json")], 1);
  EXPECT_EQ(fixture.files.calls[QStringLiteral("images/tiles.json")], 1);
  EXPECT_EQ(data.map->tiles().size(), 1u);
}

TEST(TiledWorldMap, GidsBelowFirstgidDrawNothingAndFlipBitsAreMasked) {
  TiledFixture fixture;
  fixture.map["tilesets"][0]["firstgid"] = 3;
  // With width 4: gid 2 lies below firstgid 3. Gid 3 is the tileset's tile 0. 0x80000003 is gid 3
  // with a flip bit set. 0xE0000000 has all three flip bits set over gid 0.
  fixture.addTileLayer({2, 3, 0x80000003LL, 0xE0000000LL}, 4);
  TiledWorldData data;
  fixture.load(&data);
  ASSERT_EQ(data.map->tiles().size(), 2u);  // gid 2 finds no tileset; the flags alone are gid 0
  // The first cell makes nothing, so the first tile is the one in column 1.
  EXPECT_EQ(data.map->tiles()[0]->gridPosition(), Position(1, 0));
  const QImage image = renderAt(data, {128, 32});
  EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(40, 10), QColor(Qt::red));
  // Tile 0 is solid red, so flipping it still gives red; only the gid lookup is checked here.
  EXPECT_EQ(image.pixelColor(80, 10), QColor(Qt::red));  // the flipped gid finds its tile
  EXPECT_EQ(image.pixelColor(112, 10), QColor(Qt::black));
}

namespace {

// Short aliases, so that the cases below can combine the flags with |.
constexpr std::int64_t flipH = tiled::flippedHorizontallyFlag;
constexpr std::int64_t flipV = tiled::flippedVerticallyFlag;
constexpr std::int64_t flipD = tiled::flippedDiagonallyFlag;

// The quadrant colours (top-left, top-right, bottom-left, bottom-right) of the
// cell at (col, row) of a rendered map of 32-px cells.
std::array<QColor, 4> quadrants(const QImage& image, int col, int row) {
  // Each 8-px quadrant of a 16-px sheet tile becomes 16 px at scale 2, so offsets 8 and 24 are
  // quadrant centres. For example, col 1, row 0 samples at x 40 and 56.
  const int x = col * 32;
  const int y = row * 32;
  return {image.pixelColor(x + 8, y + 8), image.pixelColor(x + 24, y + 8), image.pixelColor(x + 8, y + 24),
          image.pixelColor(x + 24, y + 24)};
}

// A sheet of tiles split into four quadrants of its own colours: tile 0 red,
// green / blue, yellow; tile 1 cyan, magenta / white, gray.
void useQuadrantSheet(TiledFixture& fixture) {
  // Two 16 × 16 tiles side by side, with all eight 8 × 8 quadrants painted.
  QImage sheet(32, 16, QImage::Format_ARGB32);
  QPainter painter(&sheet);
  for (int i = 0; i < 8; ++i) {
    // For example, i = 5 gives tile 1, quadrant 1, painted at (24, 0): the top-right of tile 1,
    // coloured tileColours[5], magenta.
    const int tile = i / 4;
    const int quadrant = i % 4;
    painter.fillRect(tile * 16 + (quadrant % 2) * 8, (quadrant / 2) * 8, 8, 8, fixtures::tileColours[i]);
  }
  painter.end();
  // Replaces the bytes under the same key that the constructor wrote, so the tileset's image name
  // still resolves to this sheet.
  fixture.files.files[QStringLiteral("images/") + fixture.directory + fixture.imageName] = pngBytes(sheet);
  // 32 / 16 makes the tileset two columns wide, matching this sheet.
  fixture.tileset["imagewidth"] = 32;
}

}  // namespace

TEST(TiledWorldMap, FlippedCellsDrawTheirTileTurnedAsTiledDoes) {
  struct Case {
    const char* name;
    std::int64_t flags;
    std::array<QColor, 4> expected;  // top-left, top-right, bottom-left, bottom-right
  };
  const QColor r = Qt::red, g = Qt::green, b = Qt::blue, y = Qt::yellow;
  const Case cases[] = {
      {"as drawn", 0, {r, g, b, y}},
      {"horizontal", flipH, {g, r, y, b}},
      {"vertical", flipV, {b, y, r, g}},
      {"both (half turn)", flipH | flipV, {y, b, g, r}},
      {"diagonal (transposed)", flipD, {r, b, g, y}},
      {"diagonal and horizontal (quarter turn clockwise)", flipD | flipH, {b, r, y, g}},
      {"diagonal and vertical (quarter turn anticlockwise)", flipD | flipV, {g, y, r, b}},
      {"all three (anti-diagonal)", flipD | flipH | flipV, {y, g, b, r}},
  };
  TiledFixture fixture;
  useQuadrantSheet(fixture);
  std::vector<std::int64_t> cells;
  // Every cell is gid 1 (tile 0) with one case's flags. Width 4 places case i at column i % 4, row
  // i / 4.
  for (const auto& c : cases) cells.push_back(1 | c.flags);
  fixture.addTileLayer(cells, 4);
  TiledWorldData data;
  fixture.load(&data);
  ASSERT_EQ(data.map->tiles().size(), 8u);
  const QImage image = renderAt(data, {128, 64});
  for (int i = 0; i < 8; ++i) EXPECT_EQ(quadrants(image, i % 4, i / 4), cases[i].expected) << cases[i].name;
  // Each turn is made once and shared by the cells that show it.
  EXPECT_EQ(data.map->tiles()[1]->sprite()->src(), QRectF(0, 0, 16, 16));
  EXPECT_NE(data.map->tiles()[1]->sprite(), data.map->tiles()[0]->sprite());
  // All eight turns come from a single fetch of the sheet.
  EXPECT_EQ(fixture.files.calls[QStringLiteral("images/maps/") + fixture.imageName], 1);
}

TEST(TiledWorldMap, FlippedAnimatedTilesKeepTheClockOfTheirTileAndAboveTilesTurnToo) {
  TiledFixture fixture;
  useQuadrantSheet(fixture);
  fixture.tileset["tiles"] = {
      {{"id", 0}, {"animation", {{{"tileid", 0}, {"duration", 100}}, {{"tileid", 1}, {"duration", 100}}}}},
      {{"id", 1}, {"type", "above"}}};
  // Gid 2 is tile 1, typed "above", so the third cell becomes a decoration rather than a map tile.
  // That is why two tiles and one component are expected.
  fixture.addTileLayer({1, 1 | flipH, 2 | flipD | flipH}, 3);
  TiledWorldData data;
  fixture.load(&data);
  ASSERT_EQ(data.map->tiles().size(), 2u);
  ASSERT_EQ(data.components.size(), 1u);
  const auto& plain = data.map->tiles()[0]->animation();
  const auto& flipped = data.map->tiles()[1]->animation();
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(flipped, nullptr);
  // The plain and flipped cells hold separate animation objects.
  EXPECT_NE(plain, flipped);
  // 0.15 s passes the first frame's 0.1 s, so the shared clock moves to frame 1.
  flipped->update(0.15);  // advances the one clock of tileset tile 0
  EXPECT_EQ(plain->animation()->currentIndex(), 1u);
  plain->update(0.15);
  EXPECT_EQ(plain->animation()->currentIndex(), 1u);
  const QImage image = renderAt(data, {96, 32});
  const QColor c = Qt::cyan, m = Qt::magenta, w = Qt::white, gray = Qt::gray;
  // The plain cell shows tile 1's quadrants because its animation is on frame 1, whose tileid is
  // 1.
  EXPECT_EQ(quadrants(image, 0, 0), (std::array<QColor, 4>{c, m, w, gray}));
  EXPECT_EQ(quadrants(image, 1, 0), (std::array<QColor, 4>{m, c, gray, w}));
  // Tile 1 is cyan, magenta over white, gray. Turned clockwise, its bottom-left (white) moves to
  // the top-left, which shows the above tile's decoration turns too.
  EXPECT_EQ(quadrants(image, 2, 0), (std::array<QColor, 4>{w, c, gray, m}));  // a quarter turn clockwise
}

TEST(TiledWorldMap, PercentSignsInPathsAndNamesAreKeptAsTheyStand) {
  // Substituting "%2" inside "<stem>%2" would give the first tileset's cache keys
  // to the second one, whose image is "<stem>0" and whose name is "sea0".
  TiledFixture fixture;
  const QString plainImage = fixture.imageName + QStringLiteral("0");
  const QString markedImage = fixture.imageName + QStringLiteral("%2");
  // Giving both tilesets an animated tile gives each an animation entry named after its tileset,
  // so a clash of keys would show up as the shared animation checked below.
  const nlohmann::json animatedTile = {{{"id", 0}, {"animation", {{{"tileid", 0}, {"duration", 100}}}}}};
  fixture.tileset["name"] = "sea0";
  fixture.tileset["image"] = plainImage.toStdString();
  fixture.tileset["tiles"] = animatedTile;
  nlohmann::json marked = fixture.tileset;
  marked["name"] = "sea%2";
  marked["image"] = markedImage.toStdString();
  // Reversed colours make a cell drawn from the wrong sheet show a different colour.
  const std::vector<QColor> otherColours(fixtures::tileColours.rbegin(), fixtures::tileColours.rend());
  fixture.files.files[QStringLiteral("images/maps/") + plainImage] =
      fixtures::gridPng(4, 2, 16, 16, fixtures::tileColours);
  fixture.files.files[QStringLiteral("images/maps/") + markedImage] = fixtures::gridPng(4, 2, 16, 16, otherColours);
  fixture.files.files[QStringLiteral("images/maps/marked.json")] = QByteArray::fromStdString(marked.dump());
  // Gids 9 and 10 are tiles 0 and 1 of the second tileset.
  fixture.map["tilesets"].push_back({{"firstgid", 9}, {"source", "marked.json"}});
  fixture.addTileLayer({1, 2, 9, 10}, 4);
  TiledWorldData data;
  fixture.load(&data);
  ASSERT_EQ(data.map->tiles().size(), 4u);
  EXPECT_NE(data.map->tiles()[0]->animation(), data.map->tiles()[2]->animation());
  const QImage image = renderAt(data, {128, 32});
  EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(40, 10), QColor(Qt::green));
  // Cell 2 (x 64 to 95) is the second sheet's tile 0: the reversed list starts with gray, then
  // white.
  EXPECT_EQ(image.pixelColor(74, 10), QColor(Qt::gray));
  EXPECT_EQ(image.pixelColor(104, 10), QColor(Qt::white));
}

TEST(TiledWorldMap, AboveTilesBecomeDecorationsInAnyLetterCase) {
  TiledFixture fixture;
  // Gid 2 is tile id 1, matched as "above" despite its capitals. Gid 3 is tile id 2, which stays a
  // map tile of type "rock".
  fixture.tileset["tiles"] = {{{"id", 1}, {"type", "ABOVE"}}, {{"id", 2}, {"type", "rock"}}};
  auto& layer = fixture.addTileLayer({0, 2, 3}, 3);
  layer["offsetx"] = 1;
  layer["offsety"] = 2;
  TiledWorldData data;
  fixture.load(&data);
  ASSERT_EQ(data.components.size(), 1u);
  auto decoration = std::dynamic_pointer_cast<GameDecoration>(data.components[0]);
  ASSERT_NE(decoration, nullptr);
  EXPECT_EQ(decoration->priority(), 61);
  // Cell 1 starts at x 32, and the layer offset (1, 2) doubled at scale 2 adds (2, 4).
  EXPECT_EQ(decoration->initPosition(), Position(32 + 2, 4));
  ASSERT_EQ(data.map->tiles().size(), 1u);
  EXPECT_EQ(data.map->tiles()[0]->type(), QStringLiteral("rock"));
}

TEST(TiledWorldMap, AnimatedTilesShareOneAnimationTimedByTheFirstFrame) {
  TiledFixture fixture;
  fixture.tileset["tiles"] = {
      {{"id", 0}, {"animation", {{{"tileid", 0}, {"duration", 100}}, {{"tileid", 3}, {"duration", 900}}}}}};
  fixture.addTileLayer({1, 1}, 2);
  TiledWorldData data;
  fixture.load(&data);
  ASSERT_EQ(data.map->tiles().size(), 2u);
  const auto& animation = data.map->tiles()[0]->animation();
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(animation, data.map->tiles()[1]->animation());
  ASSERT_EQ(animation->animation()->frames().size(), 2u);
  // The second frame's 900 ms is not used: both frames take the first frame's 100 ms, as 0.1 s.
  for (const auto& frame : animation->animation()->frames()) EXPECT_DOUBLE_EQ(frame.stepTime, 0.1);
  // Tile 3 is column 3 of the sheet, at x = 3 × 16 = 48.
  EXPECT_EQ(animation->animation()->frames()[1].sprite->src(), QRectF(48, 0, 16, 16));
}

TEST(TiledWorldMap, TileCollisionsAreScaled) {
  TiledFixture fixture;
  fixture.tileset["tiles"] = {
      {{"id", 0}, {"objectgroup", {{"objects", {{{"x", 1}, {"y", 2}, {"width", 4}, {"height", 5}}}}}}}};
  fixture.addTileLayer({1, 2}, 2);
  TiledWorldData data;
  fixture.load(&data);
  ASSERT_EQ(data.map->tiles().size(), 2u);
  const auto& boxes = data.map->tiles()[0]->collisions;
  ASSERT_TRUE(boxes.has_value());
  ASSERT_EQ(boxes->size(), 1u);
  // The object's (1, 2) and 4 × 5 are each doubled by the 16-to-32 scale.
  EXPECT_EQ(boxes->front().offset(), QPointF(2, 4));
  EXPECT_EQ(boxes->front().width(), 8);
  EXPECT_EQ(boxes->front().height(), 10);
  // A tile with no object group has no collision list at all, rather than an empty one.
  EXPECT_FALSE(data.map->tiles()[1]->collisions.has_value());
}

TEST(TiledWorldMap, CollisionShapesCountAsTheirBoundingBox) {
  struct Case {
    const char* name;
    nlohmann::json object;
    QRectF expected;  // offset and size, scaled by 2
  };
  // Relative to the object at (2, 3), the points span x from 1 to 6 and y from 2 to 8. Doubled,
  // that gives offset (2, 4) and size 10 × 12.
  const nlohmann::json points = {{{"x", 0}, {"y", 0}}, {{"x", 4}, {"y", -1}}, {{"x", -1}, {"y", 5}}};
  const Case cases[] = {
      {"rectangle", {{"x", 1}, {"y", 2}, {"width", 4}, {"height", 5}}, QRectF(2, 4, 8, 10)},
      {"ellipse", {{"x", 1}, {"y", 2}, {"width", 4}, {"height", 5}, {"ellipse", true}}, QRectF(2, 4, 8, 10)},
      {"polygon", {{"x", 2}, {"y", 3}, {"width", 0}, {"height", 0}, {"polygon", points}}, QRectF(2, 4, 10, 12)},
      {"polyline", {{"x", 2}, {"y", 3}, {"width", 0}, {"height", 0}, {"polyline", points}}, QRectF(2, 4, 10, 12)},
      {"point", {{"x", 2}, {"y", 3}, {"width", 0}, {"height", 0}, {"point", true}}, QRectF(4, 6, 0, 0)},
  };
  for (const auto& c : cases) {
    TiledFixture fixture;
    fixture.tileset["tiles"] = {{{"id", 0}, {"objectgroup", {{"objects", {c.object}}}}}};
    fixture.addTileLayer({1}, 1);
    TiledWorldData data;
    fixture.load(&data);
    ASSERT_EQ(data.map->tiles().size(), 1u) << c.name;
    const auto& boxes = data.map->tiles()[0]->collisions;
    ASSERT_TRUE(boxes.has_value() && boxes->size() == 1u) << c.name;
    const Collision& box = boxes->front();
    EXPECT_EQ(QRectF(box.offset(), QSizeF(box.width(), box.height())), c.expected) << c.name;
  }
}

TEST(TiledWorldMap, AnchorsComeFromVisibleGroupsScaledInOrder) {
  TiledFixture fixture;
  auto& group = fixture.addObjectGroup({{{"name", "dock"}, {"type", "AL"}, {"x", 10}, {"y", 20}},
                                        {{"name", "Dock"}, {"type", "x"}, {"x", 0}, {"y", 0}},
                                        {{"name", "dock"}, {"type", "CU"}, {"x", 1}, {"y", 1}}});
  // The offset adds to each object in this group before scaling. For example, (10, 20) becomes
  // (11, 22), then (22, 44).
  group["offsetx"] = 1;
  group["offsety"] = 2;
  fixture.addObjectGroup({{{"name", "dock"}, {"type", "hidden"}, {"x", 3}, {"y", 3}}}, false);
  fixture.addObjectGroup({{{"name", "dock"}, {"type", "TI"}, {"x", 5}, {"y", 6}}});
  // Published without load(), so that the world can be queried before build() as well as after it.
  fixture.publish();
  TiledWorldMap world(QStringLiteral("maps/map.json"), fixture.files.jsonFetch(), fixture.files.imageFetch(),
                      QSizeF(32, 32));
  EXPECT_TRUE(world.getObjectAnchors(QStringLiteral("dock")).empty());
  world.build();
  const auto anchors = world.getObjectAnchors(QStringLiteral("dock"));
  // The hidden group and the object named "Dock" give nothing. The rest keep their layer order:
  // AL, CU, then TI at (5, 6) × 2.
  ASSERT_EQ(anchors.size(), 3u);
  EXPECT_EQ(anchors[0].position, Position(22, 44));
  EXPECT_EQ(anchors[0].type, QStringLiteral("AL"));
  EXPECT_EQ(anchors[1].type, QStringLiteral("CU"));
  EXPECT_EQ(anchors[2].position, Position(10, 12));
  EXPECT_TRUE(world.getObjectAnchors(QStringLiteral("nowhere")).empty());
}

TEST(TiledWorldMap, AnchorsScaleWithTheForcedTileSize) {
  TiledFixture fixture;
  fixture.map["tilewidth"] = 188;
  fixture.map["tileheight"] = 128;
  // The offset x of 1 is set through the returned reference, and the offset y of 2 is set through
  // the layer list. Both end up on the same group.
  fixture.addObjectGroup({{{"name", "lighthouse"}, {"type", "Y"}, {"x", 10}, {"y", 20}}})["offsetx"] = 1;
  fixture.map["layers"][0]["offsety"] = 2;
  fixture.publish();
  TiledWorldMap world(QStringLiteral("maps/map.json"), fixture.files.jsonFetch(), fixture.files.imageFetch(),
                      QSizeF(3008, 2048));
  world.build();
  const auto anchors = world.getObjectAnchors(QStringLiteral("lighthouse"));
  ASSERT_EQ(anchors.size(), 1u);
  EXPECT_EQ(anchors[0].position, Position(176, 352));
  world.build();  // a second load does not repeat the anchors
  EXPECT_EQ(world.getObjectAnchors(QStringLiteral("lighthouse")).size(), 1u);
}

TEST(TiledWorldMap, InvisibleTileLayersAreSkipped) {
  TiledFixture fixture;
  fixture.addTileLayer({1}, 1, false);
  fixture.addTileLayer({2}, 1);
  TiledWorldData data;
  fixture.load(&data);
  ASSERT_EQ(data.map->tiles().size(), 1u);
}

TEST(TiledWorldMap, UnreadableMapsPrintTheVersionLineAndYieldAnEmptyMap) {
  struct Case {
    const char* name;
    std::function<void(TiledFixture&)> spoil;
    QString line;
  };
  const Case cases[] = {
      {"other version", [](TiledFixture& f) { f.map["tiledversion"] = "1.4.0"; },
       QStringLiteral(
           "(TiledWorldMap) Error: Exception: Tiled version(1.4.0) not supported. please use version 1.3.5}")},
      {"no version", [](TiledFixture& f) { f.map.erase("tiledversion"); }, versionNull},
      {"tileset source not json", [](TiledFixture& f) { f.map["tilesets"][0]["source"] = "tiles.tsx"; }, versionNull},
      {"embedded tileset", [](TiledFixture& f) { f.map["tilesets"][0].erase("source"); }, versionNull},
      {"bad map json", [](TiledFixture& f) { f.map = "not a map"; }, versionNull},
      {"tileset not json", [](TiledFixture& f) { f.tileset = nlohmann::json::array(); }, versionNull},
  };
  for (const auto& c : cases) {
    TiledFixture fixture;
    fixture.addTileLayer({1}, 1);
    // An object group is added so that the anchors can be checked as empty too.
    fixture.addObjectGroup({{{"name", "a"}, {"x", 1}, {"y", 1}}});
    c.spoil(fixture);
    fixtures::LogCapture log;
    TiledWorldData data;
    auto world = fixture.load(&data);
    // Apart from a version that is read but differs, every spoilt input logs the same null-version
    // line.
    EXPECT_EQ(log.lines, QStringList{c.line}) << c.name;
    // data.map is still present on failure, since tiles() is called on it.
    EXPECT_TRUE(data.map->tiles().empty()) << c.name;
    EXPECT_TRUE(data.components.empty()) << c.name;
    EXPECT_TRUE(world->getObjectAnchors(QStringLiteral("a")).empty()) << c.name;
  }
}

TEST(TiledWorldMap, MissingMapFileIsAnEmptyMap) {
  fixtures::FetchTable none;
  fixtures::LogCapture log;
  // The table holds no files, so the map fetch yields nothing.
  TiledWorldMap world(QStringLiteral("maps/absent.json"), none.jsonFetch(), none.imageFetch(), QSizeF(32, 32));
  const auto data = world.build();
  EXPECT_EQ(log.lines, QStringList{versionNull});
  EXPECT_TRUE(data.map->tiles().empty());
}

TEST(TiledWorldMap, LayerErrorsKeepWhatWasMadeBefore) {
  struct Case {
    const char* name;
    std::function<void(TiledFixture&)> spoil;
    QString message;
  };
  const Case cases[] = {
      {"compressed data", [](TiledFixture& f) { f.addTileLayer({}, 1)["data"] = "eJxjYGBgAAAABAAB"; },
       QStringLiteral("Corrupt layer data for layer 'layer1'")},
      {"layer width 0", [](TiledFixture& f) { f.addTileLayer({1}, 0); },
       QStringLiteral("Corrupt layer data for layer 'layer1'")},
      {"no columns",
       [](TiledFixture& f) {
         // 8 px is narrower than one 16-px tile, so the tileset has zero columns.
         f.tileset["imagewidth"] = 8;
         f.addTileLayer({1}, 1);
       },
       QStringLiteral("Tileset 'tiles' has no columns")},
  };
  for (const auto& c : cases) {
    TiledFixture fixture;
    fixture.tileset["tiles"] = {{{"id", 1}, {"type", "above"}}};
    // The first layer, "layer0", yields one map tile (gid 1) and one decoration (gid 2, tile id 1
    // "above"). A spoilt second layer is named "layer1".
    fixture.addTileLayer({1, 2}, 2);
    // For this case, the only layer left is the one the spoil adds, and the counts below are not
    // checked for it.
    if (std::string(c.name) == "no columns") fixture.map["layers"].clear();
    c.spoil(fixture);
    fixtures::LogCapture log;
    TiledWorldData data;
    fixture.load(&data);
    EXPECT_EQ(log.lines, QStringList{QStringLiteral("(TiledWorldMap) Error: Exception: ") + c.message}) << c.name;
    if (std::string(c.name) != "no columns") {
      // What the first layer made survives the second layer's error.
      EXPECT_EQ(data.map->tiles().size(), 1u) << c.name;
      EXPECT_EQ(data.components.size(), 1u) << c.name;
    }
  }
}

TEST(TiledWorldMap, TilesetWhoseFetchGivesNothingIsPassedOver) {
  TiledFixture fixture;
  fixture.map["tilesets"].push_back({{"firstgid", 2}, {"source", "absent.json"}});
  fixture.addTileLayer({1, 2}, 2);
  TiledWorldData data;
  fixture.load(&data);
  ASSERT_EQ(data.map->tiles().size(), 2u);  // gid 2 falls back to the first tileset
  // x 16 is column 1 of the first sheet, so gid 2 was read as that tileset's tile 1.
  EXPECT_EQ(data.map->tiles()[1]->sprite()->src(), QRectF(16, 0, 16, 16));
}

TEST(TiledWorldMap, ImageThatCannotBeFetchedIsPrinted) {
  TiledFixture fixture;
  fixture.tileset["image"] = "absent.png";
  fixture.addTileLayer({1}, 1);
  fixtures::LogCapture log;
  TiledWorldData data;
  fixture.load(&data);
  ASSERT_EQ(log.lines.size(), 1);
  EXPECT_TRUE(log.lines[0].startsWith(QStringLiteral("(TiledWorldMap) Error: Exception: ")));
  // The failed image leaves no tiles.
  EXPECT_TRUE(data.map->tiles().empty());
}
