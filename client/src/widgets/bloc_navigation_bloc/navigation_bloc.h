#pragma once

#include <QString>

#include <optional>

#include "models/providers/global_state.h"
#include "models/codes.h"
#include "models/providers/cell.h"

// Which page the main layout shows. Every writer also sets the top bar's
// `activeMenuProvider`, so the lit button and the page agree.
enum class NavigationEvents {
  HomePageClickedEvent,         // 0: home page with the lake or sea map
  SettingsPageClickedEvent,     // 1
  InventoryPageClickEvent,      // 2
  ShopPageClickEvent,           // 3
  MarketPageClickEvent,         // 4
  WalletPageClickEvent,         // 5
  AchievementPageClickEvent,    // 6
  ControlCenterPageClickEvent,  // 7: no writer selects it
};

// "NavigationEvents." followed by the value's name, and back.
QString toString(NavigationEvents event);
std::optional<NavigationEvents> navigationEventsFromString(const QString& text);

// The one mapping between the page events and the `Page` values (whose numbers
// light the top bar's buttons): each event names exactly one page.
Page pageOf(NavigationEvents event);
NavigationEvents navigationEventOf(Page page);

// The page selector's holder; a write notifies also when the value is the same.
class NavigationNotifier final : public Holder<NavigationEvents> {
 public:
  explicit NavigationNotifier(StateContainer&) : Holder(NavigationEvents::HomePageClickedEvent) {}
  void setState(NavigationEvents event) { replaceState(event); }
};

inline const CellDef<NavigationNotifier> navigationProvider = holderCell<NavigationNotifier>("navigationProvider");
