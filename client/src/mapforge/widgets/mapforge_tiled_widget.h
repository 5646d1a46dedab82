#pragma once

#include <QColor>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

#include "mapforge/tiled/tiled_world_data.h"
#include "spritecore/ticker.h"

namespace mapforge {

class BackgroundColorGame;
class GameController;
class GameInterface;
class GameView;
class LoadingView;
class RPGGame;
class TiledWorldMap;
class TouchToPosition;

// Shows one map: loads it (the event loop turns once first, so the loading view
// paints), builds the game, waits one more turn and cross-fades from the loading
// view to the game in 500 ms. A failure prints "(MapforgeTiledWidget) Error: …"
// and leaves the loading view for good.
class MapforgeTiledWidget : public QWidget {
  Q_OBJECT

 public:
  struct Settings {
    std::shared_ptr<TiledWorldMap> map;
    std::shared_ptr<TouchToPosition> joystick;
    std::shared_ptr<GameInterface> gameInterface;
    std::shared_ptr<BackgroundColorGame> background;
    std::shared_ptr<GameController> gameController;
    std::optional<QColor> collisionColor;
    spritecore::TickerFactory tickerFactory;  // the real frame timer when empty
  };

  static constexpr std::chrono::milliseconds fadeDuration{500};

  explicit MapforgeTiledWidget(Settings settings, QWidget* parent = nullptr);
  ~MapforgeTiledWidget() override;

  bool loading() const { return m_loading; }
  const std::shared_ptr<RPGGame>& game() const { return m_game; }
  GameView* gameView() const { return m_gameView; }
  LoadingView* loadingView() const { return m_loadingView; }
  QVariantAnimation& fade() { return m_fade; }
  // A rebuild of the screen element: the game carries on under a new render host.
  void rebuild();

 protected:
  // Builds the map; the screen element's only step that reads resources.
  virtual TiledWorldData buildMap();
  void resizeEvent(QResizeEvent* event) override;

 private:
  void loadGame();
  void showGame();

  Settings m_settings;
  bool m_loading = true;
  std::shared_ptr<RPGGame> m_game;
  QPointer<GameView> m_gameView;
  LoadingView* m_loadingView;
  QVariantAnimation m_fade;
};

}  // namespace mapforge
