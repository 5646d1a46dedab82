#pragma once

#include <QRectF>
#include <QString>

#include <optional>

namespace mapforge {

// Which side's shots hit an object.
enum class ReceivesAttackFromEnum { ALL, ENEMY, PLAYER };
// "ReceivesAttackFromEnum.ALL" and so on.
QString toString(ReceivesAttackFromEnum value);
std::optional<ReceivesAttackFromEnum> receivesAttackFromEnumFromString(const QString& text);

// Takes damage off a life while it is above 0; answers whether this hit ended it.
inline bool takeDamage(double& life, double damage) {
  if (life <= 0) return false;
  life -= damage;
  return life <= 0;
}

// An object that projectiles can damage.
class Attackable {
 public:
  explicit Attackable(ReceivesAttackFromEnum from) : receivesAttackFrom(from) {}
  virtual ~Attackable() = default;

  virtual void receiveDamage(double damage) = 0;
  // The rectangle that projectiles test.
  virtual QRectF rectAttackable() const = 0;

  ReceivesAttackFromEnum receivesAttackFrom;
};

}  // namespace mapforge
