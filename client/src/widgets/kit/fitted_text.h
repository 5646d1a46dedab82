#pragma once

// A painted text that fits its box: the largest pixel size from `largest`
// down to `smallest` at which it takes at most `maxLines` lines, cut with an
// ellipsis at the smallest: a name in its middle, so that its end still
// shows, prose at its end. Plain text only. Justified, each line but the
// last of a paragraph spreads its words over the whole width.

#include <QColor>
#include <QFont>
#include <QWidget>

#include "widgets/kit/text_fit.h"

class FittedText : public QWidget {
  Q_OBJECT

 public:
  FittedText(const QString& text, QFont font, int largest, int smallest, int maxLines, const QString& objectName,
             QWidget* parent = nullptr);
  QString text() const { return m_text; }
  void setText(const QString& text) {
    m_text = text;
    updateGeometry();
    update();
  }
  void setColour(const QColor& colour) { m_colour = colour; }
  void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
  Qt::Alignment alignment() const { return m_alignment; }
  // Justified, for chaining after `new`.
  FittedText* justified() {
    m_alignment = Qt::AlignJustify;
    return this;
  }
  // Prose (a description), cut at its end; for chaining after `new`.
  FittedText* prose() {
    m_cut = TextFit::Cut::End;
    return this;
  }
  // A one-line text that its layout never cuts (a heading, a number): it
  // asks for the width it takes at its largest size and needs the width it
  // takes at its smallest; for chaining.
  FittedText* whole() {
    m_whole = true;
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    updateGeometry();
    return this;
  }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // The lines as drawn at the widget's size now.
  QStringList lines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_text;
  QFont m_font;
  int m_largest;
  int m_smallest;
  int m_maxLines;
  QColor m_colour;
  Qt::Alignment m_alignment = Qt::AlignLeft;
  TextFit::Cut m_cut = TextFit::Cut::Middle;
  bool m_whole = false;
  // The width of the text on one line at `pixelSize`.
  int widthAt(int pixelSize) const;
};
