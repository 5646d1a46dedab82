/*
 * Advances the optional animation before the component update, and draws its current sprite only
 * when the animation, the rectangle and the loaded frames are all present.
 */
#include "mapforge/objects/animated_object.h"

namespace mapforge {

void AnimatedObject::update(double dt) {
  if (animation) animation->update(dt);
  GameComponent::update(dt);
}

void AnimatedObject::render(QPainter& canvas) {
  if (animation && rect && animation->loaded()) animation->getSprite()->renderRect(canvas, *rect);
}

}  // namespace mapforge
