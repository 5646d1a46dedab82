#pragma once

#include <memory>
#include <vector>

#include "mapforge/base/game_listener.h"
#include "mapforge/base/has_game_ref.h"

namespace spritecore {
class Component;
}

namespace mapforge {

class Enemy;
class GameDecoration;
class Player;

// A map screen's handle on its running game: it adds components (joining at
// the next update) and reads the game's live views.
class GameController : public HasGameRef {
 public:
  explicit GameController(int lastCountLiveEnemies = 0) : m_lastCountLiveEnemies(lastCountLiveEnemies) {}

  void addGameComponent(std::shared_ptr<spritecore::Component> component);
  std::vector<std::shared_ptr<Player>> players() const;
  std::vector<std::shared_ptr<GameDecoration>> allDecorations() const;
  std::vector<std::shared_ptr<Enemy>> livingEnemies() const;
  void notifyListeners();

  // Not owned: the map screen that listens outlives its game.
  GameListener* listener = nullptr;

 private:
  int m_lastCountLiveEnemies;
};

}  // namespace mapforge
