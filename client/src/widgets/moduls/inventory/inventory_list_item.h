#pragma once

#include <QString>

#include "models/backend/inventory_content_data.h"
#include "widgets/kit/picture_tile.h"

class ImageButton;

// The card of one inventory item: white, the picture in its upper 15 parts,
// the label (11 parts of the width, shrinking from 13 to 9 points, then cut)
// and the quantity (3 parts, right-aligned) below; the "i" button at
// (10, 10) pins the item to the information bar. Taps elsewhere reach the
// item's radial menu around the card.
class InventoryListItem : public PictureTile {
  Q_OBJECT

 public:
  InventoryListItem(const QString& code, const QString& label, const QString& image, qint64 quantity, Item item,
                    QWidget* parent = nullptr);

  const Item& item() const { return m_item; }
  ImageButton* infoButton() const { return m_info; }

 private:
  Item m_item;
  ImageButton* m_info;
};
