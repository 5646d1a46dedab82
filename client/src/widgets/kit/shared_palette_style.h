#pragma once

#include <QPalette>
#include <QProxyStyle>

#include <vector>

// The application's style with one change: palettes that are equal reach the
// base style as one and the same palette. Styles such as Fusion keep the
// pixmaps they draw (slider grooves, scroll bar handles) in the process-wide
// QPixmapCache under a key made of the palette's identity
// (`QPalette::cacheKey`), and every widget built anew brings new palettes
// (each widget under a style sheet gets its own). Without this every visit of
// a page built afresh would leave its pixmaps in the cache, never to be drawn
// again, until the cache is full; with it the next visit finds them.
class SharedPaletteStyle : public QProxyStyle {
  Q_OBJECT
 public:
  // Wraps `base` (the application's current style when null); takes `base`.
  explicit SharedPaletteStyle(QStyle* base = nullptr);

  // Makes the application's style a SharedPaletteStyle around the current
  // one (once; later calls change nothing).
  static void install();

  // The palette kept for `palette`'s colours: the first equal one seen (only
  // the most recent few dozen are kept).
  QPalette shared(const QPalette& palette) const;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;

 private:
  static inline constexpr std::size_t keptPalettes = 32;
  mutable std::vector<QPalette> m_palettes;  // the most recently used first
};
