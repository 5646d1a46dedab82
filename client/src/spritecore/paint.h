#pragma once

#include <QColor>

namespace spritecore {

// How an image region is drawn: its colour's alpha is the opacity, and
// anti-aliasing switches edge smoothing on. Image scaling never smooths.
struct Paint {
  QColor color = Qt::white;
  bool isAntiAlias = true;
};

// One colour; `paint()` gives a fresh paint of it. Sprites use `white()`.
class PaletteEntry {
 public:
  explicit PaletteEntry(QColor color) : m_color(color) {}
  static PaletteEntry white() { return PaletteEntry(Qt::white); }
  QColor color() const { return m_color; }
  Paint paint() const { return Paint{m_color, true}; }

 private:
  QColor m_color;
};

}  // namespace spritecore
