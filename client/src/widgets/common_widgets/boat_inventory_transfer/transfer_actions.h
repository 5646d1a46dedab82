#pragma once

// What the transfer dialog does with the game library. Opening loads the
// boat's and the city's inventories and capacities. A tap on an item moves
// it to the other side: one unit when it holds 5 or fewer, else as many as
// the transfer quantity dialog answers (nothing for none or 0). A refused
// move raises the app string "inventory_transfer_no_space"; a move made
// reloads the capacities and updates both sides at once. Both lists are read
// again after every tap. UI thread only.

#include <QString>

#include "models/backend/inventory_content_data.h"

namespace TransferActions {

// The holders' loads, in order: boat, city, boat capacity, city capacity.
void open(const QString& boat, const QString& city);

// The tap on `code` in the list of `location`.
void selectItem(const QString& code, const QString& location, const QString& boat, const QString& city);

// The item under the pointer: of the boat's list when the hovered location
// is the boat's, else of the city's; none when nothing is hovered.
const Item* getHoverItem(const Shared<InventoryContent>& boat, const Shared<InventoryContent>& city,
                         const std::optional<QString>& code, const std::optional<QString>& location);

// The card's title: the label, with `count(quantity)` after it.
QString title(const QString& label, qint64 quantity);
// " (" quantity ")" when above 1, else nothing.
QString count(qint64 quantity);
// A description for the hover panel: "#VOL#" as "Volume: " and the volume,
// "#tier#" as nothing.
QString hoverDescription(const Item& item);

}  // namespace TransferActions
