#pragma once

#include "global_state.h"

// The lit page button of the top bar: 1 Home, 2 Market, 3 Inventory, 4 Shop,
// 5 Wallet, 6 Achievements, 7 Settings. Written together with the page of
// `navigationProvider`.
inline const CellDef<Cell<int>> activeMenuProvider = simpleCell("activeMenuProvider", 1);

// The button values.
namespace ActiveMenu {
inline constexpr int home = 1;
inline constexpr int market = 2;
inline constexpr int inventory = 3;
inline constexpr int shop = 4;
inline constexpr int wallet = 5;
inline constexpr int achievements = 6;
inline constexpr int settings = 7;
}  // namespace ActiveMenu
