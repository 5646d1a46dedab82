/*
 * A widget that shows the library's Tiled ocean through a game controller and keeps its towns,
 * facilities and boats in step with the world record. The engine's first update hook sets the map
 * up, draws the world with runnable battles started, then starts two timers: one each second
 * redraws when either dirty flag is set and steps battle activation, the other steps a battle
 * round. A redraw reloads the world, takes off the decorations with changing ids, and adds what
 * WorldRenderPlan lists at the map's anchors.
 */
#include "widgets/game/sea_map/sea_map.h"

#include <QCoreApplication>

#include "models/providers/global_state.h"
#include "helper/guard.h"
#include "mapforge/base/game_controller.h"
#include "mapforge/tiled/tiled_world_map.h"
#include "models/game/world_loop.h"
#include "models/providers/fight_log_provider.h"
#include "widgets/game/lake_map/map_resize.h"
#include "widgets/game/sea_map/battle/battle_replay.h"
#include "widgets/game/sea_map/change_proffesion.h"
#include "widgets/game/sea_map/decoration/sea_objects.h"
#include "widgets/game/sea_map/sea_map_actions.h"
#include "widgets/game/sea_map/world_render_plan.h"

namespace {

inline constexpr QRgb seaBackground = 0xFF00A1FFu;

}  // namespace

// m_battles is built last from m_controller and m_map, which are declared before it and so already
// exist; its redraw callback never starts battles.
SeaMap::SeaMap(QWidget* parent, spritecore::TickerFactory tickerFactory)
    : QWidget(parent),
      m_controller(std::make_shared<mapforge::GameController>()),
      m_map(WorldMapFrame::tiledMap(QStringLiteral("game/tile/ocean_map.json"))),
      m_hud(std::make_shared<ChangeProffesion>()),
      m_battles(std::make_unique<BattleReplay>(m_controller, m_map, this, [this] { renderWorld(); })) {
  setObjectName(QStringLiteral("seaMap"));
  SeaMapObject::mapObjectTapBusy() = false;
  // The controller reaches updateGame through this listener; the destructor clears it because the
  // shared controller is also handed to BattleReplay.
  m_controller->listener = this;
  m_worldTimer.setInterval(worldCheckInterval);
  m_battleTimer.setInterval(battleRoundInterval);
  // Both steps share the one-second tick, world check first, each in its own guarded call with its
  // own label.
  connect(&m_worldTimer, &QTimer::timeout, this, [this] {
    guarded("sea map world check", [this] { worldCheck(); });
    guarded("sea map battle activation", [this] { m_battles->activationStep(); });
  });
  connect(&m_battleTimer, &QTimer::timeout, this,
          [this] { guarded("sea map battle step", [this] { m_battles->roundStep(); }); });
  m_mapWidget = WorldMapFrame::build(m_map, seaBackground, m_hud, m_controller, std::move(tickerFactory), this);
}

SeaMap::~SeaMap() {
  SeaMapObject::mapObjectTapBusy() = false;
  m_controller->listener = nullptr;
  m_worldTimer.stop();
  m_battleTimer.stop();
  // The pause runs 200 ms later on the application object rather than on this widget, which is
  // gone by then; the lambda captures nothing from it.
  QTimer::singleShot(battlePause, QCoreApplication::instance(),
                     [] { guarded("battle pause", [] { cells().read(fightLogDataProvider).pauseAllBattles(); }); });
}

void SeaMap::updateGame() {
  guarded("sea map update", [this] { initGameMap(); });
}

void SeaMap::initGameMap() {
  if (!m_firstUpdate) return;
  m_firstUpdate = false;
  m_controller->addGameComponent(std::make_shared<MapResize>(spritecore::Position(0, 0)));
  WorldMapFrame::centreCamera(*m_controller);
  // The lighthouse goes at the first anchor named "y"; a map without one gets none.
  const auto lighthouse = m_map->getObjectAnchors(QStringLiteral("y"));
  if (!lighthouse.empty()) m_controller->addGameComponent(makeLightHouse(lighthouse.front().position));
  renderWorld(true);
  startBackendLoop();
}

void SeaMap::startBackendLoop() {
  m_worldTimer.start();
  m_battleTimer.start();
}

void SeaMap::worldCheck() {
  // The library is asked on every tick, before the local flag is read; the local flag is cleared
  // before redrawing, so a failed reload, which sets it again, makes the next tick retry.
  const bool nativeDirty = SeaMapActions::worldIsDirty();
  if (nativeDirty || cells().value(localIsDirtyProvider)) {
    cells().write(localIsDirtyProvider, false);
    renderWorld();
  }
}

bool SeaMap::decorationRendered(const QString& id) const {
  return WorldMapFrame::decorationRendered(*m_controller, id);
}

void SeaMap::removeChangingObjects() {
  // Decorations without an id, or whose id isChangingObject rejects, stay on the map across
  // redraws.
  for (const auto& decoration : m_controller->allDecorations()) {
    if (!decoration->decorationId || !WorldRenderPlan::isChangingObject(*decoration->decorationId)) continue;
    // The id is replaced with forDelete before remove(), so an id lookup made before the removal
    // takes effect no longer matches the old object.
    decoration->decorationId = WorldRenderPlan::forDelete;
    decoration->remove();
  }
}

void SeaMap::renderWorld(bool startBattles) {
  // A failure is reported only when the previous reload succeeded, so a lasting failure is shown
  // once until a reload works again.
  const Shared<WorldLoop> world = SeaMapActions::reloadWorld(!m_worldFailed);
  m_worldFailed = !world;
  if (!world) {
    // keep what is drawn and try again at the next check
    cells().write(localIsDirtyProvider, true);
    return;
  }
  // the battles that may run start first, so that the boats near them are not drawn
  if (startBattles) m_battles->startRunnable();
  drawWorld(*world);
}

void SeaMap::drawWorld(const WorldLoop& world) {
  // The changing objects go first, so the rendered ids read next hold only what stays, and the
  // plan then skips towns already drawn.
  removeChangingObjects();
  const QList<BattleData> battles = cells().value(fightLogDataProvider);
  const QSet<QString> rendered = WorldMapFrame::renderedIds(*m_controller);
  const WorldRenderPlan::Plan plan =
      WorldRenderPlan::plan(world, battles, [&rendered](const QString& id) { return rendered.contains(id); });
  for (const auto& facility : plan.facilities) renderFacility(facility);
  for (const auto& dock : plan.docks) renderDock(dock);
  for (const auto& boat : plan.boats) renderBoat(boat);
}

void SeaMap::renderFacility(const WorldRenderPlan::FacilitySpot& facility) {
  const auto anchors = m_map->getObjectAnchors(facility.id);
  // A facility whose id names no anchor on the map is not drawn; otherwise the first anchor of
  // that name is used.
  if (anchors.empty()) return;
  const spritecore::Position& at = anchors.front().position;
  switch (facility.type) {
    case Type::MINE: {
      const QString picture = FacilityObject::minePicture(facility.id);
      // A mine id with no known sheet gives an empty picture and no mine.
      if (!picture.isEmpty()) {
        m_controller->addGameComponent(FacilityObject::mine(at, picture, facility.id, facility.cityCode));
      }
      break;
    }
    case Type::FACTORY:
      m_controller->addGameComponent(FacilityObject::factory(at, facility.id, facility.cityCode, facility.working));
      break;
    case Type::RESEARCH_CENTRE:
      m_controller->addGameComponent(FacilityObject::research(at, facility.id, facility.cityCode));
      break;
  }
}

void SeaMap::renderDock(const WorldRenderPlan::DockSpot& dock) {
  const auto anchors = m_map->getObjectAnchors(dock.id);
  if (anchors.empty()) return;
  m_controller->addGameComponent(
      std::make_shared<City>(anchors.front().position, dock.id, dock.isHomeCity, dock.isAlFe, dock.code, dock.label));
}

void SeaMap::renderBoat(const WorldRenderPlan::BoatSpot& boat) {
  const auto anchors = m_map->getObjectAnchors(boat.location.anchorName);
  if (anchors.empty()) return;
  const mapforge::AnchorPoint& anchor = anchors.front();
  const QString sprite = WorldRenderPlan::boatSpritePath(anchor.type, boat.location, boat.isPirate);
  const QSize size = SeaMapActions::boatImageSize(sprite);
  Boat::Spec spec;
  spec.groupKey = boat.groupKey;
  spec.boatCount = boat.boatCount;
  spec.height = size.height();
  spec.width = size.width();
  spec.code = boat.code;
  // The sprite is centred on the anchor: a 60 × 40 picture at (300, 200) gets its top-left corner
  // at (270, 180).
  spec.initPosition = spritecore::Position(anchor.position.x() - spec.width / 2, anchor.position.y() - spec.height / 2);
  spec.isAnchored = boat.isAnchored;
  spec.hasSeveral = boat.hasSeveral();
  spec.label = boat.label;
  spec.id = boat.location.anchorName;
  spec.sprite = sprite;
  spec.isPirate = boat.isPirate;
  m_controller->addGameComponent(std::make_shared<Boat>(spec));
}
