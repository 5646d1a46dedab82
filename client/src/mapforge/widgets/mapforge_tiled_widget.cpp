/*
 * Keeps a loading view over the whole widget and builds an RPG game from the map's data on an
 * early event-loop turn. On a later turn it creates the game view under the loading view and fades
 * the loading view's opacity from 1 to 0, hiding it when the fade ends. Both steps go through
 * runGuarded; showGame is scheduled only when the build reports success. The view is held through
 * a QPointer, so it reads null once the view is destroyed.
 */
#include "mapforge/widgets/mapforge_tiled_widget.h"

#include <QTimer>

#include "mapforge/base/background_color_game.h"
#include "mapforge/base/rpg_game.h"
#include "mapforge/game_interface/game_interface.h"
#include "mapforge/joystick/touch_to_position.h"
#include "mapforge/tiled/tiled_world_map.h"
#include "mapforge/widgets/game_view.h"
#include "mapforge/widgets/loading_view.h"
#include "spritecore/engine_log.h"

namespace mapforge {

MapforgeTiledWidget::MapforgeTiledWidget(Settings settings, QWidget* parent)
    : QWidget(parent), m_settings(std::move(settings)), m_loadingView(new LoadingView(this)) {
  setObjectName(QStringLiteral("mapforgeTiledWidget"));
  m_loadingView->setGeometry(rect());
  m_fade.setDuration(static_cast<int>(fadeDuration.count()));
  m_fade.setStartValue(1.0);
  m_fade.setEndValue(0.0);
  connect(&m_fade, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { m_loadingView->setOpacity(value.toDouble()); });
  connect(&m_fade, &QVariantAnimation::finished, m_loadingView, &QWidget::hide);
  // Deferred to the next event-loop turn, so the loading view gets painted before the build runs.
  QTimer::singleShot(0, this, [this] { loadGame(); });
}

MapforgeTiledWidget::~MapforgeTiledWidget() {
  m_fade.stop();
  // Otherwise this child would be deleted only by the QWidget base destructor, after m_game and
  // the other members are already gone.
  delete m_gameView;  // the host goes before the game it draws
}

TiledWorldData MapforgeTiledWidget::buildMap() {
  // With no map set, the default-made data is used.
  if (!m_settings.map) return {};
  return m_settings.map->build();
}

void MapforgeTiledWidget::loadGame() {
  const bool built = spritecore::runGuarded("(MapforgeTiledWidget)", [this] {
    TiledWorldData data = buildMap();
    RPGGame::Settings settings;
    settings.background = m_settings.background;
    // When no colour is given, RPGGame::Settings keeps its own default.
    if (m_settings.collisionColor) settings.collisionColor = *m_settings.collisionColor;
    settings.components = std::move(data.components);
    settings.gameController = m_settings.gameController;
    settings.gameInterface = m_settings.gameInterface;
    settings.joystick = m_settings.joystick;
    settings.map = std::move(data.map);
    m_game = std::make_shared<RPGGame>(std::move(settings));
  });
  // Nothing is scheduled after a failed build, so the loading view stays on screen.
  if (built) QTimer::singleShot(0, this, [this] { showGame(); });
}

void MapforgeTiledWidget::showGame() {
  spritecore::runGuarded("(MapforgeTiledWidget)", [this] {
    m_gameView = CustomWidgetBuilder::build(m_game, m_settings.tickerFactory, this);
    m_gameView->setGeometry(rect());
    m_gameView->show();
    // A new child widget is stacked on top, so the view is lowered beneath the loading view, which
    // then fades away to reveal it.
    m_gameView->stackUnder(m_loadingView);
    m_loading = false;
    // The fading overlay stops taking the mouse, so clicks reach the game view from the start of
    // the fade.
    m_loadingView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_fade.start();
  });
}

void MapforgeTiledWidget::rebuild() {
  // Before showGame has run there is no view, and the call does nothing.
  if (m_gameView) m_gameView->rebuild();
}

void MapforgeTiledWidget::resizeEvent(QResizeEvent*) {
  m_loadingView->setGeometry(rect());
  if (m_gameView) m_gameView->setGeometry(rect());
}

}  // namespace mapforge
