/*
 * Wraps the application's style in a proxy. On each draw call, the proxy puts in place of the
 * option's palette an equal palette from a short most-recently-used list, passes the call on, and
 * then restores the option's own palette. install sets the proxy up once. shared keeps the list of
 * at most 32 palettes. drawWith does the swap around each call.
 */
#include "widgets/kit/shared_palette_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <utility>

namespace {

// Lets the base style draw `option` with `palette` in place of its own and
// gives the option its palette back afterwards. The options a widget hands to
// its style are its own locals; only their palette changes, for the call.
template <class Draw>
void drawWith(const QStyleOption* option, const QPalette& palette, Draw draw) {
  // Without an option there is no palette to swap; the draw goes straight through.
  if (!option) {
    draw();
    return;
  }
  auto* borrowed = const_cast<QStyleOption*>(option);
  // The option's palette is swapped in place and put back once draw returns.
  QPalette own = std::exchange(borrowed->palette, palette);
  // The kept palette may have been stored while another colour group was current, so the option's
  // own current group is carried over.
  borrowed->palette.setCurrentColorGroup(own.currentColorGroup());
  draw();
  borrowed->palette = std::move(own);
}

QStyle* currentStyleCopy() {
  QStyle* current = QApplication::style();
  QStyle* copy = current ? QStyleFactory::create(current->name()) : nullptr;
  // A fresh style of the same name is made; when the name gives none, Fusion is used.
  return copy ? copy : QStyleFactory::create(QStringLiteral("Fusion"));
}

}  // namespace

SharedPaletteStyle::SharedPaletteStyle(QStyle* base) : QProxyStyle(base ? base : currentStyleCopy()) {}

void SharedPaletteStyle::install() {
  // An already installed proxy makes later calls do nothing.
  if (qobject_cast<SharedPaletteStyle*>(QApplication::style())) return;
  QApplication::setStyle(new SharedPaletteStyle);
}

QPalette SharedPaletteStyle::shared(const QPalette& palette) const {
  // Palettes are found by equality, which compares their colours and not their cache keys.
  const auto found = std::find(m_palettes.begin(), m_palettes.end(), palette);
  if (found != m_palettes.end()) {
    // rotate moves the match to the front and keeps the order of the rest: [A, B, C] with C found
    // becomes [C, A, B].
    std::rotate(m_palettes.begin(), found, found + 1);
  } else {
    // At 32 palettes, the least recently used one is dropped before the new one goes in front.
    if (m_palettes.size() == keptPalettes) m_palettes.pop_back();
    m_palettes.insert(m_palettes.begin(), palette);
  }
  return m_palettes.front();
}

void SharedPaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const {
  drawWith(option, option ? shared(option->palette) : QPalette(),
           [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
}

void SharedPaletteStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
  drawWith(option, option ? shared(option->palette) : QPalette(),
           [&] { QProxyStyle::drawControl(element, option, painter, widget); });
}

void SharedPaletteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const {
  drawWith(option, option ? shared(option->palette) : QPalette(),
           [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
}
