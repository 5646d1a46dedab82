#pragma once

#include <chrono>
#include <functional>

#include "spritecore/component.h"

namespace mapforge {

// Feeds an eased value from 0 to 1 to `onChange` over `duration`, then calls
// `onFinish` and leaves the game. Priority 0: it runs before the map and the
// objects, so they see the frame's camera values.
class ValueGeneratorComponent : public spritecore::Component {
 public:
  ValueGeneratorComponent(std::chrono::microseconds duration, std::function<void(double)> onChange,
                          std::function<void()> onFinish);

  void start() { m_running = true; }
  void update(double dt) override;
  void render(QPainter&) override {}
  void finish();
  bool shouldRemove() const override { return m_removed; }
  bool running() const { return m_running; }

  // The decelerating curve 1 − (1 − t)².
  static double curve(double t) { return 1.0 - (1.0 - t) * (1.0 - t); }

 private:
  std::chrono::microseconds m_duration;
  std::function<void(double)> m_onChange;
  std::function<void()> m_onFinish;
  double m_elapsed = 0;
  bool m_running = false;
  bool m_removed = false;
};

}  // namespace mapforge
