#pragma once

#include <QLabel>
#include <QStringList>

// A plain-text label that shrinks to fit: at most `maxLines` lines at the
// largest whole pixel size from the font's own size down to `minPixelSize`
// at which the text fits the width; what still does not fit at the smallest
// size ends its last line with an ellipsis.
class AutoSizeLabel : public QLabel {
  Q_OBJECT
 public:
  AutoSizeLabel(const QString& text, const QFont& font, int minPixelSize, int maxLines, QRgb colour,
                const QString& objectName, QWidget* parent = nullptr);

  // The size and lines chosen for the current width.
  int chosenPixelSize() const;
  QStringList shownLines() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return QSize(0, sizeHint().height()); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Fits the text to the current width unless it already is.
  void fit() const;
  QFont fontOf(int pixelSize) const;
  int m_maxPixelSize;
  int m_minPixelSize;
  int m_maxLines;
  mutable int m_pixelSize;
  mutable QStringList m_lines;
  mutable int m_fittedWidth = -1;
};
