#pragma once

namespace mapforge {

// What a map screen hears from its running game: `updateGame` after every
// 200 ms of frame time and at every resize, and the living-enemy count when it changes.
class GameListener {
 public:
  virtual ~GameListener() = default;
  virtual void updateGame() = 0;
  virtual void changeCountLiveEnemies(int count) = 0;
};

}  // namespace mapforge
