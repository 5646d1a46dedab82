#pragma once

#include <QString>

#include <optional>

#include "mapforge/base/has_game_ref.h"
#include "spritecore/position.h"
#include "spritecore/text_component.h"

namespace mapforge {

// The damage text's sideways direction; only RANDOM is used.
enum class DirectionTextDamage { RANDOM, RIGHT, LEFT, NONE };
// "DirectionTextDamage.RANDOM" and so on.
QString toString(DirectionTextDamage value);
std::optional<DirectionTextDamage> directionTextDamageFromString(const QString& text);

// A damage number that jumps up and falls, one step per game update whatever
// the frame time, drawn one step behind its movement. It lives 25 updates.
class TextDamageComponent : public spritecore::TextComponent, public HasGameRef {
 public:
  TextDamageComponent(const QString& text, const spritecore::Position& position, spritecore::TextConfig config);

  int priority() const override { return 60; }
  void update(double dt) override;
  void remove() { m_removed = true; }
  bool shouldRemove() const override { return m_removed; }

  const spritecore::Position& currentPosition() const { return m_position; }
  double startY() const { return m_startY; }
  double sidewaysStep() const { return m_sideways; }

  static constexpr double fallLimit = 20;
  static constexpr double gravity = 0.5;

 private:
  DirectionTextDamage m_direction = DirectionTextDamage::RANDOM;
  bool m_removed = false;
  spritecore::Position m_position;
  double m_startY;
  double m_velocity = -5;
  double m_sideways;
};

}  // namespace mapforge
