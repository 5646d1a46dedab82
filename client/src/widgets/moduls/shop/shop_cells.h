#pragma once

// The cells of the shop page. They share their names with cells of the
// inventory, market and achievements pages, but are cells of their own, so
// they live in this namespace. The filters live for the process: a hidden
// type or a collapsed section stays so across visits of the page.

#include <QList>
#include <QString>

#include <optional>

#include "models/backend/shop_cart_data.h"
#include "models/providers/global_state.h"

namespace ShopCells {

// Section keys ("SHOP", "ORE", ...) whose content is collapsed.
inline const CellDef<Cell<QList<QString>>> gridVisibility = simpleCell("shopGridVisibility", QList<QString>());
// Item-type names ("EQUIPMENT", "AMMO", "RESOURCE") the chips hide.
inline const CellDef<Cell<QList<QString>>> typeVisibility = simpleCell("shopTypeFilter", QList<QString>());
// Item-type names whose group inside the "Shop" section is collapsed.
inline const CellDef<Cell<QList<QString>>> shopTypeVisibility = simpleCell("shopTypeVisibility", QList<QString>());
// The code of the ore item being bought, from the question to the purchase.
inline const CellDef<Cell<std::optional<QString>>> selectedItemProvider =
    simpleCell("shopSelectedItemProvider", std::optional<QString>());
// The player's open order while the shop list shows; its first value is the
// order the library holds (see ShopActions::newShopOrder).
extern const CellDef<Cell<Shared<ShopCart>>> cartDataProvider;
// The award chosen in the custom-token form, while the form is open.
inline const CellDef<Cell<std::optional<QString>>> selectedAwardProvider =
    simpleCell("selectedAwardProvider", std::optional<QString>(), true);

}  // namespace ShopCells
