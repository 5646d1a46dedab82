/*
 * A floating damage number that moves one fixed step per update, sideways by ±1 and vertically
 * under a velocity that gravity raises each step. It removes itself once it has fallen 20 below
 * its start. The name functions map DirectionTextDamage to "DirectionTextDamage." names and back,
 * giving nullopt for unknown text.
 */
#include "mapforge/objects/text_damage_component.h"

#include <QRandomGenerator>

namespace mapforge {

QString toString(DirectionTextDamage value) {
  switch (value) {
    case DirectionTextDamage::RANDOM:
      return QStringLiteral("DirectionTextDamage.RANDOM");
    case DirectionTextDamage::RIGHT:
      return QStringLiteral("DirectionTextDamage.RIGHT");
    case DirectionTextDamage::LEFT:
      return QStringLiteral("DirectionTextDamage.LEFT");
    case DirectionTextDamage::NONE:
      return QStringLiteral("DirectionTextDamage.NONE");
  }
  return {};
}

std::optional<DirectionTextDamage> directionTextDamageFromString(const QString& text) {
  for (auto value : {DirectionTextDamage::RANDOM, DirectionTextDamage::RIGHT, DirectionTextDamage::LEFT,
                     DirectionTextDamage::NONE}) {
    if (toString(value) == text) return value;
  }
  return std::nullopt;
}

TextDamageComponent::TextDamageComponent(const QString& text, const spritecore::Position& position,
                                         spritecore::TextConfig config)
    : TextComponent(text, std::move(config)),
      m_position(position),
      m_startY(position.y()),
      m_sideways(QRandomGenerator::global()->bounded(100) % 2 == 1 ? 1.0 : -1.0) {
  setByPosition(m_position);
}

// dt is ignored, so the speed depends on how often update runs.
void TextDamageComponent::update(double) {
  // The displayed position is set before moving, so the text is drawn one step behind.
  setByPosition(m_position);
  m_position.setY(m_position.y() + m_velocity);
  m_position.setX(m_position.x() + m_sideways);
  m_velocity += gravity;
  // Trace: the offset after n steps is −5n + 0.25n(n − 1). At n = 24 it is 18, and at n = 25 it is
  // 25 > 20, so the 25th update removes the text.
  if (m_position.y() > m_startY + fallLimit) remove();
}

}  // namespace mapforge
