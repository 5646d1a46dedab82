/*
 * Tests how pointer input reaches the map game: taps on components, the recentring glide of
 * TouchToPosition, HUD buttons placed in screen pixels, and MapforgeTiledWidget, which loads a
 * Tiled map and then passes input to its game view. A pointer event carries an id and two points,
 * and a gesture is a down followed by an up with the same id. Scenes run an update after addLater
 * and before they tap. The widget tests load for real, so they poll with waitUntil.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "engine_fixtures.h"
#include "game_fixtures.h"
#include "mapforge/game_interface/game_interface.h"
#include "mapforge/map/tile.h"
#include "mapforge/util/camera.h"
#include "mapforge/widgets/game_view.h"
#include "mapforge/widgets/loading_view.h"
#include "mapforge/widgets/mapforge_tiled_widget.h"
#include "spritecore/manual_ticker.h"
#include "support/wait_until.h"
#include "tiled_fixture.h"

using namespace mapforge;
using fixtures::Probe;
using spritecore::Position;

namespace {

// A game of 1000 × 600 at zoom 1 showing map (0, 0) to (1000, 600), with a boat at (100, 100, 50, 50).
struct TapScene {
  std::unique_ptr<RPGGame> game = fixtures::makeGame();
  std::shared_ptr<Probe> boat = std::make_shared<Probe>(40, Qt::blue);

  // A 1000 × 600 view centred on (500, 300) at zoom 1 makes screen and map points coincide, so the
  // boat is tapped where its map rectangle lies.
  TapScene() {
    game->resize({1000, 600});
    game->camera().position = {500, 300};
    boat->rect = QRectF(100, 100, 50, 50);
    game->addLater(boat);
    game->update(0.016);
  }
  void down(int pointer, QPointF at) { game->onPointerDown({pointer, at, at}); }
  void up(int pointer, QPointF at) { game->onPointerUp({pointer, at, at}); }
};

// The tile sits at grid cell (1, 1) with sides of size, so its far corner reaches 2 × size.
std::shared_ptr<MapWorld> oneTileMap(double size) {
  QImage image(2, 2, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::green);
  Tile::Cell cell{Position(1, 1), size, size, 0, 0, {}, {}};
  return std::make_shared<MapWorld>(
      std::vector<std::shared_ptr<Tile>>{Tile::fromSpriteMultiCollision(spritecore::Sprite::fromImage(image), cell)});
}

}  // namespace

// A tap counts only when the down and the up of one pointer both land in the same component.
// Leaving and coming back between them does not cancel it.
TEST(TapGesture, DownAndUpInsideTheSameComponentTap) {
  struct Case {
    const char* name;
    std::function<void(TapScene&)> gesture;
    int taps;
  };
  const Case cases[] = {
      {"down, off, back, up",
       [](TapScene& s) {
         s.down(1, {120, 120});
         s.game->onPointerMove({1, {600, 600}, {600, 600}});
         // (149, 149) is still inside the boat, whose right and bottom edges are at 150.
         s.up(1, {149, 149});
       },
       1},
      {"up on the water",
       [](TapScene& s) {
         s.down(1, {120, 120});
         s.up(1, {300, 300});
         s.up(1, {120, 120});  // the pointer was forgotten
       },
       0},
      {"boat moved away before the up",
       [](TapScene& s) {
         s.down(1, {120, 120});
         // The down hit the boat, but at the up the boat no longer covers (120, 120).
         s.boat->rect = QRectF(400, 400, 50, 50);
         s.up(1, {120, 120});
       },
       0},
      {"second pointer replaces the first",
       [](TapScene& s) {
         s.down(1, {120, 120});
         s.down(2, {121, 121});
         s.up(1, {120, 120});
         s.up(2, {121, 121});
       },
       1},
      {"right and bottom edges are outside",
       [](TapScene& s) {
         // Of the two gestures, one at x = 150 on the right edge and one at the corner (100, 100),
         // exactly one taps.
         s.down(1, {150, 120});
         s.up(1, {150, 120});
         s.down(2, {100, 100});
         s.up(2, {100, 100});
       },
       1},
      {"a removed boat takes no taps",
       [](TapScene& s) {
         s.boat->remove();
         s.down(1, {120, 120});
         s.up(1, {120, 120});
       },
       0},
  };
  for (const auto& c : cases) {
    TapScene scene;
    c.gesture(scene);
    EXPECT_EQ(scene.boat->taps, c.taps) << c.name;
  }
}

// At zoom 2 with the camera on (1005, 1005), the screen centre (500, 300) maps to (1005, 1005),
// which is inside both probes. Both probes fire. The one built with 30 comes first even though it
// was added second.
TEST(TapGesture, PointsAreConvertedWithTheCameraAndOverlappingObjectsAllFire) {
  std::vector<std::string> log;
  TapScene scene;
  auto under = std::make_shared<Probe>(30, Qt::red, &log, "under");
  auto over = std::make_shared<Probe>(40, Qt::red, &log, "over");
  under->rect = over->rect = QRectF(1000, 1000, 10, 10);
  scene.game->addLater(over);
  scene.game->addLater(under);
  scene.game->update(0.016);
  scene.game->camera().position = {1005, 1005};
  scene.game->camera().zoom = 2;
  // Cleared here so that only what the tap logs is compared.
  log.clear();
  scene.down(7, {500, 300});
  scene.up(7, {500, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"tap under", "tap over"}));
}

// On the 4000 × 4000 map, a down and an up at the same point make the camera glide to the centre
// (2000, 2000) at zoom 0.25. This needs recentring to be on and the zoom not already 0.25. One
// pixel of drift between down and up stops it.
TEST(TouchToPosition, ClickOnTheOpenMapGlidesBackToTheWholeMap) {
  struct Case {
    const char* name;
    double zoom;
    bool recentre;
    QPointF upAt;
    bool glides;
  };
  const Case cases[] = {
      {"zoom 1, same point", 1.0, true, {300, 300}, true},
      {"whole-map zoom", 0.25, true, {300, 300}, false},
      {"menu open", 1.0, false, {300, 300}, false},
      {"one pixel off", 1.0, true, {301, 300}, false},
  };
  for (const auto& c : cases) {
    fixtures::GameSetup setup;
    setup.map = oneTileMap(2000);  // cell (1, 1): map size 4000 × 4000
    auto game = fixtures::makeGame(setup);
    game->resize({1000, 600});
    game->camera().zoom = c.zoom;
    game->camera().recentreOnClick = c.recentre;
    game->onPointerDown({1, {300, 300}, {300, 300}});
    game->onPointerUp({1, c.upAt, c.upAt});
    // Two updates, of 0 s and then 1 s, after which a gliding camera has reached its target.
    game->update(0);
    game->update(1.0);
    if (c.glides) {
      EXPECT_EQ(game->camera().position, Position(2000, 2000)) << c.name;
      EXPECT_EQ(game->camera().zoom, 0.25) << c.name;
    } else {
      EXPECT_EQ(game->camera().zoom, c.zoom) << c.name;
    }
  }
}

// An empty map has size 0 × 0, and a click on it leaves the zoom at 1 even after two seconds.
TEST(TouchToPosition, EmptyMapKeepsTheZoom) {
  fixtures::GameSetup setup;
  setup.map = std::make_shared<MapWorld>(std::vector<std::shared_ptr<Tile>>{});
  auto game = fixtures::makeGame(setup);
  game->resize({1000, 600});
  game->onPointerDown({1, {3, 3}, {3, 3}});
  game->onPointerUp({1, {3, 3}, {3, 3}});
  game->update(0);
  game->update(2.0);
  EXPECT_EQ(game->camera().zoom, 1.0);
}

// Buttons ignore the camera at (5000, 5000) and zoom 3, so the one at screen (330, 10) is drawn at
// (360, 40). A second add replaces the first button: the list holds one, and the +10 action never
// fires.
TEST(GameInterface, ButtonsLiveInScreenCoordinatesAndReplaceEachOther) {
  fixtures::GameSetup setup;
  auto game = fixtures::makeGame(setup);
  game->resize({400, 300});
  QImage red(2, 2, QImage::Format_ARGB32_Premultiplied);
  red.fill(Qt::red);
  int taps = 0;
  const auto& hud = game->gameInterface();
  hud->add(
      std::make_shared<InterfaceComponent>([&] { taps += 10; }, Position(0, 0), spritecore::Sprite::fromImage(red)));
  hud->add(
      std::make_shared<InterfaceComponent>([&] { ++taps; }, Position(330, 10), spritecore::Sprite::fromImage(red)));
  EXPECT_EQ(hud->buttons().size(), 1u);
  game->camera().position = {5000, 5000};
  game->camera().zoom = 3;
  game->update(0.016);
  const QImage image = fixtures::renderGame(*game, {400, 300});
  EXPECT_EQ(image.pixelColor(360, 40), QColor(Qt::red));
  game->onPointerDown({1, {360, 40}, {360, 40}});
  game->onPointerUp({1, {389, 69}, {389, 69}});
  game->onPointerDown({2, {360, 40}, {360, 40}});
  game->onPointerUp({2, {390, 40}, {390, 40}});
  EXPECT_EQ(taps, 1);
}

// The loading view shows until the one-tile map is built. The game view then cross-fades in over
// 500 ms, sized to the widget, with the background colour in the corner pixel.
TEST(MapforgeTiledWidget, LoadsTheMapAndCrossFadesToIt) {
  fixtures::TiledFixture fixture;
  fixture.addTileLayer({1}, 1);
  fixture.publish();
  spritecore::ManualTicker* ticker = nullptr;
  MapforgeTiledWidget::Settings settings;
  settings.map = std::make_shared<TiledWorldMap>(QStringLiteral("maps/map.json"), fixture.files.jsonFetch(),
                                                 fixture.files.imageFetch(), QSizeF(32, 32));
  settings.background = std::make_shared<BackgroundColorGame>(QColor(0xFF00A1FF));
  settings.joystick = std::make_shared<TouchToPosition>();
  settings.gameController = std::make_shared<GameController>();
  settings.tickerFactory = spritecore::ManualTicker::factory(&ticker);
  MapforgeTiledWidget widget(settings);
  widget.resize(320, 200);
  widget.show();
  EXPECT_TRUE(widget.loading());
  ASSERT_TRUE(waitUntil([&] { return !widget.loading(); }));
  EXPECT_EQ(widget.fade().duration(), 500);
  ASSERT_NE(widget.gameView(), nullptr);
  EXPECT_EQ(widget.game()->size(), QSizeF(320, 200));
  ASSERT_TRUE(waitUntil([&] { return widget.loadingView()->isHidden(); }));
  // Advanced so the game has drawn a frame before the grab.
  ticker->advance(std::chrono::milliseconds(16));
  const QImage shot = widget.grab().toImage();
  EXPECT_EQ(shot.pixelColor(2, 2), QColor(0xFF00A1FF));

  bool tapped = false;
  struct Button : Probe {
    using Probe::Probe;
    std::function<void()> hit;
    void onTap() override { hit(); }
  };
  auto button = std::make_shared<Button>(45, Qt::red);
  button->hit = [&] { tapped = true; };
  button->rect = QRectF(-5, -5, 10, 10);
  widget.game()->addLater(button);
  // Lets the button added with addLater join the game before the click.
  ticker->advance(std::chrono::milliseconds(16));
  // The click at the widget centre hits a component spanning (-5, -5) to (5, 5), so the view's
  // centre maps to near map point (0, 0).
  QTest::mouseClick(widget.gameView(), Qt::LeftButton, {}, QPoint(160, 100));
  EXPECT_TRUE(tapped);
  widget.rebuild();
  EXPECT_EQ(widget.game()->size(), QSizeF(320, 200));
}

// A throwing buildMap is logged once with a (MapforgeTiledWidget) prefix. The widget then stays
// loading, with no game view and the loading view still visible.
TEST(MapforgeTiledWidget, ALoadErrorKeepsTheLoadingViewAndPrintsIt) {
  struct Failing : MapforgeTiledWidget {
    using MapforgeTiledWidget::MapforgeTiledWidget;
    TiledWorldData buildMap() override { throw std::runtime_error("no map today"); }
  };
  fixtures::LogCapture log;
  Failing widget(MapforgeTiledWidget::Settings{});
  widget.resize(100, 100);
  widget.show();
  ASSERT_TRUE(waitUntil([&] { return !log.lines.isEmpty(); }));
  drainCellReactions();
  EXPECT_EQ(log.lines, QStringList{QStringLiteral("(MapforgeTiledWidget) Error: no map today")});
  EXPECT_TRUE(widget.loading());
  EXPECT_EQ(widget.gameView(), nullptr);
  EXPECT_TRUE(widget.loadingView()->isVisible());
}
