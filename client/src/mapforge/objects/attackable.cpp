#include "mapforge/objects/attackable.h"

namespace mapforge {

// Each name is "ReceivesAttackFromEnum." plus the value. The parser below is the exact,
// case-sensitive inverse: it compares against each name and gives nullopt for any other text.
QString toString(ReceivesAttackFromEnum value) {
  switch (value) {
    case ReceivesAttackFromEnum::ALL:
      return QStringLiteral("ReceivesAttackFromEnum.ALL");
    case ReceivesAttackFromEnum::ENEMY:
      return QStringLiteral("ReceivesAttackFromEnum.ENEMY");
    case ReceivesAttackFromEnum::PLAYER:
      return QStringLiteral("ReceivesAttackFromEnum.PLAYER");
  }
  // Reached only for a value outside the three enumerators, giving an empty string.
  return {};
}

std::optional<ReceivesAttackFromEnum> receivesAttackFromEnumFromString(const QString& text) {
  for (auto value : {ReceivesAttackFromEnum::ALL, ReceivesAttackFromEnum::ENEMY, ReceivesAttackFromEnum::PLAYER}) {
    if (toString(value) == text) return value;
  }
  return std::nullopt;
}

}  // namespace mapforge
