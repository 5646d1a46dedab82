/*
 * Maps each navigation event to its qualified name and to its page through two fixed tables, both
 * searched linearly. Name lookups go through an enum table built on first use. Page lookups scan
 * an array of eight pairs in either direction and fall back to the home entries when nothing
 * matches.
 */
#include "widgets/bloc_navigation_bloc/navigation_bloc.h"

#include <array>
#include <utility>

#include "models/enum_values.h"

namespace {
const EnumValues<NavigationEvents>& names() {
  // A function-local static is built on the first call, so code running in other files' static
  // initialisers still finds it ready.
  static const EnumValues<NavigationEvents> table{
      {QStringLiteral("NavigationEvents.HomePageClickedEvent"), NavigationEvents::HomePageClickedEvent},
      {QStringLiteral("NavigationEvents.SettingsPageClickedEvent"), NavigationEvents::SettingsPageClickedEvent},
      {QStringLiteral("NavigationEvents.InventoryPageClickEvent"), NavigationEvents::InventoryPageClickEvent},
      {QStringLiteral("NavigationEvents.ShopPageClickEvent"), NavigationEvents::ShopPageClickEvent},
      {QStringLiteral("NavigationEvents.MarketPageClickEvent"), NavigationEvents::MarketPageClickEvent},
      {QStringLiteral("NavigationEvents.WalletPageClickEvent"), NavigationEvents::WalletPageClickEvent},
      {QStringLiteral("NavigationEvents.AchievementPageClickEvent"), NavigationEvents::AchievementPageClickEvent},
      {QStringLiteral("NavigationEvents.ControlCenterPageClickEvent"), NavigationEvents::ControlCenterPageClickEvent},
  };
  return table;
}

// Each event and each page appears exactly once, so pageOf and navigationEventOf undo each other
// over these eight pairs.
constexpr std::array<std::pair<NavigationEvents, Page>, 8> pages{{
    {NavigationEvents::HomePageClickedEvent, Page::Home},
    {NavigationEvents::SettingsPageClickedEvent, Page::Settings},
    {NavigationEvents::InventoryPageClickEvent, Page::Inventory},
    {NavigationEvents::ShopPageClickEvent, Page::Shop},
    {NavigationEvents::MarketPageClickEvent, Page::Market},
    {NavigationEvents::WalletPageClickEvent, Page::Wallet},
    {NavigationEvents::AchievementPageClickEvent, Page::Achievements},
    {NavigationEvents::ControlCenterPageClickEvent, Page::ControlCenter},
}};
}  // namespace

QString toString(NavigationEvents event) { return names().toString(event); }

std::optional<NavigationEvents> navigationEventsFromString(const QString& text) { return names().fromString(text); }

Page pageOf(NavigationEvents event) {
  for (const auto& [each, page] : pages) {
    if (each == event) return page;
  }
  // No listed event reaches this line; a value outside the enum, such as one cast from an integer,
  // shows the home page.
  return Page::Home;
}

NavigationEvents navigationEventOf(Page page) {
  for (const auto& [event, each] : pages) {
    if (each == page) return event;
  }
  return NavigationEvents::HomePageClickedEvent;
}
