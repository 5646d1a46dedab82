/*
 * Checks the two-way mapping between navigation events and pages, and each page's integer number.
 */
#include <gtest/gtest.h>

#include "models/codes.h"
#include "widgets/bloc_navigation_bloc/navigation_bloc.h"

namespace {

TEST(PageMapping, EveryPageEventNamesOnePageAndBack) {
  struct Case {
    NavigationEvents event;
    Page page;
    int button;
  };
  // Each row pairs an event with its page and the button number 1 to 8. The number is streamed
  // with each failure to show which row failed.
  for (const Case& c : {Case{NavigationEvents::HomePageClickedEvent, Page::Home, 1},
                        Case{NavigationEvents::MarketPageClickEvent, Page::Market, 2},
                        Case{NavigationEvents::InventoryPageClickEvent, Page::Inventory, 3},
                        Case{NavigationEvents::ShopPageClickEvent, Page::Shop, 4},
                        Case{NavigationEvents::WalletPageClickEvent, Page::Wallet, 5},
                        Case{NavigationEvents::AchievementPageClickEvent, Page::Achievements, 6},
                        Case{NavigationEvents::SettingsPageClickedEvent, Page::Settings, 7},
                        Case{NavigationEvents::ControlCenterPageClickEvent, Page::ControlCenter, 8}}) {
    EXPECT_EQ(pageOf(c.event), c.page) << c.button;
    EXPECT_EQ(navigationEventOf(c.page), c.event) << c.button;
    EXPECT_EQ(toInt(c.page), c.button);
  }
}

}  // namespace
