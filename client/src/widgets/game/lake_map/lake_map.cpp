/*
 * Shows the lake as a Tiled world map holding a single animated figure. The constructor builds the
 * controller, loads the map and wraps it in the map widget. The engine's periodic `updateGame`
 * call then, once only, adds the MapResize decoration, centres the camera and places the figure
 * picked by `LakeMapActions::ownedFigure` at its anchor.
 */
#include "widgets/game/lake_map/lake_map.h"

#include "helper/guard.h"
#include "mapforge/base/game_controller.h"
#include "mapforge/tiled/tiled_world_map.h"
#include "spritecore/animation.h"
#include "widgets/game/lake_map/lake_map_actions.h"
#include "widgets/game/lake_map/map_resize.h"

namespace {

inline constexpr QRgb lakeBackground = 0xFF52EBEDu;

// One figure of the lake: its decoration id (also its anchor name) and sheet.
struct LakeFigureSheet {
  const char* id;
  const char* sheet;
  int frames;
  double width;
  double height;
};

// Anything other than the two boats, an out-of-range value included, falls through to the
// fisherman entry after the switch.
LakeFigureSheet sheetOf(LakeMapActions::LakeFigure figure) {
  switch (figure) {
    case LakeMapActions::LakeFigure::MotorBoat:
      return {"motor_boat", "game/ribic-na-motornom-sprite.png", 5, 769, 474};
    case LakeMapActions::LakeFigure::Boat:
      return {"boat", "game/ribic-na-camcu-sprite.png", 5, 704, 512};
    case LakeMapActions::LakeFigure::Fisherman:
      break;
  }
  return {"fisherman", "game/ribic-sprite.png", 5, 500, 436};
}

inline constexpr double figureStepTime = 0.3;

}  // namespace

LakeMap::LakeMap(QWidget* parent, spritecore::TickerFactory tickerFactory)
    : QWidget(parent),
      m_controller(std::make_shared<mapforge::GameController>()),
      m_map(WorldMapFrame::tiledMap(QStringLiteral("game/tile/lake_map.json"))) {
  setObjectName(QStringLiteral("lakeMap"));
  m_controller->listener = this;
  m_mapWidget = WorldMapFrame::build(m_map, lakeBackground, nullptr, m_controller, std::move(tickerFactory), this);
}

// Clearing the listener keeps the shared controller from calling back into a LakeMap that is being
// destroyed.
LakeMap::~LakeMap() { m_controller->listener = nullptr; }

void LakeMap::updateGame() {
  guarded("lake map update", [this] { initGameMap(); });
}

void LakeMap::initGameMap() {
  if (!m_firstUpdate) return;
  // The flag drops before the work, so a later update never repeats it, even when centring or
  // placing the figure found nothing to do.
  m_firstUpdate = false;
  m_controller->addGameComponent(std::make_shared<MapResize>(spritecore::Position(0, 0)));
  WorldMapFrame::centreCamera(*m_controller);
  renderWorld();
}

void LakeMap::renderWorld() {
  const LakeFigureSheet figure = sheetOf(LakeMapActions::ownedFigure());
  const QString id = QLatin1String(figure.id);
  // Returns early when a decoration with this id already exists or the map has no anchor of that
  // name; only the first anchor is used.
  if (WorldMapFrame::decorationRendered(*m_controller, id)) return;
  const auto anchors = m_map->getObjectAnchors(id);
  if (anchors.empty()) return;
  auto animation = std::make_shared<spritecore::Animation>(
      spritecore::Animation::sequenced(QLatin1String(figure.sheet), figure.frames, WorldMapFrame::imageFetch(),
                                       figure.height, figure.width, 0, figureStepTime));
  m_controller->addGameComponent(mapforge::GameDecoration::withAnimation(std::move(animation), anchors.front().position,
                                                                         figure.width, figure.height, id));
}
