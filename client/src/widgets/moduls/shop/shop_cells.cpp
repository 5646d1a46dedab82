/*
 * Defines the cart cell, whose factory fills it with the library's open order when the container
 * creates it.
 */
#include "widgets/moduls/shop/shop_cells.h"

#include "widgets/moduls/shop/shop_actions.h"

namespace ShopCells {

const CellDef<Cell<Shared<ShopCart>>> cartDataProvider{
    "cartDataProvider",
    [](StateContainer&) { return std::make_unique<Cell<Shared<ShopCart>>>(ShopActions::newShopOrder()); }, true};

}  // namespace ShopCells
