// The order book and the draw and stock tables over the stand-in's
// "market-branches" player, with the library's own market rules: real
// listings, offers, cancels and deals from the screens to the books.
#include <QLineEdit>

#include "market_fixture.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/inventory_data_provider.h"
#include "models/providers/market_data_provider.h"
#include "models/providers/shop_data_provider.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/market/market_list_detail.h"
#include "widgets/moduls/shop/lottery_list_detail.h"
#include "widgets/moduls/shop/stock_list_detail.h"

namespace {

class MarketBranchesTest : public MarketTest {
 protected:
  void SetUp() override {
    MarketTest::SetUp();
    const Json loaded = control({{"cmd", "scenario"}, {"name", "market-branches"}});
    ASSERT_TRUE(loaded.value("ok", false)) << loaded.dump();
    m_orders = loaded.at("orders");
  }
  QString id(const char* name) const { return QString::number(m_orders.at(name).get<qint64>()); }
  MarketListDetail* openBook(const char* code, const char* location, const char* type) {
    FetchDataApi().getMarketData(QString::fromLatin1(location));
    FetchDataApi().getMarketItems(QString::fromLatin1(code), QString::fromLatin1(location));
    auto* book = new MarketListDetail(QString::fromLatin1(code), QString::fromLatin1(location),
                                      QString::fromLatin1(type), m_window.get());
    book->resize(m_window->size());
    book->show();
    drainCellReactions();
    return book;
  }
  static qint64 held(const QString& location, const QString& code) {
    FetchDataApi().getInventoryData(location);
    const Shared<InventoryContent>& record = globalStateContainer().value(inventoryDataProvider);
    if (record && record->Items)
      for (const Item& item : *record->Items)
        if (item.Code == code) return item.Quantity.value_or(0);
    return 0;
  }
  static int rows(MarketListDetail* book, const char* type) {
    return book->table(QString::fromLatin1(type))->model()->rowCount();
  }
  void confirmAndWaitFor(const char* confirmButton, const char* nextRoute) {
    click(QString::fromLatin1(confirmButton));
    ASSERT_TRUE(waitUntil([&] { return topIs(nextRoute); }, std::chrono::seconds(10))) << nextRoute;
  }

  Json m_orders;
};

TEST_F(MarketBranchesTest, TheSalmonBookListsOwnAndForeignOrdersWithTheirButtons) {
  MarketListDetail* book = openBook("salmon", "AL", "OTHER");
  EXPECT_EQ(rows(book, "TOKEN-SELL"), 3);
  EXPECT_EQ(rows(book, "TOKEN-BUY"), 2);
  EXPECT_NE(find(QStringLiteral("buyTableCancel_") + id("ownListing")), nullptr);
  EXPECT_NE(find(QStringLiteral("buyTableBid_") + id("foreignListing")), nullptr);
  EXPECT_NE(find(QStringLiteral("sellTableCancel_") + id("ownBid")), nullptr);
  EXPECT_NE(find(QStringLiteral("sellTableBid_") + id("foreignBid")), nullptr);
  delete book;

  MarketListDetail* faucets = openBook("tuna", "AL", "FAUCET");
  EXPECT_EQ(rows(faucets, "FAUCET"), 3);
  delete faucets;

  MarketListDetail* none = openBook("cod", "AL", "OTHER");
  EXPECT_TRUE(none->table(QStringLiteral("TOKEN-SELL"))->placeholder()->isVisible());
}

TEST_F(MarketBranchesTest, AListingMadeFromTheBookLandsAtTheBooksLocation) {
  held(QStringLiteral("CU"), QStringLiteral("cod"));  // the page's inventory: another city's
  openBook("salmon", "AL", "OTHER");
  click(QStringLiteral("createBuyButton"));
  ASSERT_TRUE(waitUntil([&] { return topIs("listingForm"); }));
  EXPECT_EQ(text(QStringLiteral("listingFormAvailable")), QStringLiteral("Available quantity: 12"));
  QTest::keyClicks(find(QStringLiteral("listingFormPrice")), QStringLiteral("2500"));
  find<QLineEdit>(QStringLiteral("listingFormQuantity"))->setText(QStringLiteral("2"));
  confirmAndWaitFor("listingFormConfirm", "infoDialog");
  EXPECT_EQ(text(QStringLiteral("infoDialogHeader")), appString(QStringLiteral("successful_listing")));
  click(QStringLiteral("infoDialogClose"));
  ASSERT_TRUE(waitUntil([&] {
    const SharedList<MarketItems>& list = globalStateContainer().value(marketItemsProvider);
    return list && std::count_if(list->begin(), list->end(), [](const MarketItems& o) {
                     return o.canCancel.value_or(false) && o.type == QStringLiteral("TOKEN-SELL");
                   }) == 2;
  }));
  EXPECT_EQ(held(QStringLiteral("AL"), QStringLiteral("salmon")), 10);
}

TEST_F(MarketBranchesTest, CancellingOwnOrdersReturnsThemOrKeepsTheRowWhenTheReturnDoesNotFit) {
  openBook("salmon", "AL", "OTHER");
  click(QStringLiteral("sellTableCancel_") + id("ownBid"));
  ASSERT_TRUE(waitUntil([&] { return topIs("confirmDialog"); }));
  EXPECT_EQ(text(QStringLiteral("confirmDialogQuestion")), appString(QStringLiteral("market_cancel_token_buy")));
  click(QStringLiteral("confirmDialogYes"));
  ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("sellTableCancel_") + id("ownBid")) == nullptr; },
                        std::chrono::seconds(10)));

  openBook("cod", "CU", "OTHER");
  click(QStringLiteral("buyTableCancel_") + id("fullCancel"));
  ASSERT_TRUE(waitUntil([&] { return topIs("confirmDialog"); }));
  click(QStringLiteral("confirmDialogYes"));
  ASSERT_TRUE(waitUntil([] { return lastError().has_value(); }, std::chrono::seconds(10)));
  EXPECT_EQ(lastError(), QStringLiteral("Not enough space at Cudworth."));
  EXPECT_NE(find(QStringLiteral("buyTableCancel_") + id("fullCancel")), nullptr);
}

TEST_F(MarketBranchesTest, TakingAListingAndARefusedSaleIntoAFaucetBelowTheFee) {
  openBook("salmon", "AL", "OTHER");
  click(QStringLiteral("buyTableBid_") + id("foreignListing"));
  ASSERT_TRUE(waitUntil([&] { return topIs("sellDialog"); }));
  EXPECT_EQ(text(QStringLiteral("sellDialogQty")), QStringLiteral("Qty: 3"));
  EXPECT_EQ(text(QStringLiteral("sellDialogPrice")), QStringLiteral("Price: 9,000 Sat"));
  confirmAndWaitFor("sellDialogConfirm", "infoDialog");
  EXPECT_EQ(text(QStringLiteral("infoDialogHeader")), QStringLiteral("Transaction complete"));
  EXPECT_TRUE(waitUntil([&] { return find(QStringLiteral("buyTableBid_") + id("foreignListing")) == nullptr; }));
  click(QStringLiteral("infoDialogClose"));
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 0; }));

  // A faucet kept from an older game pays less than its seller's fee: the
  // library refuses the sale, and the player reads why instead of a deal.
  openBook("salmon", "AL", "FAUCET");
  const qsizetype confirmations = callsOf("M54").size();
  click(QStringLiteral("faucetTableBid_") + id("cheapFaucet"));
  ASSERT_TRUE(waitUntil([] { return lastError().has_value(); }));
  EXPECT_EQ(lastError(), QStringLiteral("This offer pays only 300 satoshi, less than the 500-satoshi network fee, so "
                                        "selling into it would cost you coins."));
  EXPECT_EQ(routeCount(), 0) << "no deal dialog";
  EXPECT_EQ(callsOf("M54").size(), confirmations);
  EXPECT_NE(find(QStringLiteral("faucetTableBid_") + id("cheapFaucet")), nullptr);
}

TEST_F(MarketBranchesTest, AnOrderGoneBeforeTheConfirmationIsReportedAndStaysListed) {
  openBook("perch", "FE", "OTHER");
  click(QStringLiteral("buyTableBid_") + id("withdrawable"));
  ASSERT_TRUE(waitUntil([&] { return topIs("sellDialog"); }));
  ASSERT_TRUE(control({{"cmd", "market"}, {"withdraw", m_orders.at("withdrawable")}}).value("ok", false));
  click(QStringLiteral("sellDialogConfirm"));
  ASSERT_TRUE(waitUntil([] { return lastError().has_value(); }, std::chrono::seconds(10)));
  EXPECT_FALSE(m_window->findChild<QWidget*>(QStringLiteral("sellDialogRoute")));
  EXPECT_NE(find(QStringLiteral("buyTableBid_") + id("withdrawable")), nullptr);
}

TEST_F(MarketBranchesTest, DrawTicketsAndStocksAreBoughtFromTheirTables) {
  FetchDataApi().getGoldLotteryItems();
  FetchDataApi().getSilverLotteryItems();
  FetchDataApi().getStockItems();
  EXPECT_FALSE(globalStateContainer().value(silverLotteryProvider)->items);
  auto* draw = new LotteryListDetail(QStringLiteral("gold-draft"), QStringLiteral("GOLD-LOTTERY"), m_window.get());
  draw->resize(m_window->size());
  draw->show();
  drainCellReactions();
  EXPECT_EQ(draw->table()->model()->rowCount(), 4);
  click(QStringLiteral("lotteryTableBid_") + id("ticketsPlain"));
  ASSERT_TRUE(waitUntil([&] { return topIs("sellDialog"); }));
  EXPECT_EQ(text(QStringLiteral("sellDialogHeader")), appString(QStringLiteral("market_buy_dialog_header_draft")));
  confirmAndWaitFor("sellDialogConfirm", "infoDialog");
  EXPECT_EQ(draw->table()->model()->rowCount(), 3);
  click(QStringLiteral("infoDialogClose"));
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 0; }));
  delete draw;

  auto* stocks = new StockListDetail(QStringLiteral("stock"), QStringLiteral("STOCK"), m_window.get());
  stocks->resize(m_window->size());
  stocks->show();
  drainCellReactions();
  EXPECT_EQ(stocks->table()->model()->rowCount(), 2);
  click(QStringLiteral("stockTableBid_") + id("stock"));
  ASSERT_TRUE(waitUntil([&] { return topIs("sellDialog"); }));
  EXPECT_EQ(text(QStringLiteral("sellDialogHeader")), appString(QStringLiteral("market_sell_dialog_header_token")));
}

}  // namespace
