// The sea and lake maps over the stand-in's own scenarios: the sea map of the
// "sea-branches" player (fisherman and pirate), every town, facility and boat
// the library's world holds, painted where they stand, a journey that moves on
// as the library's clock runs; and the lake map's one figure per scenario.
#include <gtest/gtest.h>

#include <QHash>
#include <QImage>

#include <nlohmann/json.hpp>

#include "helper/boat_route_lenght.h"
#include "mapforge/tiled/tiled_world_map.h"
#include "models/game/world_loop.h"
#include "models/providers/map_state_cells.h"
#include "models/providers/world_loop_provider.h"
#include "widgets/game/lake_map/lake_map.h"
#include "widgets/game/lake_map/map_resize.h"
#include "widgets/game/sea_map/decoration/sea_objects.h"
#include "widgets/game/sea_map/sea_map.h"
#include "widgets/game/sea_map/world_render_plan.h"
#include "world_maps/map_screen.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

class SeaBranchesMap : public MapScreen<SeaMap>, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    MapScreen<SeaMap>::SetUp();
    playScenario(GetParam());
  }
  bool pirate() const { return QString::fromLatin1(GetParam()).endsWith(QLatin1String("pirate")); }

  // The boats drawn, by the code of the first boat at each spot.
  QHash<QString, std::shared_ptr<Boat>> boats() const {
    QHash<QString, std::shared_ptr<Boat>> out;
    for (const auto& boat : all<Boat>()) out.insert(boat->code(), boat);
    return out;
  }
  // The world the map drew, as the library sent it.
  static const Vechicle* vehicle(const QString& code) {
    const Shared<WorldLoop>& world = globalStateContainer().value(worldLoopProvider);
    if (!world || !world->vechicles) return nullptr;
    for (const Vechicle& boat : *world->vechicles) {
      if (boat.base && boat.base->code == code) return &boat;
    }
    return nullptr;
  }
  // The whole map in the window, as drawn now: the game takes in what was
  // added or removed but no time passes, so the waves and every animation
  // stay on their frame from one picture to the next.
  QImage wholeMap() {
    mapforge::Camera& camera = m_screen->controller().gameRef->camera();
    const QSizeF map = *m_screen->controller().gameRef->map()->mapSize();
    camera.position = spritecore::Position(map.width() / 2, map.height() / 2);
    camera.zoom = std::min(1100 / map.width(), 650 / map.height());
    for (int i = 0; i < 2; ++i) m_ticker->advance(0ms);
    return m_screen->mapWidget()->gameView()->grab().toImage();
  }
  // Where `object` lies in `wholeMap()`'s picture.
  QRect onScreen(const mapforge::GameDecoration& object) const {
    const mapforge::Camera& camera = m_screen->controller().gameRef->camera();
    const QRectF area = *object.rect;
    const QPointF topLeft((area.left() - camera.position.x()) * camera.zoom + 550,
                          (area.top() - camera.position.y()) * camera.zoom + 325);
    return QRectF(topLeft, area.size() * camera.zoom).toAlignedRect();
  }
};

// Where the library's world puts `boat`: its anchorage or its route step.
std::optional<BoatLocation> spotOf(const Vechicle& boat) {
  if (boat.isAnchored.value_or(false)) {
    return BoatLocation{boat.anchoredAt.value_or(QString()) + QStringLiteral("_anchor"), TravelDirection::LEFT, false};
  }
  if (!boat.route) return std::nullopt;
  return BoatRouteHelper::boatLocation(boat.route->startPoint.value_or(QString()),
                                       boat.route->destinationPoint.value_or(QString()),
                                       static_cast<int>(boat.route->distanceDone.value_or(0)));
}

}  // namespace

TEST_P(SeaBranchesMap, EveryTownFacilityAndBoatOfTheWorldStandsAtItsSpot) {
  open();
  frames(100ms);
  // FE has no facility; TI's "shipyard" is no kind the map knows; V20's route
  // joins no two places of the map; V16 and V17 share a step
  const QStringList expected{"AL_anchor",
                             "AL_factory",
                             "AL_home",
                             "AL_mine",
                             "AL_research-centre",
                             "CU_anchor",
                             "CU_dock",
                             "CU_factory",
                             "CU_mine",
                             "FE_anchor",
                             "FE_dock",
                             "TI_dock",
                             "TI_research-centre",
                             "X_anchor",
                             "ac_7",
                             "ax_8",
                             "cf_5",
                             "fy_11",
                             "tx_19",
                             "ty_8",
                             "y"};
  EXPECT_EQ(ids(), expected);

  // the home town hangs from its anchor at its large size, the others are plain
  QHash<QString, int> townWidths;
  for (const auto& town : all<City>()) townWidths.insert(town->code(), static_cast<int>(town->width()));
  EXPECT_EQ(townWidths, (QHash<QString, int>{{"AL", 144}, {"CU", 79}, {"FE", 89}, {"TI", 79}}));

  // a working factory and the mines turn; an idle factory and the research centres stand still
  QHash<QString, bool> turning;
  for (const auto& facility : all<FacilityObject>())
    turning.insert(*facility->decorationId, facility->animation != nullptr);
  EXPECT_EQ(turning, (QHash<QString, bool>{{"AL_mine", true},
                                           {"AL_factory", true},
                                           {"AL_research-centre", false},
                                           {"CU_factory", false},
                                           {"CU_mine", true},
                                           {"TI_research-centre", false}}));

  // one boat per spot, counted, named after the first boat there
  const auto drawn = boats();
  const QHash<QString, std::pair<QString, int>> spots{
      {"V1", {"AL_anchor", 3}}, {"V4", {"X_anchor", 12}},  {"V16", {"ac_7", 2}},      {"V18", {"ax_8", 1}},
      {"V19", {"tx_19", 1}},    {"V21", {"CU_anchor", 1}}, {"V22", {"FE_anchor", 1}}, {"V23", {"fy_11", 1}},
      {"V24", {"ty_8", 1}},     {"V25", {"cf_5", 1}}};
  ASSERT_EQ(drawn.size(), spots.size());
  // each faces its way along its route, on its side of the fight
  const auto map = WorldMapFrame::tiledMap(QStringLiteral("game/tile/ocean_map.json"));
  map->build();
  for (auto spot = spots.cbegin(); spot != spots.cend(); ++spot) {
    SCOPED_TRACE(spot.key().toStdString());
    const auto boat = drawn.value(spot.key());
    ASSERT_TRUE(boat);
    EXPECT_EQ(*boat->decorationId, spot.value().first);
    EXPECT_EQ(boat->boatCount(), spot.value().second);
    EXPECT_EQ(boat->isPirate(), pirate());
    const Vechicle* record = vehicle(spot.key());
    ASSERT_TRUE(record);
    EXPECT_EQ(boat->label(), record->base->label.value_or(QString()));
    const auto location = spotOf(*record);
    ASSERT_TRUE(location);
    EXPECT_EQ(location->anchorName, spot.value().first);
    const auto anchors = map->getObjectAnchors(location->anchorName);
    ASSERT_EQ(anchors.size(), 1u);
    EXPECT_EQ(boat->spritePath(), WorldRenderPlan::boatSpritePath(anchors.front().type, *location, pirate()));
    EXPECT_TRUE(boat->spritePath().startsWith(pirate() ? "game/ships/P-" : "game/ships/"));
    EXPECT_EQ(boat->spritePath().contains("/P-"), pirate());
  }
  // the two journeys away from X face away from each other's mirror: X → AL
  // runs the ax route backwards, so its picture is the step's heading turned round
  const auto heron = map->getObjectAnchors(QStringLiteral("ax_8")).front();
  EXPECT_TRUE(drawn.value("V18")->spritePath().endsWith(
      QStringLiteral("L-%1.png").arg(heron.type.toInt() > 6 ? heron.type.toInt() - 6 : heron.type.toInt() + 6)));
}

TEST_P(SeaBranchesMap, EveryTownFacilityAndBoatIsPaintedOnTheSea) {
  open();
  frames(100ms);
  const QImage drawn = wholeMap();
  std::vector<std::shared_ptr<SeaMapObject>> objects;
  for (const auto& object : all<SeaMapObject>()) objects.push_back(object);
  ASSERT_EQ(objects.size(), 4u + 6u + 10u);
  for (const auto& object : objects) object->remove();
  const QImage bare = wholeMap();
  for (const auto& object : objects) {
    const QRect area = onScreen(*object) & drawn.rect();
    ASSERT_FALSE(area.isEmpty()) << object->decorationId->toStdString();
    EXPECT_NE(drawn.copy(area), bare.copy(area)) << object->decorationId->toStdString();
  }
}

TEST_P(SeaBranchesMap, ABoatUnderWayMovesOnAsTheLibrarysClockRuns) {
  open();
  frames(100ms);
  const QImage before = wholeMap();
  const auto tern = boats().value("V16");
  ASSERT_TRUE(tern);
  ASSERT_EQ(*tern->decorationId, "ac_7");
  const QRect was = onScreen(*tern);
  const auto home = std::dynamic_pointer_cast<City>(all<City>().front());

  // a minute later the boats have sailed on; the world check draws them anew
  control({{"cmd", "clock"}, {"advance", 60}});
  control({{"cmd", "dirty"}});
  m_screen->worldCheck();
  const QImage after = wholeMap();
  const auto moved = boats().value("V16");
  ASSERT_TRUE(moved);
  const auto location = spotOf(*vehicle("V16"));
  ASSERT_TRUE(location);
  EXPECT_EQ(*moved->decorationId, location->anchorName);
  EXPECT_EQ(moved->boatCount(), 2);
  const auto step = WorldRenderPlan::splitAnchorName(location->anchorName);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->first, "ac");
  EXPECT_GT(step->second, 7);
  EXPECT_FALSE(ids().contains("ac_7"));
  // the old step is sea again, the new one carries the boat, the towns stay as they were
  const QRect now = onScreen(*moved);
  EXPECT_NE(before.copy(was), after.copy(was));
  EXPECT_NE(before.copy(now), after.copy(now));
  const QRect town = onScreen(*home);
  EXPECT_EQ(before.copy(town), after.copy(town));
  // the boats held by their fights stay where they were
  EXPECT_EQ(*boats().value("V24")->decorationId, "ty_8");
}

INSTANTIATE_TEST_SUITE_P(Professions, SeaBranchesMap, ::testing::Values("sea-branches", "sea-branches-pirate"));

namespace {

struct LakeFigure {
  const char* scenario;  // none: a new player with nothing to sail
  const char* id;
  int width;
  int height;
};

class LakeFigures : public MapScreen<LakeMap>, public ::testing::WithParamInterface<LakeFigure> {};

}  // namespace

TEST_P(LakeFigures, ThePlayerStandsOrSailsOnTheLakeAsTheirItemsSay) {
  playScenario(GetParam().scenario);
  open();
  EXPECT_EQ(ids(), QStringList{QString::fromLatin1(GetParam().id)});
  const auto figures = all<mapforge::GameDecoration>();
  std::shared_ptr<mapforge::GameDecoration> figure;
  for (const auto& decoration : figures) {
    if (decoration->decorationId == QString::fromLatin1(GetParam().id)) figure = decoration;
  }
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->width(), GetParam().width);
  EXPECT_EQ(figure->height(), GetParam().height);
  // painted: the lake around the figure's middle differs without it
  const QPointF centre = figure->rect->center();
  mapforge::Camera& camera = m_screen->controller().gameRef->camera();
  camera.position = spritecore::Position(centre.x(), centre.y());
  camera.zoom = 1;
  m_ticker->advance(0ms);
  const QImage with = m_screen->mapWidget()->gameView()->grab().toImage();
  figure->remove();
  m_ticker->advance(0ms);
  const QImage without = m_screen->mapWidget()->gameView()->grab().toImage();
  const QRect middle(550 - 100, 325 - 100, 200, 200);
  EXPECT_NE(with.copy(middle), without.copy(middle));
}

INSTANTIATE_TEST_SUITE_P(Scenarios, LakeFigures,
                         ::testing::Values(LakeFigure{nullptr, "fisherman", 500, 436},
                                           LakeFigure{"rowing-boat", "boat", 704, 512},
                                           LakeFigure{"motor-boat", "motor_boat", 769, 474}),
                         [](const auto& info) { return std::string(info.param.id); });
