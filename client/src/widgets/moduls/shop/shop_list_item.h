#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "widgets/kit/picture_tile.h"

class ImageButton;

// The card of one shop offer: grey when it cannot be bought, 0xFF8FE8F7 when
// it is in the cart, else white; the picture in the upper 7 parts, the label
// and the price (2 lines each, shrinking, then cut) in the lower 6; drawn at
// 0.6 opacity when it is unavailable ammunition; the "i" button at the top
// left pins it to the shop information bar; a red "NEW" at the top right
// while it is new. A tap runs `onTap(code)` when the offer can be bought, or
// when it is ammunition (item type 2) even though it cannot.
class ShopListItem : public PictureTile {
  Q_OBJECT

 public:
  struct Offer {
    QString description;
    QString code;
    bool isNew = false;
    bool notAvailable = false;
    bool coin = true;  // priced in coin (satoshi), else in `currencyType`
    bool inCart = false;
    qint64 price = 0;
    QString image;
    QString label;
    QString currencyType;            // ore-priced offers only
    std::optional<qint64> itemType;  // coin-priced offers only
  };

  ShopListItem(Offer offer, std::function<void(const QString& code)> onTap, QWidget* parent = nullptr);

  const Offer& offer() const { return m_offer; }
  // The price as shown: satoshi or coins by the preference, or the amount and the ore.
  QString priceText() const;
  // Whether a tap on the card of `offer` reaches its action.
  static bool tappable(const Offer& offer);
  ImageButton* infoButton() const { return m_info; }

  static QColor greyFill() { return QColor(0xFF9E9E9Eu); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  static Look lookOf(const Offer& offer);
  static std::function<void()> tapOf(const Offer& offer, std::function<void(const QString& code)> onTap);
  Offer m_offer;
  ImageButton* m_info;
};
