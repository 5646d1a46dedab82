#pragma once

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "widgets/kit/dialog_card.h"
#include "widgets/kit/image_button.h"

// A dialog's whole content: its DialogCard plus what stands over the card's
// edges (the close cross on the top-right corner, the achievement stars).
// Nothing is clipped to the card. Positions are given relative to the card's
// top-left corner, so they may be negative.
class DialogFrame : public QWidget {
  Q_OBJECT
 public:
  // `overflow`: room kept around the card for what stands over its edges.
  DialogFrame(QSize cardSize, QMargins overflow, QMargins padding, const QString& objectName);

  DialogCard* card() const { return m_card; }
  // The card's column layout inside its padding (made on the first call).
  QVBoxLayout* makeColumn(int spacing = 0);

  // The close cross "assets/buttons/close-x.png" (side x side) whose top edge
  // stands `above` px over the card and whose right edge `right` px beyond it.
  ImageButton* addCornerCross(int side, int above, int right, const QString& objectName);
  // A picture `width` wide (height by aspect) at `topLeft`, behind or in front of the card.
  QLabel* addPicture(const QString& path, QPoint topLeft, int width, bool behindCard, const QString& objectName);

 private:
  QPoint fromCard(QPoint point) const { return point + m_card->pos(); }
  DialogCard* m_card;
};
