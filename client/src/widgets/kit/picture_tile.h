#pragma once

// The painted cards of the item grids (inventory items, meld options,
// achievements, melds, auto-release kinds, catches, transfer items): a
// rounded card with a thin border and a small shadow, a picture scaled down
// to fit its share of the card, and a text part: the label (shrinking to fit,
// then cut with an ellipsis in its middle, so that the end of a name stays,
// and a count after it kept whole), optionally a number right of it, a small
// text at the top left and a badge over the top-right corner. A tap runs the card's
// action. One widget per card, so a grid of a thousand stays light.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

#include "widgets/kit/fitted_picture.h"
#include "widgets/kit/tap_gesture.h"
#include "widgets/kit/text_fit.h"

class ImageButton;
class QPainter;

// The painted face of one such card, for any widget of any size: the tiles
// below paint one, and so does a card that is a widget of another kind (an
// inventory item, which is also its radial menu's trigger).
class PictureCard {
 public:
  struct Look {
    int radius = 30;
    QColor fill = Qt::white;
    double opacity = 1.0;
    double pictureShare = 15.0 / 23.0;  // of the inner height
    bool labelOnTop = false;            // the label above the picture
    int largest = 13;                   // label font, pixel sizes
    int smallest = 9;
    int maxLines = 1;
    // Always at `largest`, on as many lines as the text part holds, instead
    // of shrinking first (`smallest` and `maxLines` do not count).
    bool keepSize = false;
    bool bold = false;
    double labelShare = 1.0;  // of the text row's width; the number takes the rest
    QString kept;             // follows the label (a count, " (3)") and is never cut
    QString number;           // right of the label, right-aligned
    QString corner;           // at the top left ("T2")
    QString badge;            // picture over the top-right corner
    int badgeSide = 36;
    int inset = 8;
    int pictureSide = 0;  // the picture's largest side; 0 for the whole box
    int labelIndent = 0;  // kept free left of the label (for the "i" button)
  };

  PictureCard(const QString& image, const QString& label, Look look);

  // Paints the card over a widget of `size`.
  void paint(QPainter& painter, QSize size);
  // The card's outline within a widget of `size` (the badge stands out of it).
  QRectF frame(QSize size) const;
  // The label (with what is kept after it) as painted on a widget of
  // `size`: its lines and their font.
  TextFit::Fitted shownLabel(QSize size) const;
  // The "i" button (30 px, "assets/buttons/information-i.png") at the top-left
  // corner of the card that `card` paints; its taps do not reach the card.
  ImageButton* addInfoButton(QWidget* card, const QString& objectName, std::function<void()> onTap) const;

  const QString& label() const { return m_label; }
  const Look& look() const { return m_look; }

 private:
  struct Boxes {
    QRectF picture;
    QRectF label;
    QRectF number;
  };
  Boxes boxes(const QRectF& frame, qreal radius) const;
  qreal radiusFor(const QRectF& frame) const;
  TextFit::Fitted fitLabel(const QRectF& box) const;
  void paintInside(QPainter& painter, const QRectF& frame, qreal radius);

  FittedPicture m_picture;
  QString m_label;
  Look m_look;
};

class PictureTile : public QWidget {
  Q_OBJECT

 public:
  using Look = PictureCard::Look;

  PictureTile(const QString& objectName, const QString& image, const QString& label, Look look,
              std::function<void()> onTap, QWidget* parent = nullptr);

  // The "i" button (see PictureCard).
  ImageButton* addInfoButton(const QString& objectName, std::function<void()> onTap);

  // The label whole, with what is kept after it.
  QString label() const { return m_card.label() + m_card.look().kept; }
  const Look& look() const { return m_card.look(); }
  // The label as painted at the tile's size now.
  TextFit::Fitted shownLabel() const { return m_card.shownLabel(size()); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  PictureCard m_card;
  std::function<void()> m_onTap;
  TapGesture m_tap;
};
