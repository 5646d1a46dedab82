/*
 * Hosts a DialogCard at an offset inside a larger transparent widget, so that crosses and pictures
 * can sit over the card's edges. Each placement turns a point relative to the card into a widget
 * point through the card's position, and pictures are stacked under or over the card.
 */
#include "widgets/kit/dialog_frame.h"

#include "widgets/kit/shell_images.h"

DialogFrame::DialogFrame(QSize cardSize, QMargins overflow, QMargins padding, const QString& objectName) {
  setObjectName(objectName);
  setAttribute(Qt::WA_TranslucentBackground);
  m_card = new DialogCard(cardSize.width(), cardSize.height(), padding, this);
  m_card->setObjectName(objectName + QStringLiteral("Card"));
  m_card->move(overflow.left(), overflow.top());
  // The card widget already includes the shadow offset on its right and bottom, so only the
  // overflow beyond that adds size: with an offset of 8, an overflow of 20 adds 12 and an overflow
  // of 5 adds nothing.
  setFixedSize(overflow.left() + m_card->width() + qMax(0, overflow.right() - DialogCard::shadowOffset),
               overflow.top() + m_card->height() + qMax(0, overflow.bottom() - DialogCard::shadowOffset));
}

QVBoxLayout* DialogFrame::makeColumn(int spacing) {
  // Later calls return the existing column, so the spacing argument counts only on the first call.
  if (auto* existing = qobject_cast<QVBoxLayout*>(m_card->layout())) return existing;
  auto* column = new QVBoxLayout(m_card);
  // The card's contents margins already hold its padding and shadow: the
  // layout fills the rect inside them and adds none of its own.
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(spacing);
  return column;
}

ImageButton* DialogFrame::addCornerCross(int side, int above, int right, const QString& objectName) {
  auto* cross = new ImageButton(QStringLiteral("assets/buttons/close-x.png"), QSize(side, side), objectName, this);
  // For a 300 px card with side 40 and right 10, the cross's left edge is at x 270 and its top at
  // -above, both measured from the card.
  cross->move(fromCard(QPoint(m_card->cardSize().width() + right - side, -above)));
  cross->raise();
  return cross;
}

QLabel* DialogFrame::addPicture(const QString& path, QPoint topLeft, int width, bool behindCard,
                                const QString& objectName) {
  auto* picture = new QLabel(this);
  picture->setObjectName(objectName);
  const QImage image = ShellImages::image(path);
  if (!image.isNull()) {
    const QImage scaled = image.scaledToWidth(width, Qt::SmoothTransformation);
    picture->setPixmap(QPixmap::fromImage(scaled));
    picture->setFixedSize(scaled.size());
  } else {
    // An image that cannot be read still takes up a square of width by width.
    picture->setFixedSize(width, width);
  }
  picture->setAttribute(Qt::WA_TransparentForMouseEvents);
  picture->move(fromCard(topLeft));
  if (behindCard) {
    picture->stackUnder(m_card);
  } else {
    picture->raise();
  }
  return picture;
}
