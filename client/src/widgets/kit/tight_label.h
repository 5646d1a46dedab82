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
