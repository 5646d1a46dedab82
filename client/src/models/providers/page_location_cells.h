#pragma once

// The page in sight and the locations the inventory and market pages show.
// The pages write them; the badge counters read them to reload the view of
// the location in sight, and to count nothing for the page in sight.

#include <QString>

#include <optional>

#include "models/codes.h"
#include "models/providers/global_state.h"

// The lit page button of the top bar, the number of its `Page`: 1 Home,
// 2 Market, 3 Inventory, 4 Shop, 5 Wallet, 6 Achievements, 7 Settings.
// Written together with the page of `navigationProvider`.
inline const CellDef<Cell<int>> activeMenuProvider = simpleCell("activeMenuProvider", toInt(Page::Home));

// The values of `activeMenuProvider`, one a page button.
namespace ActiveMenu {
inline constexpr int home = toInt(Page::Home);
inline constexpr int market = toInt(Page::Market);
inline constexpr int inventory = toInt(Page::Inventory);
inline constexpr int shop = toInt(Page::Shop);
inline constexpr int wallet = toInt(Page::Wallet);
inline constexpr int achievements = toInt(Page::Achievements);
inline constexpr int settings = toInt(Page::Settings);
}  // namespace ActiveMenu

// The location whose inventory the inventory page shows; absent until the
// player picks one (the default location is then shown).
inline const CellDef<Cell<std::optional<QString>>> cityProvider = simpleCell("cityProvider", std::optional<QString>());

// The city whose market the market page shows; absent until the player picks
// one (the default location is then shown).
inline const CellDef<Cell<std::optional<QString>>> cityProviderMarket =
    simpleCell("cityProviderMarket", std::optional<QString>());
