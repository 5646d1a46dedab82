#pragma once

#include <chrono>
#include <functional>

#include "mapforge/game_interface/game_interface.h"

// The sea map's HUD: one 60 × 60 button, 80 px left of the right edge and
// 10 px from the top, that opens the control center. Half a second after
// the dialog has closed the control center is set back to its facilities page.
class ChangeProffesion final : public mapforge::GameInterface {
 public:
  static constexpr std::chrono::milliseconds pageReset{500};

  void resize(const QSizeF& size) override;
  // Opens the control center; `closed` runs when it has closed, and half a
  // second later the page goes back to the facilities and `reset` runs.
  static void openControlCenter(std::function<void()> closed = {}, std::function<void()> reset = {});
};
