#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include "widgets/kit/shared_palette_style.h"

namespace {

// The base style: notes the identity of every palette it is asked to draw with.
class PaletteSpy : public QProxyStyle {
 public:
  PaletteSpy() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    keys.push_back(option->palette.cacheKey());
    groups.push_back(option->palette.currentColorGroup());
    QProxyStyle::drawComplexControl(control, option, painter, widget);
  }
  mutable std::vector<qint64> keys;
  mutable std::vector<QPalette::ColorGroup> groups;
};

// A palette as a freshly built widget gets it: equal colours, its own identity.
QPalette freshPalette(const QColor& window) {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Window, window);
  return palette;
}

}  // namespace

TEST(SharedPaletteStyle, EqualPalettesReachTheBaseStyleAsOne) {
  auto* spy = new PaletteSpy;
  SharedPaletteStyle style(spy);
  QImage canvas(200, 30, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&canvas);
  const auto draw = [&](const QPalette& palette) {
    QStyleOptionSlider option;
    option.rect = canvas.rect();
    option.maximum = 100;
    option.palette = palette;
    option.palette.setCurrentColorGroup(QPalette::Inactive);
    const qint64 own = option.palette.cacheKey();
    style.drawComplexControl(QStyle::CC_Slider, &option, &painter);
    EXPECT_EQ(option.palette.cacheKey(), own);  // the caller's option is given back as it was
  };
  const QPalette first = freshPalette(QColor(0xFF004A5Bu));
  const QPalette second = freshPalette(QColor(0xFF004A5Bu));
  ASSERT_NE(first.cacheKey(), second.cacheKey());
  draw(first);
  draw(second);
  draw(freshPalette(QColor(0xFF3671BDu)));
  ASSERT_EQ(spy->keys.size(), 3u);
  EXPECT_EQ(spy->keys[0], spy->keys[1]);  // the same cached pixmaps serve both
  EXPECT_NE(spy->keys[2], spy->keys[0]);  // other colours, other pixmaps
  EXPECT_EQ(spy->groups[1], QPalette::Inactive);
}

TEST(SharedPaletteStyle, KeepsOnlyTheRecentPalettes) {
  SharedPaletteStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
  const QPalette kept = style.shared(freshPalette(Qt::red));
  for (int i = 0; i < 100; ++i) style.shared(freshPalette(QColor(i, i, i)));
  // A palette seen long ago is remembered anew: the list does not grow without end.
  EXPECT_NE(style.shared(freshPalette(Qt::red)).cacheKey(), kept.cacheKey());
  const QPalette recent = style.shared(freshPalette(Qt::blue));
  EXPECT_EQ(style.shared(freshPalette(Qt::blue)).cacheKey(), recent.cacheKey());
}
