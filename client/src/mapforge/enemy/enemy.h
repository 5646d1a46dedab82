#pragma once

#include <QRectF>
#include <QString>

#include <map>

#include "mapforge/base/game_component.h"
#include "mapforge/base/interval_tick.h"
#include "mapforge/objects/attackable.h"
#include "mapforge/objects/object_collision.h"

namespace mapforge {

// A map object that players' shots hit. Dying only sets the dead flag; the
// app's boats add their explosion and removal.
class Enemy : public GameComponent, public ObjectCollision, public Attackable {
 public:
  Enemy() : Attackable(ReceivesAttackFromEnum::PLAYER) {}

  double life = 10000;
  bool isDead = false;
  double lastFrameTime = 0;

  int priority() const override { return 40; }
  // The component update, then the frame time is kept.
  void update(double dt) override;
  // Only while alive: life −= damage; `die()` once when life reaches 0 or less.
  void receiveDamage(double damage) override;
  virtual void die() { isDead = true; }
  QRectF rectAttackable() const override;
  // True at the first call for a name (or with another interval), else whether
  // that timer reached its interval with dt.
  bool checkPassedInterval(const QString& name, int interval, double dt);

 private:
  std::map<QString, IntervalTick> m_timers;
};

}  // namespace mapforge
