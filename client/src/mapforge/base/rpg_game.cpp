/*
 * Builds the RPG game from its settings and adds the fixed components in a set order. It also runs
 * a tick that refreshes the controller every `listenerInterval`. Until the first tick or resize
 * sets `m_viewsBuilt`, every view returns an empty list. The destructor clears back-references
 * held by parts that can outlive the game.
 */
#include "mapforge/base/rpg_game.h"

#include "mapforge/base/background_color_game.h"
#include "mapforge/base/game_controller.h"
#include "mapforge/decoration/game_decoration.h"
#include "mapforge/enemy/enemy.h"
#include "mapforge/game_interface/game_interface.h"
#include "mapforge/joystick/map_explorer.h"
#include "mapforge/joystick/touch_to_position.h"
#include "mapforge/lighting/lighting_component.h"
#include "mapforge/map/map_world.h"
#include "mapforge/map/tile.h"
#include "mapforge/objects/attackable.h"
#include "mapforge/player/player.h"
#include "mapforge/util/camera.h"
#include "mapforge/util/color_filter_component.h"
#include "mapforge/util/value_generator_component.h"

namespace mapforge {

RPGGame::RPGGame(Settings settings)
    : m_map(std::move(settings.map)),
      m_interface(std::move(settings.gameInterface)),
      m_joystick(std::move(settings.joystick)),
      m_background(std::move(settings.background)),
      m_gameController(std::move(settings.gameController)),
      m_colorFilter(std::make_shared<ColorFilterComponent>()),
      m_collisionColor(settings.collisionColor),
      m_constructionColor(settings.constructionColor),
      m_listenerTick(listenerInterval, [this] { updateTempList(); }) {
  // Called in the constructor body, where `this` is already an RPGGame to dynamic_cast. `preAdd`
  // therefore gives each component this game. No size is known yet, so no component is resized
  // here.
  add(m_colorFilter);
  // The new camera replaces the default one and needs its own game reference, so that line must
  // follow this one.
  replaceCamera(std::make_unique<Camera>(true));
  camera().gameRef = this;
  if (m_gameController) m_gameController->gameRef = this;
  // Add order sets the order among equal priorities: filter, background, map, extra components,
  // lighting, interface, then joystick.
  add(m_background);
  add(m_map);
  for (auto& component : settings.components) add(component);
  m_lighting = std::make_shared<LightingComponent>();
  add(m_lighting);
  // A default interface is made when the settings give none. Later code, the destructor included,
  // uses `m_interface` without a null check.
  if (!m_interface) m_interface = std::make_shared<GameInterface>();
  add(m_interface);
  if (m_joystick) {
    add(m_joystick);
    // Every joystick gets a MapExplorer listener.
    m_joystick->listeners.push_back(std::make_shared<MapExplorer>());
  }
}

RPGGame::~RPGGame() {
  // The reference is cleared only if it still points to this game, so a controller that has moved
  // to another game keeps its reference.
  if (m_gameController && m_gameController->gameRef == this) m_gameController->gameRef = nullptr;
  if (m_map) {
    // Tiles and interface buttons hold their own game references, which the base destructor's walk
    // over the set does not reach.
    for (const auto& tile : m_map->tiles()) tile->gameRef = nullptr;
  }
  for (const auto& button : m_interface->buttons()) button->gameRef = nullptr;
}

void RPGGame::update(double dt) {
  // The tick runs before the components' update, so the listener hears the state of the previous
  // frame.
  m_listenerTick.update(dt);
  BaseGamePointerDetector::update(dt);
}

void RPGGame::resize(const QSizeF& size) {
  BaseGamePointerDetector::resize(size);
  // A resize refreshes at once instead of waiting for the tick, which also builds the views.
  updateTempList();
}

void RPGGame::updateTempList() {
  // The flag is set before notifying, so the controller's `livingEnemies` call sees a real list.
  m_viewsBuilt = true;
  if (m_gameController) m_gameController->notifyListeners();
}

std::shared_ptr<ValueGeneratorComponent> RPGGame::getValueGenerator(std::chrono::microseconds duration,
                                                                    std::function<void(double)> onChange,
                                                                    std::function<void()> onFinish) {
  auto generator = std::make_shared<ValueGeneratorComponent>(duration, std::move(onChange), std::move(onFinish));
  // The generator joins at the next update. It is returned so the caller can keep hold of it.
  addLater(generator);
  return generator;
}

std::vector<std::shared_ptr<GameComponent>> RPGGame::visibleComponents() const {
  if (!m_viewsBuilt) return {};
  return collect<GameComponent>([](const GameComponent& c) { return c.isVisibleInCamera(); });
}

std::vector<std::shared_ptr<GameDecoration>> RPGGame::allDecorations() const {
  if (!m_viewsBuilt) return {};
  return collect<GameDecoration>([](const GameDecoration&) { return true; });
}

std::vector<std::shared_ptr<GameDecoration>> RPGGame::visibleDecorations() const {
  if (!m_viewsBuilt) return {};
  return collect<GameDecoration>([](const GameDecoration& d) { return d.isVisibleInCamera(); });
}

std::vector<std::shared_ptr<Enemy>> RPGGame::enemies() const {
  if (!m_viewsBuilt) return {};
  return collect<Enemy>([](const Enemy&) { return true; });
}

std::vector<std::shared_ptr<Player>> RPGGame::players() const {
  if (!m_viewsBuilt) return {};
  return collect<Player>([](const Player&) { return true; });
}

std::vector<std::shared_ptr<Enemy>> RPGGame::livingEnemies() const {
  if (!m_viewsBuilt) return {};
  // Counts enemies that are not dead, whether or not the camera sees them.
  return collect<Enemy>([](const Enemy& e) { return !e.isDead; });
}

std::vector<std::shared_ptr<Enemy>> RPGGame::visibleEnemies() const {
  if (!m_viewsBuilt) return {};
  return collect<Enemy>([](const Enemy& e) { return !e.isDead && e.isVisibleInCamera(); });
}

// Always empty, whether or not the views are built.
std::vector<std::shared_ptr<GameComponent>> RPGGame::visibleSensors() const { return {}; }

std::vector<std::shared_ptr<GameComponent>> RPGGame::attackables() const {
  if (!m_viewsBuilt) return {};
  // Keeps only attackables the camera can see at this moment.
  return collect<GameComponent>(
      [](const GameComponent& c) { return c.isVisibleInCamera() && dynamic_cast<const Attackable*>(&c) != nullptr; });
}

}  // namespace mapforge
