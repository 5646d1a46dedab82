#pragma once

#include <QLabel>

class QTextLayout;

// A plain-text label with a fixed line height: by default its lines stand
// exactly one font size apart (line height 1.0), where the font's own line
// spacing is half as large again; `setLineHeight(0)` gives the font's own.
// It wraps at word boundaries, and anywhere inside a word wider than the
// label, so no text is cut at the side, and it tells its layout the height
// its lines need at a given width. The text, the alignment (centred unless
// told otherwise; justified text leaves the last line of each paragraph
// alone) and the font are the QLabel's; the text is never rich text.
class TightLabel : public QLabel {
  Q_OBJECT
 public:
  TightLabel(const QString& text, const QFont& font, const QColor& colour, const QString& objectName,
             QWidget* parent = nullptr);

  // Distance of two lines in multiples of the font's pixel size; 0 for the font's own line spacing.
  void setLineHeight(qreal factor);
  // The number of lines the text takes at `width`.
  int lineCount(int width) const;
  // The width of its widest line at `width`.
  qreal widestLine(int width) const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  // Any width will do: the text wraps.
  QSize minimumSizeHint() const override { return QSize(0, 0); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int lineHeight() const;
  // Lays the text out at `width`, lines `lineHeight` apart from y = 0; returns the line count.
  int layOut(QTextLayout& layout, int width) const;
  qreal m_lineHeight = 1.0;
};

// A dialog's header: a TightLabel that keeps its text on one line, shrinking
// it for its width from the font's size down to seven tenths of it; a text
// that does not fit even so keeps the font's size and wraps, its lines one
// font size apart. (A header that wrapped at the font's own line spacing
// stood in two lines far apart and pushed the body onto the buttons.)
class HeaderLabel : public TightLabel {
  Q_OBJECT
 public:
  static inline constexpr double smallestShare = 0.7;

  HeaderLabel(const QString& text, const QFont& font, const QColor& colour, const QString& objectName,
              QWidget* parent = nullptr);
  // The size the header asks for: the font's, set by its makers.
  int basePixelSize() const { return m_basePixelSize; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void fitToWidth();
  int m_basePixelSize;
  bool m_fitting = false;
};
