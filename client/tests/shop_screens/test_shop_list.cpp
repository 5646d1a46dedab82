// The shop list over the stand-in: its sections, the new marks, the cards'
// looks and taps, the chips and the information bar.
#include "helper/theme.h"
#include "models/providers/info_bar_holders.h"
#include "models/providers/chat_provider.h"
#include "shop_screens/shop_fixture.h"
#include "widgets/kit/page_stack.h"
#include "widgets/moduls/market/market_list_item.h"
#include "widgets/moduls/shop/shop_actions.h"
#include "widgets/moduls/shop/shop_info_bar.h"

namespace {

TEST_F(ShopTest, TheLibrarysCatalogueShowsInItsSectionsAndDrawsWithoutOrdersAreLeftOut) {
  loginFirstRun();
  // Answers for the three draw calls. The empty M46 answer leaves SILVER-LOTTERY out, while
  // STOCK-1 with 0 is still listed.
  inject("M45", draw("GOLD-1", 2).dump());
  inject("M46", "");
  inject("M47", draw("STOCK-1", 0).dump());
  openShop();
  // The sections come in a fixed order. NEW-TOKEN appears even though nothing is injected for it.
  EXPECT_EQ(list()->sectionKeys(), (QStringList{"SHOP", "ORE", "GOLD-LOTTERY", "STOCK", "NEW-TOKEN"}));
  EXPECT_EQ(label("shopTitle"), QStringLiteral("Shop and drafts"));
  for (const char* name :
       {"shopSection_SHOP", "shopSection_ORE", "shopSection_GOLD-LOTTERY", "shopSection_STOCK", "shopSection_NEW-TOKEN",
        "shopGroup_EQUIPMENT", "shopGroup_AMMO", "shopGroup_RESOURCE", "marketListItem_GOLD-LOTTERY_GOLD-1",
        "marketListItem_custom-token_custom-token", "shopSummary"}) {
    EXPECT_NE(find<QWidget>(name), nullptr) << name;
  }
  EXPECT_EQ(find<QWidget>("shopSection_SILVER-LOTTERY"), nullptr);
  auto* gold = find<MarketListItem>("marketListItem_GOLD-LOTTERY_GOLD-1");
  // The 2 given to draw appears both as the line "B:2" and as the badge.
  EXPECT_EQ(gold->lines(), QStringList{"B:2"});
  EXPECT_EQ(gold->badgeText(), QStringLiteral("2"));
  EXPECT_EQ(find<MarketListItem>("marketListItem_custom-token_custom-token")->lines(), QStringList{"1 BCH"});
  // With 0, the stock card shows a single empty line.
  EXPECT_EQ(find<MarketListItem>("marketListItem_STOCK_STOCK-1")->lines(), QStringList{""});
  for (const char* code : {"hull-1", "shell-1", "plank-1", "rowing-boat"}) EXPECT_NE(card(code), nullptr) << code;
  // Ore prices carry their own unit, while coin prices are shown in satoshi with grouping.
  EXPECT_EQ(card("rowing-boat")->priceText(), QStringLiteral("15 fe"));
  EXPECT_EQ(card("hull-1")->priceText(), QStringLiteral("25,000 Sat"));
}

TEST_F(ShopTest, ASectionDroppedForMissingDataStaysAwayUntilTheNextVisit) {
  loginFirstRun();
  inject("M45", "");
  // No catalogue offers other than ore and an empty gold answer leave only ORE and NEW-TOKEN.
  openShop(Json{{"OreItems", Json::array({offer("rowing-boat", "EQUIPMENT", 1, true)})}});
  EXPECT_EQ(list()->sectionKeys(), (QStringList{"ORE", "NEW-TOKEN"}));
  // The data arrives while the list lives: the sections stay away.
  globalStateContainer()
      .read(goldLotteryProvider)
      .fillMarketData(shopMarketItemsFromJson(QString::fromStdString(draw("GOLD-1", 1).dump())));
  globalStateContainer()
      .read(shopDataProvider)
      .fillShop(shopContentFromJson(QString::fromStdString(catalogue().dump())));
  // Filling the providers while the list is open does not bring the missing sections back. The
  // sections are chosen only when a list is built.
  drainCellReactions();
  EXPECT_EQ(list()->sectionKeys(), (QStringList{"ORE", "NEW-TOKEN"}));
  EXPECT_EQ(find<QWidget>("shopSection_SHOP"), nullptr);
  // The next visit builds a new list with every section that has data.
  inject("M45", draw("GOLD-1", 1).dump());
  // A new visit builds a new list and picks up every section that now has data.
  openShop();
  EXPECT_TRUE(list()->sectionKeys().contains("SHOP"));
  EXPECT_TRUE(list()->sectionKeys().contains("GOLD-LOTTERY"));
}

TEST_F(ShopTest, EachVisitStartsAFreshNavigatorOnTheListAndTheDrawCardsOpenTheirTables) {
  loginFirstRun();
  inject("M45", draw("GOLD-1", 2).dump());
  openShop();
  auto* stack = find<PageStack>("shopPageNavigator");
  ASSERT_NE(stack, nullptr);
  // Each visit starts with the list as the only page; tapping a draw card pushes its table as a
  // second page.
  EXPECT_EQ(stack->depth(), 1);
  clickNamed("marketListItem_GOLD-LOTTERY_GOLD-1");
  EXPECT_EQ(stack->depth(), 2);
  ASSERT_NE(find<QWidget>("lotteryListDetail"), nullptr);
  // Info pins the order to the shop bar, once however often it is pressed.
  globalStateContainer().write(chatHiddenProvider, false);
  clickNamed("lotteryTableInfo_100");
  // The second press adds nothing: the pinned list keeps one entry, id 100, marked as opened from
  // the shop.
  clickNamed("lotteryTableInfo_100");
  const auto& pinned = *globalStateContainer().value(infoShopItemsProvider);
  ASSERT_EQ(pinned.size(), 1u);
  EXPECT_EQ(pinned[0].id, std::optional<qint64>(100));
  EXPECT_TRUE(pinned[0].orderCard.openedFromShop);
  EXPECT_TRUE(globalStateContainer().value(chatHiddenProvider));
  // The info card shows up later than the press, so it is polled for.
  ASSERT_TRUE(waitUntil([&] { return find<QWidget>("shopInfoCard_100_sell") != nullptr; }));
  clickNamed("lotteryBack");
  ASSERT_TRUE(waitUntil([&] { return stack->depth() == 1; }));
  // The draw table is opened again right before the visit, so the check below shows that a visit
  // never reuses a deeper page stack.
  clickNamed("marketListItem_GOLD-LOTTERY_GOLD-1");
  openShop();
  // Polled until exactly one navigator exists, because the old one must be gone and not merely
  // hidden.
  ASSERT_TRUE(waitUntil([&] { return m_app->findChildren<PageStack*>("shopPageNavigator").size() == 1; }));
  auto* fresh = find<PageStack>("shopPageNavigator");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->depth(), 1);
}

// An item is new while its age is under 7 × 86,400 = 604,800 seconds. At 604,799 it is still new,
// and at exactly 604,800 it is not. A negative age, meaning a date in the future, also counts as
// new.
TEST(ShopNewMark, LastsSevenWholeDays) {
  const QDateTime now = QDateTime::fromSecsSinceEpoch(1'700'000'000);
  const qint64 day = 86400;
  const struct {
    qint64 age;
    bool isNew;
  } cases[] = {{0, true},        {6 * day + 23 * 3600, true}, {7 * day - 1, true},
               {7 * day, false}, {30 * day, false},           {-day, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(ShopActions::isNew(now.toSecsSinceEpoch() - c.age, now), c.isNew) << c.age;
  }
}

// The same rule is applied to the dates the offers carry. "old" is 7 days and 60 seconds back, and
// "soon" is dated a day ahead.
TEST_F(ShopTest, CardsCarryTheNewMarkByTheirEffectiveDate) {
  loginFirstRun();
  const qint64 day = 86400;
  openShop(
      Json{{"MonetaryItems",
            {offer("fresh", "EQUIPMENT", 1, true, now() - 6 * day - 23 * 3600),
             offer("old", "EQUIPMENT", 1, true, now() - 7 * day - 60), offer("soon", "AMMO", 2, true, now() + day)}},
           {"OreItems", Json::array()}});
  EXPECT_TRUE(card("fresh")->offer().isNew);
  EXPECT_FALSE(card("old")->offer().isNew);
  EXPECT_TRUE(card("soon")->offer().isNew);
}

TEST_F(ShopTest, UnavailableAmmoStaysTappableButUnavailableEquipmentDoesNot) {
  loginFirstRun();
  openShop(Json{{"MonetaryItems",
                 {offer("shell-1", "AMMO", 2, false), offer("hull-1", "EQUIPMENT", 1, false),
                  offer("plank-1", "RESOURCE", 3, true)}},
                {"OreItems", {offer("boat", "EQUIPMENT", 1, false, 0, 15, "fe")}}},
           cart({"hull-1", "plank-1"}, 50000));
  // An available item in the cart gets the accent fill.
  EXPECT_EQ(card("plank-1")->look().fill, Theme::color(Theme::lightAccent)) << "in the cart";
  ShopListItem* ammo = card("shell-1");
  ShopListItem* equipment = card("hull-1");
  ASSERT_TRUE(ammo && equipment);
  EXPECT_EQ(ammo->look().fill, ShopListItem::greyFill());
  // Unavailable equipment is grey even though it is in the cart, and it keeps full opacity, while
  // unavailable ammo is grey at 0.6.
  EXPECT_EQ(equipment->look().fill, ShopListItem::greyFill()) << "in the cart, but not available";
  EXPECT_DOUBLE_EQ(ammo->look().opacity, 0.6);
  EXPECT_DOUBLE_EQ(equipment->look().opacity, 1.0);

  // Injected before the taps, so only a tap that actually reaches M24 records a call.
  inject("M24", envelope("", cart({"shell-1"}, 25000).dump()));
  // Taps on unavailable equipment and on the unavailable ore item send nothing and open no
  // question.
  clickNamed("shopItem_hull-1");
  clickNamed("shopItem_boat");
  EXPECT_TRUE(callsOf("M24").isEmpty());
  EXPECT_TRUE(callsOf("M22").isEmpty());
  EXPECT_EQ(top(), nullptr);
  clickNamed("shopItem_shell-1");
  EXPECT_EQ(callsOf("M24"), (QList<QStringList>{{"shell-1", "1"}}));
  // The "i" button works on both.
  clickNamed("shopItemInfo_hull-1");
  clickNamed("shopItemInfo_shell-1");
  const auto& pinned = *globalStateContainer().value(infoShopItemsProvider);
  ASSERT_EQ(pinned.size(), 2u);
  EXPECT_EQ(pinned[0].code, std::optional<QString>("hull-1"));
  EXPECT_EQ(pinned[0].shopCard.description, QStringLiteral("About hull-1 #VOL#"));
  EXPECT_TRUE(globalStateContainer().value(chatHiddenProvider));
  ASSERT_TRUE(waitUntil([&] { return find<QWidget>("shopInfoCard_shell-1") != nullptr; }));
  EXPECT_NE(find<QWidget>("shopInfoCard_hull-1"), nullptr);
}

TEST_F(ShopTest, ChipsHideTypesAndCollapseTheirGroupsTogether) {
  loginFirstRun();
  openShop();
  // The chip state follows this cell: a type listed here has its grid removed.
  globalStateContainer().write(ShopCells::shopTypeVisibility, QList<QString>{"AMMO"});
  drainCellReactions();
  EXPECT_EQ(find<QWidget>("shopGrid_AMMO"), nullptr);
  // The first tap leaves both cells holding {"AMMO"} and the chip unchecked. The second empties
  // both cells and brings the grid back.
  clickNamed("shopChip_Ammo");
  EXPECT_EQ(globalStateContainer().value(ShopCells::typeVisibility), QList<QString>{"AMMO"});
  EXPECT_EQ(globalStateContainer().value(ShopCells::shopTypeVisibility), QList<QString>{"AMMO"});
  EXPECT_FALSE(find<QPushButton>("shopChip_Ammo")->isChecked());
  clickNamed("shopChip_Ammo");
  EXPECT_TRUE(globalStateContainer().value(ShopCells::typeVisibility).isEmpty());
  EXPECT_TRUE(globalStateContainer().value(ShopCells::shopTypeVisibility).isEmpty());
  EXPECT_NE(find<QWidget>("shopGrid_AMMO"), nullptr);

  // All three off: the three sub-headers, no cards, the summary row; no ore cards.
  clickNamed("shopChip_Equipment");
  clickNamed("shopChip_Ammo");
  clickNamed("shopChip_Resource");
  for (const char* name : {"shopGroup_EQUIPMENT", "shopGroup_AMMO", "shopGroup_RESOURCE", "shopSummary"})
    EXPECT_NE(find<QWidget>(name), nullptr) << name;
  EXPECT_EQ(m_app->findChildren<ShopListItem*>().size(), 0);
  EXPECT_EQ(find<QWidget>("shopGrid_ORE"), nullptr);
  // A section header collapses and opens its section; collapsed stays so on the next visit.
  for (const char* chip : {"shopChip_Equipment", "shopChip_Ammo", "shopChip_Resource"}) clickNamed(chip);
  // Tapping a section header collapses that section. It stays collapsed on the next visit until it
  // is tapped again.
  clickNamed("shopSection_ORE");
  EXPECT_EQ(card("rowing-boat"), nullptr);
  openShop();
  EXPECT_EQ(card("rowing-boat"), nullptr);
  clickNamed("shopSection_ORE");
  EXPECT_NE(card("rowing-boat"), nullptr);
}

TEST(ShopInfoItems, OffersMatchByCodeAndOrdersById) {
  // This plain TEST has no fixture, so it works on the global container directly and clears it at
  // the end. That way later tests start without these entries.
  auto& holder = globalStateContainer().read(infoShopItemsProvider);
  globalStateContainer().write(chatHiddenProvider, false);
  holder.addShopItem("hull-1", {"hull-1", "Hull", "a.png", "d"});
  // A second offer with the same code is ignored, so the first label, "Hull", is kept.
  holder.addShopItem("hull-1", {"hull-1", "Other", "a.png", "d"});
  MarketInfoBarItem order;
  order.id = 7;
  holder.addMarketItem(7, order);
  holder.addMarketItem(7, order);
  holder.addMarketItem(8, order);
  // The two id-7 orders collapse into one, which gives one offer and two orders.
  ASSERT_EQ(holder.state()->size(), 3u);
  EXPECT_EQ((*holder.state())[0].shopCard.label, QStringLiteral("Hull"));
  EXPECT_TRUE(globalStateContainer().value(chatHiddenProvider));
  // Removal is overloaded, by id for orders and by code for offers. Only id 8 is left at the end.
  holder.removeItem(qint64{7});
  ASSERT_EQ(holder.state()->size(), 2u);
  holder.removeItem(QStringLiteral("hull-1"));
  ASSERT_EQ(holder.state()->size(), 1u);
  EXPECT_EQ((*holder.state())[0].id, std::optional<qint64>(8));
  holder.removeItem(qint64{8});
  globalStateContainer().clear();
}

}  // namespace
