/*
 * A one-shot effect that plays its animation with looping off and removes itself once the
 * animation reports done.
 */
#include "mapforge/objects/animated_object_once.h"

namespace mapforge {

AnimatedObjectOnce::AnimatedObjectOnce(const QRectF& position, std::shared_ptr<spritecore::Animation> once,
                                       std::optional<LightingConfig> config) {
  animation = std::move(once);
  // Looping must be off, or done() could never end the object.
  if (animation) animation->loop = false;
  rect = position;
  lightingConfig = std::move(config);
}

void AnimatedObjectOnce::update(double dt) {
  // Unlike AnimatedObject::update, this skips GameComponent::update.
  if (animation) animation->update(dt);
}

void AnimatedObjectOnce::render(QPainter& canvas) {
  if (!rect) return;
  AnimatedObject::render(canvas);
  // Removal comes after drawing, so the final frame is shown once. A null animation removes the
  // object at its first draw.
  if (!animation || animation->done()) remove();
}

}  // namespace mapforge
