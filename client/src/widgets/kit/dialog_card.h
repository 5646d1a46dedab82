#pragma once

#include <QHBoxLayout>
#include <QLabel>

#include <initializer_list>
#include <QWidget>

#include "helper/theme.h"
#include "widgets/kit/tight_label.h"

// The card every dialog of the game draws its body on: fill 0xFF8FE8F7, a
// 2 px border of 0xFF477B84, corner radius 30 and one shadow of 0xFF5DA0AF
// offset by (8, 8). The widget is the card's size plus the shadow; its
// contents margins keep a layout inside the card with the given padding.
class DialogCard : public QWidget {
  Q_OBJECT
 public:
  static inline constexpr int shadowOffset = Theme::cardShadowOffset;
  static inline constexpr int radius = Theme::cardRadius;

  DialogCard(int width, int height, QWidget* parent = nullptr, int padding = Theme::cardPadding);
  DialogCard(int width, int height, QMargins padding, QWidget* parent = nullptr);

  QSize cardSize() const { return m_cardSize; }

  static QColor fillColor() { return Theme::color(Theme::lightAccent); }
  static QColor borderColor() { return Theme::color(Theme::cardBorder); }
  static QColor shadowColor() { return Theme::color(Theme::cardShadow); }
  static QColor textColor() { return Theme::color(Theme::accent); }

  // The dialog header: "Baloo" 28, weight 700, 0xFF004A5B, centred, plain
  // text, on one line as far as shrinking a little allows (a HeaderLabel).
  static QLabel* makeHeader(const QString& text, const QString& objectName, QWidget* parent = nullptr);
  // A line of text in "Baloo" of the card's colour, plain text; `wordWrap`
  // breaks it between words.
  static QLabel* makeText(const QString& text, int pixelSize, int weight, const QString& objectName,
                          QWidget* parent = nullptr, bool wordWrap = false);
  // How far apart the lines of a body text stand.
  enum class LineHeight { Tight, Font };
  // A body text in "Baloo" of the card's colour, plain text, word-wrapped
  // (anywhere inside a word wider than the card). `Tight` puts its lines one
  // font size apart (line height 1.0), `Font` uses the font's own spacing.
  static TightLabel* makeBody(const QString& text, int pixelSize, bool italic, Qt::Alignment alignment,
                              const QString& objectName, QWidget* parent = nullptr,
                              LineHeight lineHeight = LineHeight::Font);
  // A centred row of picture buttons, 5 px of space on each side of each;
  // with `Qt::AlignRight` at the row's right end.
  static QHBoxLayout* makeButtonRow(std::initializer_list<QWidget*> buttons,
                                    Qt::Alignment alignment = Qt::AlignHCenter);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize m_cardSize;
};
