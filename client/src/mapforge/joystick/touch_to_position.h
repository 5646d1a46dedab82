#pragma once

#include <QPointF>

#include <chrono>
#include <optional>

#include "mapforge/joystick/joystick_controller.h"

namespace mapforge {

// The click on the open map: a down and an up at exactly the same screen
// position, at zoom exactly 1 with re-centring on, glides the camera back to
// the whole-map view over 1 s.
class TouchToPosition : public JoystickController {
 public:
  static constexpr std::chrono::seconds recentreDuration{1};

  void onPointerDown(const PointerEvent& event) override { m_downPosition = event.position; }
  void onPointerUp(const PointerEvent& event) override;
  std::optional<QPointF> downPosition() const { return m_downPosition; }

 private:
  std::optional<QPointF> m_downPosition;
};

}  // namespace mapforge
