// One frame of a busy map (update + render into an image), and a map load.
// The scene: a 2 × 2 map of 3008 × 2048 tiles with an animated wave tile and an
// "above" cloud, 200 decorations (12 animated), and 2 battles firing shots with
// impacts and damage texts; in its flipped variant the wave and one sea cell are
// flipped, as map designers do. Frames are 1/60 s; a 60 Hz frame has 16.7 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <map>
#include <numbers>

#include "mapforge/base/background_color_game.h"
#include "mapforge/base/game_controller.h"
#include "mapforge/base/rpg_game.h"
#include "mapforge/base/tap_gesture.h"
#include "mapforge/decoration/game_decoration.h"
#include "mapforge/enemy/enemy_extensions.h"
#include "mapforge/enemy/rotation_enemy.h"
#include "mapforge/enemy/rotation_enemy_extensions.h"
#include "mapforge/joystick/touch_to_position.h"
#include "mapforge/player/rotation_player.h"
#include "mapforge/player/rotation_player_extensions.h"
#include "mapforge/tiled/gid.h"
#include "mapforge/tiled/map_cache.h"
#include "mapforge/tiled/tiled_world_map.h"
#include "mapforge/util/camera.h"
#include "png_bytes.h"
#include "spritecore/animation.h"

namespace {

using namespace mapforge;
using spritecore::Position;

// Draws a w × h image as vertical stripes, one stripe of width cellW per colour from the left,
// crosses it with white diagonals every 64 px, and returns it as PNG bytes. For example, png(752 *
// 5, 512, five colours, 752) gives five 752-wide cells, one tile each.
QByteArray png(int w, int h, const std::vector<QColor>& cells, int cellW) {
  QImage image(w, h, QImage::Format_ARGB32);
  QPainter painter(&image);
  for (std::size_t i = 0; i < cells.size(); ++i) painter.fillRect(static_cast<int>(i) * cellW, 0, cellW, h, cells[i]);
  painter.setPen(Qt::white);
  for (int x = 0; x < w; x += 64) painter.drawLine(x, 0, x + 32, h);  // some texture
  painter.end();
  return pngBytes(image);
}

// Every resource of the scene, served from memory.
struct Resources {
  // Keyed by the exact path the fetches ask for, such as "images/bench/map.json".
  std::map<QString, QByteArray> files;

  // dir prefixes the map's own files, so a new dir gives the loader names it has not met before.
  // flipped only changes the sea layer's data.
  explicit Resources(const QString& dir, bool flipped = false) {
    // Tiled tiles of 752 × 512 drawn at 3008 × 2048 (scale 4): sea, sea, wave frames, cloud.
    files[QStringLiteral("images/") + dir + QStringLiteral("ocean.png")] =
        png(752 * 5, 512,
            {QColor(0x00, 0x70, 0xC0), QColor(0x00, 0x80, 0xD0), QColor(0x10, 0x90, 0xE0), QColor(0x20, 0xA0, 0xF0),
             QColor(255, 255, 255, 120)},
            752);
    // Five 752 × 512 tiles in one row. Local tile 2 alternates with tile 3 every 400 ms. Local
    // tile 4 is typed "above". With firstgid 1, map gid = local id + 1, so gid 3 is the wave and
    // gid 5 is the cloud.
    const nlohmann::json tileset = {
        {"name", "ocean"},
        {"image", "ocean.png"},
        {"imagewidth", 752 * 5},
        {"tilewidth", 752},
        {"tileheight", 512},
        {"tiles",
         {{{"id", 2}, {"animation", {{{"tileid", 2}, {"duration", 400}}, {{"tileid", 3}, {"duration", 400}}}}},
          {{"id", 4}, {"type", "above"}}}}};
    // 173 anchors on a grid of 20 columns: anchor_i sits at (40 + (i % 20) * 70, 40 + (i / 20) *
    // 100). For example, anchor_172 is at (880, 840).
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < 173; ++i) {
      objects.push_back({{"name", "anchor_" + std::to_string(i)},
                         {"type", ""},
                         {"x", 40 + (i % 20) * 70},
                         {"y", 40 + (i / 20) * 100}});
    }
    // Four cells at width 2 make the 2 × 2 sea. The flipped variant ORs the flip flags into the
    // wave's gid 3 and into the last sea cell's gid 1.
    const nlohmann::json sea =
        flipped ? nlohmann::json{1, 2, 3 | tiled::flippedHorizontallyFlag, 1 | tiled::flippedDiagonallyFlag}
                : nlohmann::json{1, 2, 3, 1};
    // The clouds layer holds gid 5 in its second cell only, so one cloud covers the top-right
    // cell.
    const nlohmann::json map = {
        {"tiledversion", "1.3.5"},
        {"tilewidth", 752},
        {"tileheight", 512},
        {"tilesets", {{{"firstgid", 1}, {"source", "ocean.json"}}}},
        {"layers",
         {{{"type", "tilelayer"}, {"name", "sea"}, {"width", 2}, {"data", sea}, {"visible", true}},
          {{"type", "tilelayer"}, {"name", "clouds"}, {"width", 2}, {"data", {0, 5, 0, 0}}, {"visible", true}},
          {{"type", "objectgroup"}, {"name", "anchors"}, {"visible", true}, {"objects", objects}}}}};
    // The tileset is stored under the same dir as map.json.
    files[QStringLiteral("images/") + dir + QStringLiteral("ocean.json")] = QByteArray::fromStdString(tileset.dump());
    files[QStringLiteral("images/") + dir + QStringLiteral("map.json")] = QByteArray::fromStdString(map.dump());
    // Sprite sheets in one row: the facility has 10 frames 76 px wide, the explosion 9 frames 30
    // px wide, and the ammo one frame.
    files[QStringLiteral("images/game/boat.png")] = png(60, 40, {Qt::darkRed}, 60);
    files[QStringLiteral("images/game/facility.png")] = png(76 * 10, 102, {Qt::darkYellow}, 760);
    files[QStringLiteral("images/game/explosion.png")] = png(30 * 9, 30, {Qt::yellow}, 270);
    files[QStringLiteral("images/game/ammo.png")] = png(30, 30, {Qt::black}, 30);
  }
  // Answers nullopt for a path it does not hold. image() below uses at() instead, which throws
  // std::out_of_range for a missing path. Both capture this, so the Resources must outlive
  // whatever keeps the fetches.
  spritecore::JsonFetch json() {
    return [this](const QString& path) -> std::optional<QByteArray> {
      const auto it = files.find(path);
      return it == files.end() ? std::nullopt : std::optional<QByteArray>(it->second);
    };
  }
  spritecore::ImageFetch image() {
    return [this](const QString& path) { return files.at(path); };
  }
};

// Adds nothing to its base; it only takes over its constructors.
class Pirate : public RotationEnemy {
 public:
  using RotationEnemy::RotationEnemy;
};
class Fisher : public RotationPlayer {
 public:
  using RotationPlayer::RotationPlayer;
};

// resources is declared first, so it is built before world and game take its fetches and is
// destroyed after them.
struct Scene {
  Resources resources;
  std::shared_ptr<TiledWorldMap> world;
  std::unique_ptr<RPGGame> game;
  std::vector<std::pair<std::shared_ptr<Pirate>, std::shared_ptr<Fisher>>> battles;
  QImage image;
  int frameNumber = 0;

  // Set by runFrames for view 2.
  bool gliding = false;

  Scene(int w, int h, bool zoomedIn, bool flipped = false)
      : resources(QStringLiteral("bench/"), flipped), image(w, h, QImage::Format_ARGB32_Premultiplied) {
    // Tiles are drawn at 3008 × 2048, which is four times the tileset's 752 × 512.
    world = std::make_shared<TiledWorldMap>(QStringLiteral("bench/map.json"), resources.json(), resources.image(),
                                            QSizeF(3008, 2048));
    // build() supplies the map and its components, which are handed on to the game's settings.
    TiledWorldData data = world->build();
    RPGGame::Settings settings;
    settings.background = std::make_shared<BackgroundColorGame>(QColor(0xFF00A1FF));
    settings.components = data.components;
    settings.gameController = std::make_shared<GameController>();
    settings.joystick = std::make_shared<TouchToPosition>();
    settings.map = data.map;
    game = std::make_unique<RPGGame>(std::move(settings));
    game->resize(QSizeF(w, h));
    placeObjects();
    const QSizeF mapSize = *data.map->mapSize();
    // A zoomed-in camera looks at (1500, 1000), where the battles are. Otherwise it centres on the
    // map and zooms so the map's width fills the image: 1100 / 6016 ≈ 0.18 for a 6016-wide map.
    game->camera().position = zoomedIn ? Position(1500, 1000) : Position(mapSize.width() / 2, mapSize.height() / 2);
    game->camera().zoom = zoomedIn ? 1.0 : w / mapSize.width();
    // One update with no time passing, so the first measured frame starts from the placed scene.
    game->update(0);
  }

  // Places 188 still boats and 12 animated facilities (200 decorations), then 2 battles of two
  // ships each.
  void placeObjects() {
    const auto fetch = resources.image();
    // One sprite is shared by every boat and ship.
    auto boat = std::make_shared<spritecore::Sprite>(QStringLiteral("game/boat.png"), fetch);
    for (int i = 0; i < 200 - 12; ++i) {
      // i % 173 wraps around, so boats 173–187 reuse anchors 0–14 and share their positions.
      // front() needs each anchor name to resolve to at least one anchor.
      const auto anchors = world->getObjectAnchors(QStringLiteral("anchor_%1").arg(i % 173));
      game->addLater(GameDecoration::withSprite(boat, anchors.front().position, 60, 40));
    }
    for (int i = 0; i < 12; ++i) {
      auto animation = std::make_shared<spritecore::Animation>(
          spritecore::Animation::sequenced(QStringLiteral("game/facility.png"), 10, fetch, 102, 76, 10, 0.1));
      // Facilities sit in a row at y = 3000, with x from 300 to 4700 in steps of 400.
      game->addLater(GameDecoration::withAnimation(animation, Position(300 + i * 400, 3000), 76, 102));
    }
    for (int b = 0; b < 2; ++b) {
      // Battle 0 is at (1300, 900) and battle 1 at (1600, 1020). Each fisher is 160 px right of
      // its pirate and turned to face left, towards it.
      const Position at(1300 + b * 300, 900 + b * 120);
      auto pirate = std::make_shared<Pirate>(boat, Collision(40, 60), QStringLiteral("p"), 40, at, 60);
      auto fisher =
          std::make_shared<Fisher>(boat, Collision(40, 60), QStringLiteral("f"), 40, at + Position(160, 0), 60);
      fisher->facingAngle = std::numbers::pi;
      game->addLater(pirate);
      game->addLater(fisher);
      battles.emplace_back(pirate, fisher);
    }
  }

  // Builds fresh animations on every call. The destroy callback holds this and target by
  // reference, so the Scene and the target ship must still exist when a shot ends.
  AttackRangeConfig shot(double angle, GameComponent& target) {
    const auto fetch = resources.image();
    AttackRangeConfig config;
    config.animationDestroy = std::make_shared<spritecore::Animation>(
        spritecore::Animation::sequenced(QStringLiteral("game/explosion.png"), 9, fetch, 30, 30, 9, 0.05));
    config.animationTop = std::make_shared<spritecore::Animation>(
        spritecore::Animation::sequenced(QStringLiteral("game/ammo.png"), 1, fetch, 30, 30));
    config.collision = Collision(30, 30);
    config.damage = 35;
    config.destroy = [this, &target] { showDamage(target, 35, spritecore::TextConfig(20, Qt::white)); };
    config.radAngleDirection = angle;
    return config;
  }

  // Every 20th frame (three times per simulated second), each battle fires one shot each way: the
  // pirate at angle 0 towards the fisher, the fisher at π back towards the pirate.
  void frame() {
    if (++frameNumber % 20 == 0) {
      for (auto& [pirate, fisher] : battles) {
        simpleAttackRange(*pirate, shot(0, *fisher));
        simpleAttackRange(*fisher, shot(std::numbers::pi, *pirate));
      }
    }
    if (gliding) {
      // A camera on the move: the map rebuilds its visible tiles every frame.
      game->camera().position.add(Position(frameNumber % 240 < 120 ? 4 : -4, 2 * ((frameNumber / 60) % 2) - 1));
    }
    // A fixed 1/60 s step, so each iteration advances the game by exactly one frame whatever it
    // cost.
    game->update(1.0 / 60);
    // The painter is ended when it goes out of scope, so the drawing finishes within the measured
    // iteration.
    QPainter painter(&image);
    game->render(painter);
  }
};

// range(0) and range(1) are the image size. range(2) picks the view: any nonzero value zooms in,
// and 2 also moves the camera.
void runFrames(benchmark::State& state, bool flipped) {
  Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0, flipped);
  scene.gliding = state.range(2) == 2;
  for (auto _ : state) scene.frame();
  // Read after the loop, so they describe the scene as it stands after the last frame.
  state.counters["components"] = static_cast<double>(scene.game->components().size());
  state.counters["visible_tiles"] = static_cast<double>(scene.game->map()->visibleTiles().size());
}

void BM_MapFrame(benchmark::State& state) { runFrames(state, false); }
// Arguments: width, height, view (0: whole map, 1: zoom 1, 2: zoom 1 with the camera moving).
BENCHMARK(BM_MapFrame)
    ->Args({1100, 650, 0})
    ->Args({1920, 1080, 0})
    ->Args({1100, 650, 1})
    ->Args({1920, 1080, 1})
    ->Args({1920, 1080, 2})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The same with flipped cells: a flipped tile costs a frame no more than any other.
void BM_MapFrameFlipped(benchmark::State& state) { runFrames(state, true); }
// Only the 1920 × 1080 zoomed-in view, to compare with the same arguments in BM_MapFrame.
BENCHMARK(BM_MapFrameFlipped)->Args({1920, 1080, 1})->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A tap (down and up) offered to 170 tappable map objects and the joystick.
void BM_PointerDispatch(benchmark::State& state) {
  // A decoration that also takes taps and counts them in taps.
  struct Tappable : GameDecoration, TapGesture {
    using GameDecoration::GameDecoration;
    void onTap() override { ++taps; }
    int taps = 0;
  };
  Scene scene(1100, 650, false);
  // 17 columns 600 apart and 10 rows 400 apart, from (100, 100) to (9700, 3700).
  for (int i = 0; i < 170; ++i) {
    scene.game->addLater(std::make_shared<Tappable>(Position(100 + (i % 17) * 600, 100 + (i / 17) * 400), 60, 40,
                                                    GameDecoration::Parts{}));
  }
  // Added objects come in through addLater, so this update happens before taps are dispatched to
  // them.
  scene.game->update(1.0 / 60);
  // Each iteration uses a new pointer id. The pointer rises 1 px right of where it went down.
  int pointer = 0;
  for (auto _ : state) {
    ++pointer;
    scene.game->onPointerDown({pointer, QPointF(550, 325), QPointF(550, 325)});
    scene.game->onPointerUp({pointer, QPointF(550, 325), QPointF(551, 325)});
  }
}
BENCHMARK(BM_PointerDispatch)->Unit(benchmark::kMicrosecond);

// Every iteration loads the same names from the same Resources, so only the first iteration meets
// them new.
void loadWarm(benchmark::State& state, bool flipped) {
  Resources resources(QStringLiteral("bench/"), flipped);
  for (auto _ : state) {
    TiledWorldMap world(QStringLiteral("bench/map.json"), resources.json(), resources.image(), QSizeF(3008, 2048));
    benchmark::DoNotOptimize(world.build());
  }
}

// A map load with its tileset image already decoded (the common case).
void BM_MapLoadWarm(benchmark::State& state) { loadWarm(state, false); }
BENCHMARK(BM_MapLoadWarm)->Unit(benchmark::kMillisecond);

// The same with flipped cells: each load turns a copy of every flipped tile once.
void BM_MapLoadWarmFlipped(benchmark::State& state) { loadWarm(state, true); }
BENCHMARK(BM_MapLoadWarmFlipped)->Unit(benchmark::kMillisecond);

// A first load: fetch, Base64 round trip, decode and the cache copies of a new image.
void BM_MapLoadCold(benchmark::State& state) {
  // Static, so the count goes on across repeated runs of this benchmark. Each load then asks for
  // "cold1/", "cold2/" and so on.
  static int round = 0;  // every load meets new image names, across repetitions too
  for (auto _ : state) {
    // Building the PNGs and the JSON is left out of the time.
    state.PauseTiming();
    const QString dir = QStringLiteral("cold%1/").arg(++round);
    Resources resources(dir);
    state.ResumeTiming();
    TiledWorldMap world(dir + QStringLiteral("map.json"), resources.json(), resources.image(), QSizeF(3008, 2048));
    benchmark::DoNotOptimize(world.build());
  }
}
BENCHMARK(BM_MapLoadCold)->Unit(benchmark::kMillisecond)->Iterations(10);

// 173 anchor look-ups, as the sea map places its objects.
void BM_ObjectAnchors(benchmark::State& state) {
  // The world is built once outside the loop. Only the look-ups are timed.
  Resources resources(QStringLiteral("bench/"));
  TiledWorldMap world(QStringLiteral("bench/map.json"), resources.json(), resources.image(), QSizeF(3008, 2048));
  world.build();
  for (auto _ : state) {
    for (int i = 0; i < 173; ++i) benchmark::DoNotOptimize(world.getObjectAnchors(QStringLiteral("anchor_%1").arg(i)));
  }
}
BENCHMARK(BM_ObjectAnchors)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // offscreen is the default unless the caller names a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTemporaryDir cacheDir;
  // The map cache writes into a temporary folder, which is removed when cacheDir goes out of scope
  // at the end of main.
  MapCache::setStorePath(cacheDir.filePath(QStringLiteral("map_cache.ini")));
  // BCR_BENCH_FRAME_PNG=<stem>: also writes one frame of each view, to look at.
  if (const QString stem = qEnvironmentVariable("BCR_BENCH_FRAME_PNG"); !stem.isEmpty()) {
    // 75 frames take in the shots fired at frames 20, 40 and 60. This happens before the
    // benchmarks run, and writes <stem>-whole.png and <stem>-zoom1.png.
    for (const bool zoomedIn : {false, true}) {
      Scene scene(1100, 650, zoomedIn);
      for (int i = 0; i < 75; ++i) scene.frame();
      scene.image.save(stem + (zoomedIn ? QStringLiteral("-zoom1.png") : QStringLiteral("-whole.png")));
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
