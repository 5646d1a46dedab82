#pragma once

#include <QColor>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "mapforge/base/base_game_pointer_detector.h"
#include "mapforge/base/interval_tick.h"

namespace mapforge {

class BackgroundColorGame;
class ColorFilterComponent;
class Enemy;
class GameComponent;
class GameController;
class GameDecoration;
class GameInterface;
class LightingComponent;
class MapWorld;
class Player;
class TouchToPosition;
class ValueGeneratorComponent;

// The running game behind a map screen. Construction order: colour filter,
// camera (map-area mode), background, map, the given components (the map's
// "above" decorations), lighting, interface (an empty one when none is
// given), joystick, then the 200 ms listener tick. Nothing is resized until
// the host's first layout.
class RPGGame : public BaseGamePointerDetector {
 public:
  struct Settings {
    std::shared_ptr<BackgroundColorGame> background;
    QColor collisionColor = QColor(0xB2, 0xFF, 0x59, 0x80);  // light-green accent, half opaque
    std::vector<std::shared_ptr<GameComponent>> components;
    QColor constructionColor = QColor(0x00, 0xBC, 0xD4, 0x80);  // cyan, half opaque
    std::shared_ptr<GameController> gameController;
    std::shared_ptr<GameInterface> gameInterface;
    std::shared_ptr<TouchToPosition> joystick;
    std::shared_ptr<MapWorld> map;
  };

  static constexpr int listenerInterval = 200;

  explicit RPGGame(Settings settings);
  ~RPGGame() override;

  // The 200 ms tick first, then the component set's update.
  void update(double dt) override;
  // Resizes every component, then refreshes the views and tells the listener.
  void resize(const QSizeF& size) override;

  const std::shared_ptr<MapWorld>& map() const { return m_map; }
  const std::shared_ptr<GameInterface>& gameInterface() const { return m_interface; }
  const std::shared_ptr<TouchToPosition>& joystick() const { return m_joystick; }
  const std::shared_ptr<GameController>& gameController() const { return m_gameController; }
  QColor collisionColor() const { return m_collisionColor; }
  QColor constructionColor() const { return m_constructionColor; }

  // Makes an animated value (Camera) that joins at the next update.
  std::shared_ptr<ValueGeneratorComponent> getValueGenerator(std::chrono::microseconds duration,
                                                             std::function<void(double)> onChange,
                                                             std::function<void()> onFinish);

  // The live views: each call filters the current set, in set order. All are
  // empty until the first resize.
  std::vector<std::shared_ptr<GameComponent>> visibleComponents() const;
  std::vector<std::shared_ptr<GameDecoration>> allDecorations() const;
  std::vector<std::shared_ptr<GameDecoration>> visibleDecorations() const;
  std::vector<std::shared_ptr<Enemy>> enemies() const;
  std::vector<std::shared_ptr<Player>> players() const;
  std::vector<std::shared_ptr<Enemy>> livingEnemies() const;
  std::vector<std::shared_ptr<Enemy>> visibleEnemies() const;
  std::vector<std::shared_ptr<GameComponent>> visibleSensors() const;
  // The visible players and enemies.
  std::vector<std::shared_ptr<GameComponent>> attackables() const;

 private:
  void updateTempList();

  std::shared_ptr<MapWorld> m_map;
  std::shared_ptr<GameInterface> m_interface;
  std::shared_ptr<TouchToPosition> m_joystick;
  std::shared_ptr<BackgroundColorGame> m_background;
  std::shared_ptr<GameController> m_gameController;
  std::shared_ptr<ColorFilterComponent> m_colorFilter;
  std::shared_ptr<LightingComponent> m_lighting;
  QColor m_collisionColor;
  QColor m_constructionColor;
  IntervalTick m_listenerTick;
  bool m_viewsBuilt = false;
};

}  // namespace mapforge
