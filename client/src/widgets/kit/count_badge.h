#pragma once

#include <QLabel>

// A red round badge with a number in white bold "OpenSans" 10, laid over a
// corner of a button; hidden while there is nothing to count.
class CountBadge : public QLabel {
  Q_OBJECT
 public:
  CountBadge(const QString& objectName, QWidget* parent);

  // Shows `text` (hidden when empty) and keeps the badge round around it.
  void setCount(const QString& text);
  // Places the badge so that its top-right corner is at `corner`.
  void placeAt(QPoint corner);

 private:
  QPoint m_corner;
};
