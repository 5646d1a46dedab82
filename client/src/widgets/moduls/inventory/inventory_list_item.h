#pragma once

#include <QString>

#include "models/backend/inventory_content_data.h"
#include "widgets/common_widgets/radial_menu/radial_menu.h"
#include "widgets/kit/picture_tile.h"

class ImageButton;

// The card of one inventory item, which is also the trigger of the item's
// radial menu (named "inventoryMenu_<code>"): white, the picture in its
// upper 15 parts, the label (11 parts of the width, shrinking from 13 to 9
// points, then cut) and the quantity (3 parts, right-aligned) below; the "i"
// button at (10, 10) pins the item to the information bar. Taps elsewhere
// open the menu around the card. Two widgets a card: this and the button.
class InventoryListItem : public RadialMenu {
  Q_OBJECT

 public:
  InventoryListItem(const QString& code, const QString& label, const QString& image, qint64 quantity, Item item,
                    QWidget* parent = nullptr);

  const Item& item() const { return m_item; }
  ImageButton* infoButton() const { return m_info; }
  const QString& label() const { return m_card.label(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PictureCard m_card;
  Item m_item;
  ImageButton* m_info;
};
