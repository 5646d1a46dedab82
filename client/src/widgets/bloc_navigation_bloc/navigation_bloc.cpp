#include "widgets/bloc_navigation_bloc/navigation_bloc.h"

#include "models/enum_values.h"

namespace {
const EnumValues<NavigationEvents>& names() {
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
}  // namespace

QString toString(NavigationEvents event) { return names().toString(event); }

std::optional<NavigationEvents> navigationEventsFromString(const QString& text) { return names().fromString(text); }
