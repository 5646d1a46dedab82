/*
 * Draws one inventory card through `PictureCard`; as a `RadialMenu` it also opens that item's
 * menu. The picture takes 15 of 23 parts, the label 11 of 14 parts of the width at 9 to 13 points,
 * and the quantity is the card's number. The info button pins the card's own copy of the item.
 */
#include "widgets/moduls/inventory/inventory_list_item.h"

#include <QPainter>

#include "widgets/moduls/inventory/inventory_actions.h"

namespace {

PictureCard::Look inventoryCardLook(qint64 quantity) {
  PictureCard::Look look;
  look.radius = 30;
  look.pictureShare = 15.0 / 23.0;
  look.largest = 13;
  look.smallest = 9;
  look.labelShare = 11.0 / 14.0;
  look.number = QString::number(quantity);
  return look;
}

}  // namespace

// Members are built in order `m_card`, `m_item`, `m_info`, so the info button is added to an
// existing card, and its callback reads the stored `m_item`.
InventoryListItem::InventoryListItem(const QString& code, const QString& label, const QString& image, qint64 quantity,
                                     Item item, QWidget* parent)
    : RadialMenu(nullptr, parent),
      m_card(image, label, inventoryCardLook(quantity)),
      m_item(std::move(item)),
      m_info(m_card.addInfoButton(this, QStringLiteral("inventoryItemInfo_") + code,
                                  [this] { InventoryActions::pinItem(m_item); })) {
  setObjectName(QStringLiteral("inventoryMenu_") + code);
}

// All drawing is delegated to `m_card` at the widget's current size.
void InventoryListItem::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  m_card.paint(painter, size());
}
