/*
 * Gives each top-bar page button its int value, taken from the `Page` codes through `toInt`, so
 * menu code can compare them with the int held by `activeMenuProvider`.
 */
#pragma once

#include "models/codes.h"
#include "models/providers/page_location_cells.h"  // activeMenuProvider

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
