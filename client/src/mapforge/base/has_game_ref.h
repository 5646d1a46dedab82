#pragma once

namespace mapforge {

class RPGGame;

// A part of a game that keeps a reference to it; the game sets it when the
// part joins (`preAdd`). The game owns its parts, so the reference never dangles.
class HasGameRef {
 public:
  virtual ~HasGameRef() = default;
  RPGGame* gameRef = nullptr;
};

}  // namespace mapforge
