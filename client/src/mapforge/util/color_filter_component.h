#pragma once

#include <QColor>

#include <optional>

#include "mapforge/base/has_game_ref.h"
#include "spritecore/component.h"

namespace mapforge {

// A colour-filter setting holder; nothing in this system sets its colour.
class GameColorFilter : public HasGameRef {
 public:
  std::optional<QColor> color;
};

// Keeps the filter's game reference current; draws nothing.
class ColorFilterComponent : public spritecore::Component, public HasGameRef {
 public:
  int priority() const override { return 81; }
  void update(double) override { m_filter.gameRef = gameRef; }
  void render(QPainter&) override {}
  double secondsUntilChange() const override { return spritecore::staysStill; }
  const GameColorFilter& filter() const { return m_filter; }

 private:
  GameColorFilter m_filter;
};

}  // namespace mapforge
