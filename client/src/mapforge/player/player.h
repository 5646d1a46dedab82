#pragma once

#include <QRectF>

#include "mapforge/base/game_component.h"
#include "mapforge/joystick/joystick_listener.h"
#include "mapforge/objects/attackable.h"
#include "mapforge/objects/object_collision.h"

namespace mapforge {

// A map object that enemies' shots hit. It also answers the joystick, which
// never sends anything in this system.
class Player : public GameComponent, public ObjectCollision, public Attackable, public JoystickListener {
 public:
  Player() : Attackable(ReceivesAttackFromEnum::ENEMY) {}

  double life = 10000;
  bool isDead = false;
  double lastFrameTime = 0;

  int priority() const override { return 50; }
  // The frame time is kept, then the component update.
  void update(double dt) override;
  void receiveDamage(double damage) override;
  virtual void die() { isDead = true; }
  QRectF rectAttackable() const override;
};

}  // namespace mapforge
