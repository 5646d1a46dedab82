#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// One value of the top bar's status group: a pill with curved corners and
// the value in white bold "Baloo" 13, with a 32 px icon overlapping its left
// end. The text shrinks (down to size 10) to fit its box on one line. A pill
// may hold a child (a bar) in place of the text.
class StatPill : public QWidget {
  Q_OBJECT
 public:
  static inline constexpr int iconWidth = 32;
  static inline constexpr int pillHeight = 28;

  StatPill(const QString& iconPath, int pillWidth, const QString& objectName, QWidget* parent = nullptr);

  void setText(const QString& text, const QColor& colour = Qt::white, Qt::Alignment alignment = Qt::AlignRight);
  QString text() const { return m_text; }
  QColor textColour() const { return m_colour; }
  // The font size the text is drawn at after shrinking.
  int fittedTextSize() const;
  // The area a child may fill (the pill right of the icon).
  QRect valueRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage m_icon;
  QString m_text;
  QColor m_colour = Qt::white;
  Qt::Alignment m_alignment = Qt::AlignRight;
};
