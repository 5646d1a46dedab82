#pragma once

#include <optional>

namespace mapforge {

// A light description that objects carry and nothing draws.
struct LightingConfig {
  LightingConfig(double radius, double blurBorder) : radius(radius), blurBorder(blurBorder) {}
  double radius;
  double blurBorder;
  bool withPulse = false;
  double pulseVariation = 0.1;
  double pulseSpeed = 1.0;
};

// The ability to carry a light description.
class Lighting {
 public:
  virtual ~Lighting() = default;
  std::optional<LightingConfig> lightingConfig;
};

}  // namespace mapforge
