/*
 * Forwards a map screen's requests to the game it holds. Without a game, each view is empty and
 * added components are dropped. `notifyListeners` reports every call to the listener and the
 * living-enemy count only when it differs from the last count seen.
 */
#include "mapforge/base/game_controller.h"

#include "mapforge/base/rpg_game.h"

namespace mapforge {

void GameController::addGameComponent(std::shared_ptr<spritecore::Component> component) {
  // Uses `addLater`, so the component joins at the game's next update.
  if (gameRef) gameRef->addLater(std::move(component));
}

std::vector<std::shared_ptr<Player>> GameController::players() const {
  return gameRef ? gameRef->players() : std::vector<std::shared_ptr<Player>>{};
}

std::vector<std::shared_ptr<GameDecoration>> GameController::allDecorations() const {
  return gameRef ? gameRef->allDecorations() : std::vector<std::shared_ptr<GameDecoration>>{};
}

std::vector<std::shared_ptr<Enemy>> GameController::livingEnemies() const {
  return gameRef ? gameRef->livingEnemies() : std::vector<std::shared_ptr<Enemy>>{};
}

void GameController::notifyListeners() {
  // Before the game's views are built, `livingEnemies` is empty, so the count reads 0.
  const int count = static_cast<int>(livingEnemies().size());
  const bool changed = count != m_lastCountLiveEnemies;
  // The count is stored even when no listener is set. A listener attached later hears only changes
  // after that point.
  if (changed) m_lastCountLiveEnemies = count;
  if (!listener) return;
  listener->updateGame();
  // With a last count of 3 and 2 living now, the listener gets `updateGame` and then
  // `changeCountLiveEnemies(2)`.
  if (changed) listener->changeCountLiveEnemies(count);
}

}  // namespace mapforge
