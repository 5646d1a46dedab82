#pragma once

#include <QRectF>

#include <memory>
#include <optional>

#include "mapforge/lighting/lighting.h"
#include "mapforge/objects/animated_object.h"

namespace mapforge {

// Plays its animation once (looping switched off) and removes itself after
// drawing the finished last frame. Off camera it is not drawn, so it stays
// until it is next drawn.
class AnimatedObjectOnce : public AnimatedObject, public Lighting {
 public:
  AnimatedObjectOnce(const QRectF& rect, std::shared_ptr<spritecore::Animation> animation,
                     std::optional<LightingConfig> lightingConfig = std::nullopt);

  int priority() const override { return 60; }
  void update(double dt) override;
  void render(QPainter& canvas) override;
};

}  // namespace mapforge
