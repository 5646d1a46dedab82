// The order book and the draw and stock tables over the stand-in's
// "market-branches" player, with the library's own market rules: real
// listings, offers, cancels and deals from the screens to the books.
#include <QLineEdit>

#include "api/backend.h"
#include "market_fixture.h"
#include "models/backend/a_loop.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/info_bar_holders.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/inventory_data_provider.h"
#include "models/providers/market_data_provider.h"
#include "models/providers/shop_data_provider.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/market/market_info_bar.h"
#include "widgets/moduls/market/market_list_detail.h"
#include "widgets/moduls/shop/lottery_list_detail.h"
#include "widgets/moduls/shop/stock_list_detail.h"

namespace {

// The market-branches scenario over the shared market fixture: a book is built straight over the
// window with its data fetched through FetchDataApi, and orders are named by the keys the scenario
// returns.
class MarketBranchesTest : public MarketTest {
 protected:
  void SetUp() override {
    MarketTest::SetUp();
    const Json loaded = control({{"cmd", "scenario"}, {"name", "market-branches"}});
    ASSERT_TRUE(loaded.value("ok", false)) << loaded.dump();
    m_orders = loaded.at("orders");
  }
  // The id as a decimal string, the suffix of row widget names such as "buyTableBid_<id>"; at()
  // throws on a name the scenario did not return.
  QString id(const char* name) const { return QString::number(m_orders.at(name).get<qint64>()); }
  MarketListDetail* openBook(const char* code, const char* location, const char* type) {
    // Both fetches fill the market cells before the book is made, and the drain after show lets it
    // take in the location's view and the asset's orders.
    FetchDataApi().getMarketData(QString::fromLatin1(location));
    FetchDataApi().getMarketItems(QString::fromLatin1(code), QString::fromLatin1(location));
    auto* book = new MarketListDetail(QString::fromLatin1(code), QString::fromLatin1(location),
                                      QString::fromLatin1(type), m_window.get());
    // Sized to the window so the table rows and their buttons are laid out where clicks can reach
    // them.
    book->resize(m_window->size());
    book->show();
    drainCellReactions();
    return book;
  }
  static qint64 held(const QString& location, const QString& code) {
    // Replaces the inventory cell with this location's record, which
    // AListingMadeFromTheBookLandsAtTheBooksLocation uses for the side effect alone.
    FetchDataApi().getInventoryData(location);
    const Shared<InventoryContent>& record = globalStateContainer().value(inventoryDataProvider);
    if (record && record->Items)
      for (const Item& item : *record->Items)
        if (item.Code == code) return item.Quantity.value_or(0);
    // Zero when there is no record, no item list, no item with that code, or an item whose
    // quantity is unset.
    return 0;
  }
  static int rows(MarketListDetail* book, const char* type) {
    // The book must hold a table of that type: FAUCET books have only FAUCET, OTHER books
    // TOKEN-SELL and TOKEN-BUY.
    return book->table(QString::fromLatin1(type))->model()->rowCount();
  }
  // The library's next loop answer, taken in as the poll hands it over.
  static void loopAnswer() {
    const Shared<ALoop> envelope = aLoopFromJson(Backend::backendFacade().Game.aLoop());
    ASSERT_TRUE(envelope && envelope->Content);
    // Handed to the game data cell as the poll would hand it over; the drain lets open books and
    // the bar react.
    globalStateContainer().read(gameDataProvider).changeGameData(aLoopContentFromJson(*envelope->Content));
    drainCellReactions();
  }
  // The orders pinned to the market's information bar, as "id_bid" or "id_sell".
  QStringList pinnedCards() const {
    // Drained first so cards added or removed by the last change are counted.
    drainCellReactions();
    QStringList cards;
    for (const InfoMarketItem& entry : *globalStateContainer().value(infoMarketItemsProvider)) {
      const QString key =
          QString::number(entry.id) + (entry.buyOfferFlag ? QStringLiteral("_bid") : QStringLiteral("_sell"));
      // Only entries with a card widget are listed: an entry for id 12 with buyOfferFlag set
      // yields "12_bid" when "marketInfoCard_12_bid" exists.
      if (find(QStringLiteral("marketInfoCard_") + key)) cards << key;
    }
    return cards;
  }
  void withdraw(const char* order) {
    ASSERT_TRUE(control({{"cmd", "market"}, {"withdraw", m_orders.at(order)}}).value("ok", false)) << order;
  }
  void confirmAndWaitFor(const char* confirmButton, const char* nextRoute) {
    click(QString::fromLatin1(confirmButton));
    // Sending a command can take a while, so the next route gets up to ten seconds.
    ASSERT_TRUE(waitUntil([&] { return topIs(nextRoute); }, std::chrono::seconds(10))) << nextRoute;
  }

  Json m_orders;
};

TEST_F(MarketBranchesTest, TheSalmonBookListsOwnAndForeignOrdersWithTheirButtons) {
  MarketListDetail* book = openBook("salmon", "AL", "OTHER");
  EXPECT_EQ(rows(book, "TOKEN-SELL"), 3);
  EXPECT_EQ(rows(book, "TOKEN-BUY"), 2);
  // Own orders show Cancel and foreign ones Bid; listings (TOKEN-SELL) sit in the buy table and
  // offers (TOKEN-BUY) in the sell table.
  EXPECT_NE(find(QStringLiteral("buyTableCancel_") + id("ownListing")), nullptr);
  EXPECT_NE(find(QStringLiteral("buyTableBid_") + id("foreignListing")), nullptr);
  EXPECT_NE(find(QStringLiteral("sellTableCancel_") + id("ownBid")), nullptr);
  EXPECT_NE(find(QStringLiteral("sellTableBid_") + id("foreignBid")), nullptr);
  // Deleted before the next book so that find meets only the new book's rows.
  delete book;

  MarketListDetail* faucets = openBook("tuna", "AL", "FAUCET");
  EXPECT_EQ(rows(faucets, "FAUCET"), 3);
  delete faucets;

  MarketListDetail* none = openBook("cod", "AL", "OTHER");
  // With no orders for cod, the listing table shows its placeholder.
  EXPECT_TRUE(none->table(QStringLiteral("TOKEN-SELL"))->placeholder()->isVisible());
}

TEST_F(MarketBranchesTest, AListingMadeFromTheBookLandsAtTheBooksLocation) {
  // Points the inventory cell at Cudworth, so the 12 below can only come from the book's own
  // location.
  held(QStringLiteral("CU"), QStringLiteral("cod"));  // the page's inventory: another city's
  openBook("salmon", "AL", "OTHER");
  click(QStringLiteral("createBuyButton"));
  ASSERT_TRUE(waitUntil([&] { return topIs("listingForm"); }));
  // Salmon held at Alderon before listing; listing 2 of them leaves 10, checked at the end.
  EXPECT_EQ(text(QStringLiteral("listingFormAvailable")), QStringLiteral("Available quantity: 12"));
  QTest::keyClicks(find(QStringLiteral("listingFormPrice")), QStringLiteral("2500"));
  find<QLineEdit>(QStringLiteral("listingFormQuantity"))->setText(QStringLiteral("2"));
  confirmAndWaitFor("listingFormConfirm", "infoDialog");
  EXPECT_EQ(text(QStringLiteral("infoDialogHeader")), appString(QStringLiteral("successful_listing")));
  click(QStringLiteral("infoDialogClose"));
  // The new listing makes two cancellable TOKEN-SELL orders, with the scenario's ownListing.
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
  // The cancelled offer's row and button leave the book once the cancel goes through.
  ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("sellTableCancel_") + id("ownBid")) == nullptr; },
                        std::chrono::seconds(10)));

  openBook("cod", "CU", "OTHER");
  // Cancelling this Cudworth listing would return more cod than Cudworth holds room for.
  click(QStringLiteral("buyTableCancel_") + id("fullCancel"));
  ASSERT_TRUE(waitUntil([&] { return topIs("confirmDialog"); }));
  click(QStringLiteral("confirmDialogYes"));
  ASSERT_TRUE(waitUntil([] { return lastError().has_value(); }, std::chrono::seconds(10)));
  EXPECT_EQ(lastError(), QStringLiteral("Not enough space at Cudworth."));
  // The refused cancel leaves its row and its Cancel button in place.
  EXPECT_NE(find(QStringLiteral("buyTableCancel_") + id("fullCancel")), nullptr);
}

TEST_F(MarketBranchesTest, TakingAListingAndARefusedSaleIntoAFaucetBelowTheFee) {
  openBook("salmon", "AL", "OTHER");
  click(QStringLiteral("buyTableBid_") + id("foreignListing"));
  ASSERT_TRUE(waitUntil([&] { return topIs("sellDialog"); }));
  // The dialog shows the listing's quantity and price as the scenario set them.
  EXPECT_EQ(text(QStringLiteral("sellDialogQty")), QStringLiteral("Qty: 3"));
  EXPECT_EQ(text(QStringLiteral("sellDialogPrice")), QStringLiteral("Price: 9,000 Sat"));
  confirmAndWaitFor("sellDialogConfirm", "infoDialog");
  EXPECT_EQ(text(QStringLiteral("infoDialogHeader")), QStringLiteral("Transaction complete"));
  EXPECT_TRUE(waitUntil([&] { return find(QStringLiteral("buyTableBid_") + id("foreignListing")) == nullptr; }));
  click(QStringLiteral("infoDialogClose"));
  // No route may stay open, or topIs would see it in the next part.
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 0; }));

  // A faucet kept from an older game pays less than its seller's fee: the
  // library refuses the sale, and the player reads why instead of a deal.
  openBook("salmon", "AL", "FAUCET");
  // Counted before the tap, so an unchanged count proves no M54 call went out for the refused
  // sale.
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
  // Withdrawn while the dialog is open, so the confirmation meets an order that no longer exists.
  ASSERT_TRUE(control({{"cmd", "market"}, {"withdraw", m_orders.at("withdrawable")}}).value("ok", false));
  click(QStringLiteral("sellDialogConfirm"));
  ASSERT_TRUE(waitUntil([] { return lastError().has_value(); }, std::chrono::seconds(10)));
  // The failed confirmation closes the dialog; without a loop answer the row stays listed.
  EXPECT_FALSE(m_window->findChild<QWidget*>(QStringLiteral("sellDialogRoute")));
  EXPECT_NE(find(QStringLiteral("buyTableBid_") + id("withdrawable")), nullptr);
}

// A trader withdraws a listing and takes the player's offer while the book
// is open and both are pinned: at the next loop answer they leave the book
// and the bar, and the orders still open stay where they were.
TEST_F(MarketBranchesTest, OrdersThatLeftTheMarketLeaveTheOpenBookAndTheInformationBar) {
  MarketListDetail* book = openBook("salmon", "AL", "OTHER");
  // Parented to the window, so the bar outlives the book deleted below and goes when the window
  // closes.
  new MarketInfoBar(m_window.get());
  const QString listing = id("foreignListing"), own = id("ownBid"), bid = id("foreignBid");
  // Each info button pins a card: the listing pins as "_sell", the two offers as "_bid".
  for (const QString& info : {"buyTableInfo_" + listing, "sellTableInfo_" + own, "sellTableInfo_" + bid}) click(info);
  ASSERT_EQ(pinnedCards(), (QStringList{listing + "_sell", own + "_bid", bid + "_bid"}));
  const QStringList buyRows = tableColumn(book->table(QStringLiteral("TOKEN-SELL")), 2);
  ASSERT_EQ(buyRows.size(), 3);

  withdraw("foreignListing");
  withdraw("ownBid");
  // One loop answer carries both withdrawals to the book and the bar.
  loopAnswer();
  EXPECT_EQ(find(QStringLiteral("buyTableBid_") + listing), nullptr);
  EXPECT_EQ(find(QStringLiteral("sellTableCancel_") + own), nullptr);
  EXPECT_NE(find(QStringLiteral("sellTableBid_") + bid), nullptr);
  // Three listing rows before, two after the foreign listing left.
  EXPECT_EQ(rows(book, "TOKEN-SELL"), 2);
  // Only the offer still open keeps its card.
  EXPECT_EQ(pinnedCards(), QStringList{bid + "_bid"});

  // The bar alone, with the book closed: the pinned card goes all the same.
  delete book;
  withdraw("foreignBid");
  loopAnswer();
  EXPECT_EQ(pinnedCards(), QStringList{});
}

// The player acts on an order a trader removed a moment before any loop
// answer told the book: the player reads why, and the book is refreshed.
TEST_F(MarketBranchesTest, ActingOnAnOrderThatLeftTheMarketSaysSoAndRefreshesTheBook) {
  // Each case names an order, its table's widget prefix and the button acted on, for example
  // "buyTableBid_<id>".
  struct Case {
    const char* order;
    const char* table;
    const char* action;
  };
  for (const Case& c : {Case{"foreignListing", "buyTable", "Bid"}, Case{"foreignBid", "sellTable", "Bid"},
                        Case{"ownListing", "buyTable", "Cancel"}}) {
    SCOPED_TRACE(c.order);
    MarketListDetail* book = openBook("salmon", "AL", "OTHER");
    auto* bar = new MarketInfoBar(m_window.get());
    const QString table = QString::fromLatin1(c.table);
    const QString button = table + QString::fromLatin1(c.action) + QLatin1Char('_') + id(c.order);
    // The card is pinned first, so its removal shows that the bar was refreshed too.
    click(table + QStringLiteral("Info_") + id(c.order));
    ASSERT_EQ(pinnedCards().size(), 1);
    // Withdrawn with no loop answer, so the book still shows the order when it is tapped.
    withdraw(c.order);
    click(button);
    ASSERT_TRUE(waitUntil([&] { return topIs("infoDialog"); }));
    EXPECT_EQ(text(QStringLiteral("infoDialogHeader")), QStringLiteral("Notice"));
    EXPECT_EQ(text(QStringLiteral("infoDialogMessage")), QStringLiteral("This order is no longer on the market."));
    // Reported as a notice, not through the error cell.
    EXPECT_FALSE(lastError().has_value());
    // The book is refreshed: the tapped button and the pinned card are gone.
    EXPECT_EQ(find(button), nullptr);
    EXPECT_EQ(pinnedCards(), QStringList{});
    click(QStringLiteral("infoDialogClose"));
    ASSERT_TRUE(waitUntil([&] { return routeCount() == 0; }));
    // Both go before the next case, which builds new ones with the same widget names.
    delete bar;
    delete book;
  }
}

TEST_F(MarketBranchesTest, DrawTicketsAndStocksAreBoughtFromTheirTables) {
  FetchDataApi().getGoldLotteryItems();
  FetchDataApi().getSilverLotteryItems();
  FetchDataApi().getStockItems();
  // The scenario offers no silver draw items.
  EXPECT_FALSE(globalStateContainer().value(silverLotteryProvider)->items);
  auto* draw = new LotteryListDetail(QStringLiteral("gold-draft"), QStringLiteral("GOLD-LOTTERY"), m_window.get());
  draw->resize(m_window->size());
  draw->show();
  drainCellReactions();
  // Four ticket offers; buying ticketsPlain leaves three.
  EXPECT_EQ(draw->table()->model()->rowCount(), 4);
  click(QStringLiteral("lotteryTableBid_") + id("ticketsPlain"));
  ASSERT_TRUE(waitUntil([&] { return topIs("sellDialog"); }));
  EXPECT_EQ(text(QStringLiteral("sellDialogHeader")), appString(QStringLiteral("market_buy_dialog_header_draft")));
  confirmAndWaitFor("sellDialogConfirm", "infoDialog");
  EXPECT_EQ(draw->table()->model()->rowCount(), 3);
  click(QStringLiteral("infoDialogClose"));
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 0; }));
  delete draw;

  // Stocks are bought from a stock table in the same way, through the sell dialog.
  auto* stocks = new StockListDetail(QStringLiteral("stock"), QStringLiteral("STOCK"), m_window.get());
  stocks->resize(m_window->size());
  stocks->show();
  drainCellReactions();
  EXPECT_EQ(stocks->table()->model()->rowCount(), 2);
  click(QStringLiteral("stockTableBid_") + id("stock"));
  ASSERT_TRUE(waitUntil([&] { return topIs("sellDialog"); }));
  // The stock purchase's dialog takes its header from the token sell string.
  EXPECT_EQ(text(QStringLiteral("sellDialogHeader")), appString(QStringLiteral("market_sell_dialog_header_token")));
}

}  // namespace
