#pragma once

#include <QWidget>

#include <memory>

#include "mapforge/base/game_listener.h"
#include "spritecore/ticker.h"

namespace mapforge {
class GameController;
class MapforgeTiledWidget;
class TiledWorldMap;
}  // namespace mapforge

// The lake map (the home page while the ecosystem is the lake): the library's
// Tiled lake with one animated figure, the fisherman on foot, in a rowing
// boat or in a motor boat, chosen once by what the player owns. No taps, no
// HUD, no timers.
class LakeMap : public QWidget, public mapforge::GameListener {
  Q_OBJECT

 public:
  // `tickerFactory` drives the game's frames (the real frame timer when empty).
  explicit LakeMap(QWidget* parent = nullptr, spritecore::TickerFactory tickerFactory = {});
  ~LakeMap() override;

  // The engine's 200 ms hook: the first call fits the camera and places the figure.
  void updateGame() override;
  void changeCountLiveEnemies(int) override {}

  mapforge::MapforgeTiledWidget* mapWidget() const { return m_mapWidget; }
  mapforge::GameController& controller() const { return *m_controller; }

 private:
  void initGameMap();
  void renderWorld();

  std::shared_ptr<mapforge::GameController> m_controller;
  std::shared_ptr<mapforge::TiledWorldMap> m_map;
  bool m_firstUpdate = true;
  mapforge::MapforgeTiledWidget* m_mapWidget = nullptr;
};
