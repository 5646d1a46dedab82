#include "widgets/moduls/inventory/inventory_list_item.h"

#include "widgets/moduls/inventory/inventory_actions.h"

namespace {

PictureTile::Look cardLook(qint64 quantity) {
  PictureTile::Look look;
  look.radius = 30;
  look.pictureShare = 15.0 / 23.0;
  look.largest = 13;
  look.smallest = 9;
  look.labelShare = 11.0 / 14.0;
  look.number = QString::number(quantity);
  return look;
}

}  // namespace

InventoryListItem::InventoryListItem(const QString& code, const QString& label, const QString& image, qint64 quantity,
                                     Item item, QWidget* parent)
    : PictureTile(QStringLiteral("inventoryItem_") + code, image, label, cardLook(quantity), {}, parent),
      m_item(std::move(item)),
      m_info(
          addInfoButton(QStringLiteral("inventoryItemInfo_") + code, [this] { InventoryActions::pinItem(m_item); })) {}
