#pragma once

#include "models/providers/global_state.h"
#include "models/codes.h"

// The lit page button of the top bar, the number of its `Page`: 1 Home,
// 2 Market, 3 Inventory, 4 Shop, 5 Wallet, 6 Achievements, 7 Settings.
// Written together with the page of `navigationProvider`.
inline const CellDef<Cell<int>> activeMenuProvider = simpleCell("activeMenuProvider", toInt(Page::Home));

// The button values.
namespace ActiveMenu {
inline constexpr int home = toInt(Page::Home);
inline constexpr int market = toInt(Page::Market);
inline constexpr int inventory = toInt(Page::Inventory);
inline constexpr int shop = toInt(Page::Shop);
inline constexpr int wallet = toInt(Page::Wallet);
inline constexpr int achievements = toInt(Page::Achievements);
inline constexpr int settings = toInt(Page::Settings);
}  // namespace ActiveMenu
