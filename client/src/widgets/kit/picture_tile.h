#pragma once

// The painted cards of the item grids (inventory items, meld options,
// achievements, melds, auto-release kinds, catches, transfer items): a
// rounded card with a thin border and a small shadow, a picture scaled down
// to fit its share of the card, and a text part: the label (shrinking to fit,
// then cut with an ellipsis), optionally a number right of it, a small text at
// the top left and a badge over the top-right corner. A tap runs the card's
// action. One widget per card, so a grid of a thousand stays light.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

#include "widgets/kit/fitted_picture.h"

class ImageButton;

class PictureTile : public QWidget {
  Q_OBJECT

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
    // One line at `largest`, fading out at the box's end when too long
    // (instead of shrinking and ending in an ellipsis).
    bool fade = false;
    bool bold = false;
    double labelShare = 1.0;  // of the text row's width; the number takes the rest
    QString number;           // right of the label, right-aligned
    QString corner;           // at the top left ("T2")
    QString badge;            // picture over the top-right corner
    int badgeSide = 36;
    int inset = 8;
    int pictureSide = 0;
    int labelIndent =
        0;  // kept free left of the label (for the "i" button)  // the picture's largest side; 0 for the whole box
  };

  PictureTile(const QString& objectName, const QString& image, const QString& label, Look look,
              std::function<void()> onTap, QWidget* parent = nullptr);

  // The "i" button (30 px, "assets/buttons/information-i.png") at the
  // card's top-left corner; its taps do not reach the card.
  ImageButton* addInfoButton(const QString& objectName, std::function<void()> onTap);

  QString label() const { return m_label; }
  const Look& look() const { return m_look; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QRectF cardRect() const;
  FittedPicture m_picture;
  QString m_label;
  Look m_look;
  std::function<void()> m_onTap;
};
