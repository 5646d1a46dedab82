#pragma once

#include <optional>

namespace mapforge {

// A component that reacts to taps: a down and an up of the same pointer that
// both fall inside its rectangle (`GameComponent` runs the protocol).
class TapGesture {
 public:
  virtual ~TapGesture() = default;
  virtual void onTap() = 0;

  // The pointer that went down inside the component, until its next up.
  std::optional<int> pointer;
  bool enabled = true;
};

}  // namespace mapforge
