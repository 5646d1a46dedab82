#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

#include "mapforge/base/game_listener.h"
#include "models/providers/map_state_cells.h"
#include "spritecore/ticker.h"

namespace mapforge {
class GameController;
class MapforgeTiledWidget;
class TiledWorldMap;
}  // namespace mapforge
namespace WorldRenderPlan {
struct BoatSpot;
struct DockSpot;
struct FacilitySpot;
}  // namespace WorldRenderPlan

class BattleReplay;
class ChangeProffesion;
struct WorldLoop;

// The sea map (the home page while the ecosystem is the sea): the library's
// Tiled ocean with the lighthouse, the four towns with their facilities and
// the player's boats at their anchorages or route steps. Once a second it asks
// whether the world changed (or `localIsDirtyProvider` asks for it) and then
// draws the boats and facilities again from a fresh world record. The
// battles of the queue are replayed on it (`BattleReplay`).
class SeaMap : public QWidget, public mapforge::GameListener {
  Q_OBJECT

 public:
  static constexpr std::chrono::seconds worldCheckInterval{1};
  static constexpr std::chrono::seconds battleRoundInterval{3};
  static constexpr std::chrono::milliseconds battlePause{200};

  // `tickerFactory` drives the game's frames (the real frame timer when empty).
  explicit SeaMap(QWidget* parent = nullptr, spritecore::TickerFactory tickerFactory = {});
  ~SeaMap() override;

  // The engine's 200 ms hook: the first call sets the map up and starts the timers.
  void updateGame() override;
  void changeCountLiveEnemies(int) override {}
  // The check of each second: a dirty world (the library's or the local flag) is drawn again.
  void worldCheck();
  // Removes the boats and facilities and draws them as `world` has them.
  void drawWorld(const WorldLoop& world);

  mapforge::MapforgeTiledWidget* mapWidget() const { return m_mapWidget; }
  mapforge::GameController& controller() const { return *m_controller; }
  const QTimer& worldTimer() const { return m_worldTimer; }
  const QTimer& battleTimer() const { return m_battleTimer; }
  BattleReplay& battles() const { return *m_battles; }

 private:
  void initGameMap();
  void startBackendLoop();
  // Reloads the world and draws it; `startBattles` (at the set-up) starts
  // the battles that may run in between.
  void renderWorld(bool startBattles = false);
  void removeChangingObjects();
  bool decorationRendered(const QString& id) const;
  void renderFacility(const WorldRenderPlan::FacilitySpot& facility);
  void renderDock(const WorldRenderPlan::DockSpot& dock);
  void renderBoat(const WorldRenderPlan::BoatSpot& boat);

  std::shared_ptr<mapforge::GameController> m_controller;
  std::shared_ptr<mapforge::TiledWorldMap> m_map;
  std::shared_ptr<ChangeProffesion> m_hud;
  std::unique_ptr<BattleReplay> m_battles;
  bool m_firstUpdate = true;
  bool m_worldFailed = false;  // the last reload failed (reported once until one succeeds)
  QTimer m_worldTimer;
  QTimer m_battleTimer;
  mapforge::MapforgeTiledWidget* m_mapWidget = nullptr;
};
