// The two world maps the game library serves, loaded as the map screens load
// them: through the map engine, with the facade's resource calls as the fetch
// functions. Every anchor the screens look up must be found where the screens
// expect it, and every picture the maps name must be served.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <map>
#include <vector>

#include "api/backend.h"
#include "helper/boat_route_lenght.h"
#include "mapforge/decoration/game_decoration.h"
#include "mapforge/map/tile.h"
#include "mapforge/tiled/tiled_world_map.h"
#include "spritecore/engine_log.h"
#include "support/stand_in_fixture.h"

using mapforge::AnchorPoint;
using mapforge::TiledWorldData;
using mapforge::TiledWorldMap;

namespace {

const QSizeF kForcedTile(3008, 2048);
const QStringList kCities{"AL", "CU", "FE", "TI"};
const QStringList kPlaces{"AL", "CU", "FE", "TI", "X", "Y"};

class WorldMaps : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    m_previousSink = spritecore::setEngineLogSink([this](const QString& line) { m_log.append(line); });
  }
  void TearDown() override {
    spritecore::setEngineLogSink(m_previousSink);
    StandInTest::TearDown();
  }

  std::unique_ptr<TiledWorldMap> load(const QString& path, TiledWorldData* data) {
    auto jsonFetch = [this](const QString& resource) -> std::optional<QByteArray> {
      const QByteArray text = Backend::backendFacade().Game.getJsonResource(resource).toLatin1();
      m_fetchedJson[resource] = text;
      return text;
    };
    auto imageFetch = [](const QString& resource) { return Backend::backendFacade().Game.getImageResource(resource); };
    auto map = std::make_unique<TiledWorldMap>(path, jsonFetch, imageFetch, kForcedTile);
    *data = map->build();
    return map;
  }

  // The one anchor of `name`; fails the test when there is none or more.
  static AnchorPoint only(const TiledWorldMap& map, const QString& name) {
    const auto anchors = map.getObjectAnchors(name);
    EXPECT_EQ(anchors.size(), 1u) << name.toStdString();
    return anchors.empty() ? AnchorPoint{} : anchors.front();
  }

  static QRectF inMap() { return {0, 0, kForcedTile.width(), kForcedTile.height()}; }

  QStringList m_log;
  std::map<QString, QByteArray> m_fetchedJson;  // every JSON text the map engine asked for

 private:
  std::function<void(const QString&)> m_previousSink;
};

// The anchor names the sea map looks up, other than the route steps.
QStringList seaPlaceAnchors() {
  QStringList names{"y"};
  for (const QString& city : kCities) {
    for (const char* suffix : {"_home", "_dock", "_mine", "_factory", "_research-centre"}) {
      names << city + QLatin1String(suffix);
    }
  }
  for (const QString& place : kPlaces) names << place + QStringLiteral("_anchor");
  return names;
}

// The route anchors the sea map looks up: steps 1..N of every route, and the
// spare steps N+1..N+3 where a fight near a route's end puts the opponent.
QStringList routeAnchors(int spare) {
  QStringList names;
  for (const BoatRoute& route : BoatRouteHelper::boatRoutes()) {
    for (int step = 1; step <= route.steps + spare; ++step) names << route.prefix + QString::number(step);
  }
  return names;
}

QString shipSprite(const QString& type, TravelDirection direction, bool reversed, bool pirate) {
  const QString pirateMark = pirate ? QStringLiteral("P-") : QString();
  if (type.isEmpty()) return QStringLiteral("game/ships/") + pirateMark + QStringLiteral("R-2.png");
  if (type.startsWith('R') || type.startsWith('L')) return QStringLiteral("game/ships/") + pirateMark + type + ".png";
  int heading = type.toInt();
  if (reversed) heading = heading + 6 > 12 ? heading - 6 : heading + 6;
  const QString side = direction == TravelDirection::LEFT ? QStringLiteral("L-") : QStringLiteral("R-");
  return QStringLiteral("game/ships/") + pirateMark + side + QString::number(heading) + ".png";
}

// Where a boat `percent` of the way along `route` is drawn, run forward or backward.
std::optional<BoatLocation> locate(const BoatRoute& route, bool backward, int percent) {
  return backward ? BoatRouteHelper::boatLocation(route.destinationPoint, route.startPoint, percent)
                  : BoatRouteHelper::boatLocation(route.startPoint, route.destinationPoint, percent);
}

double clockAngle(int heading) { return heading % 12 * 30.0; }

// The clock direction (degrees from up, clockwise) of travel from a to b.
double travelAngle(const QPointF& a, const QPointF& b) {
  const double degrees = std::atan2(b.x() - a.x(), -(b.y() - a.y())) * 180.0 / M_PI;
  return std::fmod(degrees + 360.0, 360.0);
}

double angleBetween(double a, double b) {
  const double d = std::fabs(std::fmod(a - b + 540.0, 360.0) - 180.0);
  return d;
}

QPointF point(const AnchorPoint& anchor) { return {anchor.position.x(), anchor.position.y()}; }

TEST_F(WorldMaps, TheSeaMapLoadsWithItsLayersAndNothingGoesWrong) {
  TiledWorldData data;
  const auto map = load(QStringLiteral("game/tile/ocean_map.json"), &data);
  EXPECT_TRUE(m_log.isEmpty()) << m_log.join('\n').toStdString();
  ASSERT_TRUE(data.map);
  // the sea and the waves; the hidden copy is skipped
  ASSERT_EQ(data.map->tiles().size(), 2u);
  EXPECT_TRUE(data.map->tiles()[0]->sprite());
  ASSERT_TRUE(data.map->tiles()[1]->animation());
  // the waves' layer offset, scaled
  EXPECT_EQ(data.map->tiles()[1]->rect->topLeft() - data.map->tiles()[0]->rect->topLeft(), QPointF(12, 8));
  // the clouds float above the boats, and one of them stops cannon balls
  ASSERT_EQ(data.components.size(), 1u);
  const auto clouds = std::dynamic_pointer_cast<mapforge::GameDecoration>(data.components[0]);
  ASSERT_TRUE(clouds);
  ASSERT_TRUE(clouds->containCollision());
  const mapforge::Collision& block = clouds->collisions->front();
  EXPECT_TRUE(inMap().contains(QRectF(block.offset(), QSizeF(block.width(), block.height()))));
}

TEST_F(WorldMaps, EveryPlaceOfTheSeaMapHasItsOneAnchorInsideTheMap) {
  TiledWorldData data;
  const auto map = load(QStringLiteral("game/tile/ocean_map.json"), &data);
  const QStringList names = seaPlaceAnchors();
  EXPECT_EQ(names.size(), 27);
  for (const QString& name : names) {
    const AnchorPoint anchor = only(*map, name);
    EXPECT_TRUE(inMap().contains(point(anchor))) << name.toStdString();
  }
  // a home town hangs from its corner where the plain town would be centred
  for (const QString& city : kCities) {
    const QPointF home = point(only(*map, city + "_home"));
    const QPointF dock = point(only(*map, city + "_dock"));
    EXPECT_EQ(home, dock - QPointF(72, 51)) << city.toStdString();
  }
  // the anchorages use all three kinds of boat picture
  QSet<QString> kinds;
  for (const QString& place : kPlaces) {
    const QString type = only(*map, place + "_anchor").type;
    kinds << (type.isEmpty() ? "empty" : type.front().isDigit() ? "heading" : "sprite");
  }
  EXPECT_EQ(kinds.size(), 3);
}

TEST_F(WorldMaps, TheBuildingsOfACityStandClearOfEachOther) {
  TiledWorldData data;
  const auto map = load(QStringLiteral("game/tile/ocean_map.json"), &data);
  for (const QString& city : kCities) {
    const QPointF home = point(only(*map, city + "_home"));
    const std::vector<QRectF> buildings{
        QRectF(home, QSizeF(144, 102)),
        QRectF(point(only(*map, city + "_mine")), QSizeF(116, 76)),
        QRectF(point(only(*map, city + "_factory")), QSizeF(119, 119)),
        QRectF(point(only(*map, city + "_research-centre")), QSizeF(91, 101)),
    };
    for (std::size_t i = 0; i < buildings.size(); ++i) {
      EXPECT_TRUE(inMap().contains(buildings[i])) << city.toStdString() << " " << i;
      for (std::size_t j = i + 1; j < buildings.size(); ++j) {
        EXPECT_FALSE(buildings[i].intersects(buildings[j])) << city.toStdString() << " " << i << "/" << j;
      }
    }
  }
}

TEST_F(WorldMaps, EveryRouteStepAndItsSpareStepsExistOnce) {
  TiledWorldData data;
  const auto map = load(QStringLiteral("game/tile/ocean_map.json"), &data);
  EXPECT_EQ(routeAnchors(0).size(), 146);
  EXPECT_EQ(seaPlaceAnchors().size() + routeAnchors(0).size(), 173u);
  for (const QString& name : routeAnchors(3)) {
    const AnchorPoint anchor = only(*map, name);
    EXPECT_TRUE(inMap().contains(point(anchor))) << name.toStdString();
  }
  for (const BoatRoute& route : BoatRouteHelper::boatRoutes()) {
    EXPECT_TRUE(map->getObjectAnchors(route.prefix + QString::number(route.steps + 4)).empty());
    EXPECT_TRUE(map->getObjectAnchors(route.prefix + "0").empty());
  }
}

// A boat under way moves from anchor to anchor as its journey advances, from
// its start's anchorage to its destination's, never jumping across the sea,
// and each step's heading points the way the boat goes.
TEST_F(WorldMaps, ABoatFollowsEachRouteStepByStepFacingItsWay) {
  TiledWorldData data;
  const auto map = load(QStringLiteral("game/tile/ocean_map.json"), &data);
  for (const BoatRoute& route : BoatRouteHelper::boatRoutes()) {
    SCOPED_TRACE(route.prefix.toStdString());
    const QPointF from = point(only(*map, route.startPoint + "_anchor"));
    const QPointF to = point(only(*map, route.destinationPoint + "_anchor"));
    std::vector<QPointF> path{from};
    for (int step = 1; step <= route.steps; ++step)
      path.push_back(point(only(*map, route.prefix + QString::number(step))));
    path.push_back(to);
    double longest = 0;
    double shortest = 1e9;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      const double length = QLineF(path[i], path[i + 1]).length();
      longest = std::max(longest, length);
      shortest = std::min(shortest, length);
    }
    EXPECT_LT(longest, 1.25 * shortest);  // spaced evenly
    EXPECT_LT(longest, 160.0);
    EXPECT_GT(shortest, 40.0);
    for (int step = 1; step <= route.steps; ++step) {
      const AnchorPoint anchor = only(*map, route.prefix + QString::number(step));
      bool isNumber = false;
      const int heading = anchor.type.toInt(&isNumber);
      ASSERT_TRUE(isNumber && heading >= 1 && heading <= 12) << anchor.type.toStdString();
      const double way = travelAngle(path[step - 1], path[step + 1]);
      EXPECT_LE(angleBetween(clockAngle(heading), way), 45.0) << "step " << step;
    }
    // forward and backward journeys land on the route's own steps in order
    for (const bool backward : {false, true}) {
      int previous = backward ? route.steps + 1 : 0;
      for (int percent = 0; percent <= 100; ++percent) {
        const auto location = locate(route, backward, percent);
        ASSERT_TRUE(location);
        ASSERT_EQ(map->getObjectAnchors(location->anchorName).size(), 1u) << location->anchorName.toStdString();
        const int step = location->anchorName.mid(route.prefix.size()).toInt();
        EXPECT_LE(std::abs(step - previous), 1) << percent;
        previous = step;
      }
    }
  }
}

// The replay puts the opponent three steps ahead or behind the player's boat;
// that anchor exists for every progress and both directions.
TEST_F(WorldMaps, AFightAnywhereOnARouteFindsTheOpponentsAnchor) {
  TiledWorldData data;
  const auto map = load(QStringLiteral("game/tile/ocean_map.json"), &data);
  for (const BoatRoute& route : BoatRouteHelper::boatRoutes()) {
    for (const bool backward : {false, true}) {
      for (int d = 0; d <= 100; ++d) {
        const auto location = locate(route, backward, d);
        ASSERT_TRUE(location);
        const int n = location->anchorName.mid(route.prefix.size()).toInt();
        const int m = d <= 30  ? (location->reversed ? n - 3 : n + 3)
                      : d < 70 ? n + 3
                               : (location->reversed ? n + 3 : n - 3);
        EXPECT_EQ(map->getObjectAnchors(route.prefix + QString::number(m)).size(), 1u)
            << route.prefix.toStdString() << m << " at " << d << "%";
      }
    }
  }
}

// No two spots where boats are drawn lie on top of each other.
TEST_F(WorldMaps, BoatSpotsOfDifferentRoutesAndAnchoragesKeepApart) {
  TiledWorldData data;
  const auto map = load(QStringLiteral("game/tile/ocean_map.json"), &data);
  std::vector<std::pair<QString, QPointF>> spots;
  for (const QString& place : kPlaces) spots.emplace_back(place, point(only(*map, place + "_anchor")));
  for (const BoatRoute& route : BoatRouteHelper::boatRoutes()) {
    for (int step = 1; step <= route.steps + 3; ++step) {
      spots.emplace_back(route.prefix, point(only(*map, route.prefix + QString::number(step))));
    }
  }
  for (std::size_t i = 0; i < spots.size(); ++i) {
    for (std::size_t j = i + 1; j < spots.size(); ++j) {
      if (spots[i].first == spots[j].first) continue;
      EXPECT_GE(QLineF(spots[i].second, spots[j].second).length(), 40.0)
          << spots[i].first.toStdString() << " / " << spots[j].first.toStdString();
    }
  }
}

TEST_F(WorldMaps, TheLakeMapHasItsThreeFiguresNearItsMiddle) {
  TiledWorldData data;
  const auto map = load(QStringLiteral("game/tile/lake_map.json"), &data);
  EXPECT_TRUE(m_log.isEmpty()) << m_log.join('\n').toStdString();
  ASSERT_TRUE(data.map);
  EXPECT_EQ(data.map->tiles().size(), 1u);
  EXPECT_TRUE(data.components.empty());
  const std::vector<std::pair<QString, QSizeF>> figures{
      {"fisherman", {500, 436}}, {"boat", {704, 512}}, {"motor_boat", {769, 474}}};
  for (const auto& [name, size] : figures) {
    const QRectF figure(point(only(*map, name)), size);
    EXPECT_TRUE(inMap().contains(figure)) << name.toStdString();
    EXPECT_LT(QLineF(figure.center(), inMap().center()).length(), 400.0) << name.toStdString();
  }
  EXPECT_TRUE(map->getObjectAnchors("motor-boat").empty());
}

// Every file a map names is served: its tilesets, and their pictures at the
// size the tileset declares.
TEST_F(WorldMaps, EveryTilesetAndItsPictureIsServed) {
  for (const QString& path : {QStringLiteral("game/tile/ocean_map.json"), QStringLiteral("game/tile/lake_map.json")}) {
    SCOPED_TRACE(path.toStdString());
    m_fetchedJson.clear();
    TiledWorldData data;
    load(path, &data);
    const auto mapJson = nlohmann::json::parse(m_fetchedJson.at("images/" + path).toStdString());
    for (const auto& ref : mapJson.at("tilesets")) {
      const QString source = QString::fromStdString(ref.at("source").get<std::string>());
      const QByteArray text = m_fetchedJson.at("images/game/tile/" + source);
      const auto tileset = nlohmann::json::parse(text.toStdString());
      const QString image = "images/game/tile/" + QString::fromStdString(tileset.at("image").get<std::string>());
      // (the engine fetches each picture once per process, so ask again here)
      const QImage picture = QImage::fromData(Backend::backendFacade().Game.getImageResource(image));
      ASSERT_FALSE(picture.isNull()) << image.toStdString();
      EXPECT_EQ(picture.width(), tileset.at("imagewidth").get<int>());
      EXPECT_EQ(picture.height(), tileset.at("imageheight").get<int>());
      EXPECT_EQ(picture.width() % tileset.at("tilewidth").get<int>(), 0);
    }
  }
}

// Every boat picture an anchor of the sea map can ask for is served, for both
// professions, either side and either sense of travel.
TEST_F(WorldMaps, EveryBoatPictureTheAnchorsAskForIsServed) {
  TiledWorldData data;
  const auto map = load(QStringLiteral("game/tile/ocean_map.json"), &data);
  QSet<QString> sprites;
  for (const QString& name : seaPlaceAnchors() + routeAnchors(3)) {
    if (!name.endsWith("_anchor") && !name.contains(QRegularExpression("_[0-9]+$"))) continue;
    const QString type = only(*map, name).type;
    for (const bool pirate : {false, true}) {
      for (const auto direction : {TravelDirection::LEFT, TravelDirection::RIGHT}) {
        for (const bool reversed : {false, true}) sprites << shipSprite(type, direction, reversed, pirate);
      }
    }
  }
  EXPECT_GE(sprites.size(), 40);
  for (const QString& sprite : sprites) {
    const QImage picture = QImage::fromData(Backend::backendFacade().Game.getImageResource("images/" + sprite));
    EXPECT_FALSE(picture.isNull()) << sprite.toStdString();
  }
}

}  // namespace
