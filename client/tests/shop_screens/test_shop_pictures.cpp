// Pictures of the shop's screens (with BCR_SHOTS_DIR set) at the smallest
// and a large window, with the longest labels, every kind of card and full
// sections.
#include <QScrollBar>

#include "models/providers/chat_provider.h"
#include "models/providers/info_bar_holders.h"
#include "shop_screens/shop_fixture.h"

namespace {

TEST_F(ShopTest, Pictures) {
  // Runs only when the directory variable is set, and is skipped otherwise.
  if (qEnvironmentVariableIsEmpty("BCR_SHOTS_DIR")) GTEST_SKIP() << "pictures only on request";
  loginFirstRun();
  const std::string longLabel = "Extraordinarily long named reinforced oak hull plating of the northern yards";
  Json coin = Json::array();
  const char* types[] = {"EQUIPMENT", "AMMO", "RESOURCE"};
  // Mixes card kinds. Types cycle with i % 3. Items with i % 4 == 1 (1, 5, 9, 13) are unavailable.
  // Even i are dated 30 days back and so are not new. Items with i % 5 == 0 (0, 5, 10) get a
  // twelve-digit price, and items with i % 3 == 0 get the long label.
  for (int i = 0; i < 14; ++i) {
    coin.push_back(offer("coin-" + std::to_string(i), types[i % 3], 1 + i % 3, i % 4 != 1,
                         now() - (i % 2 ? 0 : 30 * 86400), i % 5 == 0 ? 123456789012 : 25000 + i, "BCH",
                         i % 3 ? "Cannon shell " + std::to_string(i) : longLabel));
  }
  Json ore = Json::array();
  // Five ore offers: only i == 2 is unavailable, and only the first has the long label.
  for (int i = 0; i < 5; ++i) {
    ore.push_back(offer("ore-" + std::to_string(i), types[i % 3], 1 + i % 3, i != 2, now(), 15 + i * 1000, "fe",
                        i == 0 ? longLabel : "Rowing boat"));
  }
  Json gold = draw("GOLD-1", 12);
  gold["assetLabel"] = longLabel;
  // The same screens are shot at both window sizes, each file name suffixed with the window width.
  for (const QSize size : {QSize(1100, 650), QSize(1920, 1080)}) {
    const QString suffix = QStringLiteral("-%1").arg(size.width());
    m_app->resize(size);
    inject("M45", gold.dump());
    inject("M46", draw("SILVER-1", 3).dump());
    inject("M47", draw("STOCK-1", 1).dump());
    // The chat is shown again each round, so pinning is what hides it in the info-bar shot.
    globalStateContainer().write(chatHiddenProvider, false);
    openShop(Json{{"MonetaryItems", coin}, {"OreItems", ore}}, cart({"coin-0", "coin-3"}, 123456789012));
    drainCellReactions();
    shot("shop-list" + suffix);
    if (auto* ammo = list()->list()->content()->findChild<QWidget*>("shopGrid_AMMO")) {
      // Sets the scroll value to the AMMO grid's top plus 30 minus two header rows. The grid's top
      // then sits 2 × rowHeight − 30 pixels below the viewport top, under the stuck headers.
      list()->list()->verticalScrollBar()->setValue(ammo->y() + 30 - 2 * StickyHeader::rowHeight);
      drainCellReactions();
      shot("shop-list-scrolled" + suffix);
    }
    list()->list()->verticalScrollBar()->setValue(list()->list()->verticalScrollBar()->maximum());
    drainCellReactions();
    shot("shop-list-end" + suffix);
    clickNamed("shopItemInfo_coin-0");
    clickNamed("shopItemInfo_ore-1");
    MarketInfoBarItem order;
    order.id = 100;
    order.txDate = 1700000000;
    order.tokenQuantity = 3;
    order.txHash = "4f1c0ffee4f1c0ffee4f1c0ffee4f1c0ffee4f1c0ffee4f1c0ffee4f1c0ffee1";
    order.assetImgUrl = "constructs/08-share.png";
    order.assetLabel = QString::fromStdString(longLabel);
    order.price = 2200;
    order.openedFromShop = true;
    globalStateContainer().read(infoShopItemsProvider).addMarketItem(100, order);
    drainCellReactions();
    shot("shop-infobar" + suffix);
    clickNamed("shopCheckout");
    ASSERT_TRUE(waitUntil([&] { return topIs("orderDialogRoute"); }));
    shot("shop-order-dialog" + suffix);
    click(inTop<QWidget>("orderDialogNo"));
    ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }));
    clickNamed("shopItem_ore-0");
    ASSERT_TRUE(waitUntil([&] { return topIs("confirmDialogRoute"); }));
    shot("shop-ore-question" + suffix);
    click(inTop<QWidget>("confirmDialogNo"));
    ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }));
    clickNamed("marketListItem_custom-token_custom-token");
    ASSERT_TRUE(waitUntil([&] { return topIs("customTokenDialogRoute"); }));
    // Confirm on the empty form, so the shot shows every error message.
    click(inTop<QWidget>("customTokenConfirm"));
    drainCellReactions();
    shot("shop-custom-token" + suffix);
    tapOutside();
    ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }));
    clickNamed("marketListItem_GOLD-LOTTERY_GOLD-1");
    shot("shop-draw-table" + suffix);
    // Unpins every entry, by code or by id, so the next window size starts with an empty info bar.
    for (const InfoShopItem& entry : *globalStateContainer().value(infoShopItemsProvider)) {
      if (entry.code) globalStateContainer().read(infoShopItemsProvider).removeItem(*entry.code);
      if (entry.id) globalStateContainer().read(infoShopItemsProvider).removeItem(*entry.id);
    }
  }
}

}  // namespace
