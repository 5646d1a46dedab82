// The order book of one asset: its tables by page type, sorting into the
// holder, the create, cancel and take flows with their dialogs, and pinning.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>

#include "market_fixture.h"
#include "models/providers/chat_provider.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/info_bar_holders.h"
#include "models/providers/market_data_provider.h"
#include "models/providers/preferences.h"
#include "widgets/kit/fitted_text.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/market/market_detail_cells.h"
#include "widgets/moduls/market/market_info_bar.h"
#include "widgets/moduls/market/market_list_detail.h"

namespace {

// Fixture for the order book. It feeds the market, order and inventory answers, opens a
// MarketListDetail, and reads the held orders back.
class OrderBookTest : public MarketTest {
 protected:
  // The volume can be changed so a test can show "Volume: 2.0". The tier and the #VOL#/#tier#
  // markers turn into "Volume: 2.5 Tier: 3" in the dialogs.
  static Json asset(double volume = 2.5) {
    return Json{{"assetCode", "salmon"},  {"assetImgUrl", "fish/salmon.png"},
                {"assetLabel", "Salmon"}, {"assetDescription", "Fresh #VOL# #tier#"},
                {"assetTier", 3},         {"volume", volume},
                {"faucetCount", 1},       {"tokenSellCount", 2},
                {"tokenBuyCount", 1},     {"lotteryCount", 0},
                {"isNew", false}};
  }
  static Json view(const Json& items) {
    return Json{{"locationCode", "AL"}, {"locationLabel", "Alderon"}, {"items", items}};
  }
  // Uses capitalised keys, unlike view. The location is used as both code and label.
  static Json inventory(const char* location, const Json& items) {
    return Json{{"LocationCode", location},
                {"LocationLabel", location},
                {"MaxCapacity", 100.0},
                {"CurrentCapacity", 1.0},
                {"Items", items}};
  }
  // Quantity is what the listing form shows as "Available quantity: N".
  static Json salmon(qint64 quantity) {
    return Json{{"ID", 1},
                {"Code", "salmon"},
                {"Label", "Salmon"},
                {"Description", "A fish"},
                {"Image", "fish/salmon.png"},
                {"Quantity", quantity},
                {"Tier", 3},
                {"Volume", 2.5},
                {"Type", "FISH"}};
  }
  // The usual book: a faucet order, an offer, and three listings (one own).
  static Json orders() {
    // Worked example: the Buy table shows the TOKEN-SELL orders 3, 4 and 5 with quantities 5, 1
    // and 3, in answer order. The Sell table shows only order 2 at "4,000 Sat", and the FAUCET
    // book shows only order 1.
    return Json::array({order(1, "FAUCET", 3600, 10, 5000), order(2, "TOKEN-BUY", 7200, 2, 4000),
                        order(3, "TOKEN-SELL", 100, 5, 300), order(4, "TOKEN-SELL", 300, 1, 100, true),
                        order(5, "TOKEN-SELL", 200, 3, 200)});
  }
  // The market view and the orders are loaded into their holders before the page is built. The
  // type string picks which tables exist.
  MarketListDetail* openBook(const char* type, const std::string& ordersAnswer) {
    inject("M43", view(Json::array({asset()})).dump());
    FetchDataApi().getMarketData(QStringLiteral("AL"));
    inject("M44", ordersAnswer);
    FetchDataApi().getMarketItems(QStringLiteral("salmon"), QStringLiteral("AL"));
    auto* book =
        new MarketListDetail(QStringLiteral("salmon"), QStringLiteral("AL"), QString::fromLatin1(type), m_window.get());
    book->resize(m_window->size());
    book->show();
    drainCellReactions();
    return book;
  }
  // Reads the holder in its stored order, because header sorting rewrites that order. An entry
  // without an ID counts as 0.
  static QList<qint64> heldIds() {
    QList<qint64> ids;
    for (const MarketItems& item : *globalStateContainer().value(marketItemsProvider)) ids << item.ID.value_or(0);
    return ids;
  }
  static QStringList column(SortableTable* table, int column) { return tableColumn(table, column); }
  // Draining after the click lets the holder and the drawn rows catch up before assertions.
  void clickHeader(SortableTable* table, int section) {
    clickTableHeader(table, section);
    drainCellReactions();
  }
  // Cancels the Buy table's own order `id` and confirms; the library agrees.
  void cancelConfirmed(qint64 id) {
    // Both answers must be queued before the click: M49 is used when cancel is clicked and M54
    // after Yes, with "hash" as the payload of the second.
    inject("M49", envelope(""));
    inject("M54", envelope("", "hash"));
    click(QStringLiteral("buyTableCancel_%1").arg(id));
    ASSERT_TRUE(waitUntil([&] { return topIs("confirmDialog"); }));
    click(QStringLiteral("confirmDialogYes"));
    // The row goes away only after the confirmation round trip, hence the longer wait.
    ASSERT_TRUE(waitUntil([&] { return !heldIds().contains(id); }, std::chrono::seconds(10)));
  }
  // Closing the info dialog must leave no open route; later checks rely on that.
  void closeInfo() {
    ASSERT_TRUE(topIs("infoDialog"));
    click(QStringLiteral("infoDialogClose"));
    ASSERT_TRUE(waitUntil([&] { return routeCount() == 0; }));
  }
};

TEST_F(OrderBookTest, AFaucetBookShowsOnlyFaucetOrdersAndAMarketBookItsSellAndBuyTables) {
  MarketListDetail* faucet = openBook("FAUCET", orders().dump());
  ASSERT_NE(faucet->table(QStringLiteral("FAUCET")), nullptr);
  EXPECT_EQ(faucet->table(QStringLiteral("TOKEN-BUY")), nullptr);
  EXPECT_EQ(faucet->table(QStringLiteral("TOKEN-SELL")), nullptr);
  // Order 1's date of 3600 seconds after the epoch shows as the day only.
  EXPECT_EQ(column(faucet->table(QStringLiteral("FAUCET")), 0), QStringList{QStringLiteral("1970-01-01")});
  EXPECT_EQ(text(QStringLiteral("marketDetailTitle")), QStringLiteral("Salmon"));
  delete faucet;

  MarketListDetail* book = openBook("OTHER", orders().dump());
  // The names are crossed: the Sell table holds TOKEN-BUY orders, and its first header reads
  // "Sell"; the Buy table holds TOKEN-SELL listings.
  SortableTable* sell = book->table(QStringLiteral("TOKEN-BUY"));
  SortableTable* buy = book->table(QStringLiteral("TOKEN-SELL"));
  ASSERT_TRUE(sell && buy);
  EXPECT_EQ(book->table(QStringLiteral("FAUCET")), nullptr);
  EXPECT_EQ(sell->horizontalHeader()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Sell"));
  EXPECT_EQ(column(sell, 2), QStringList{QStringLiteral("4,000 Sat")});
  EXPECT_EQ(column(buy, 1), (QStringList{QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("3")}));
  EXPECT_FALSE(sell->placeholder()->isVisible());
  // A fresh book is unsorted, so neither table shows an arrow.
  EXPECT_FALSE(sell->sortArrowShown());
  EXPECT_FALSE(buy->sortArrowShown());

  m_prefs->prefs().setShowSatoshi(false);
  drainCellReactions();
  // 4000 / 100,000,000 gives "0.00004000 B".
  EXPECT_EQ(column(sell, 2), QStringList{QStringLiteral("0.00004000 B")});
  delete book;

  // With a "null" answer both market tables still exist and show the empty-table text.
  MarketListDetail* empty = openBook("OTHER", "null");
  for (const char* type : {"TOKEN-BUY", "TOKEN-SELL"}) {
    SortableTable* table = empty->table(QString::fromLatin1(type));
    EXPECT_TRUE(table->placeholder()->isVisible()) << type;
    EXPECT_EQ(table->placeholder()->text(), appString(QStringLiteral("empty_table_header")));
  }
}

TEST_F(OrderBookTest, HeaderClicksSortTheirOwnOrdersIntoTheHolder) {
  MarketListDetail* book =
      openBook("OTHER", Json::array({order(3, "TOKEN-SELL", 100, 5, 300), order(4, "TOKEN-SELL", 300, 1, 100),
                                     order(2, "TOKEN-BUY", 7200, 2, 4000), order(5, "TOKEN-SELL", 200, 3, 200)})
                            .dump());
  SortableTable* buy = book->table(QStringLiteral("TOKEN-SELL"));
  SortableTable* sell = book->table(QStringLiteral("TOKEN-BUY"));
  // Column 3 holds the actions, so the holder keeps the answer order 3, 4, 2, 5.
  clickHeader(buy, 3);  // Actions: nothing
  EXPECT_EQ(heldIds(), (QList<qint64>{3, 4, 2, 5}));
  EXPECT_FALSE(buy->sortArrowShown());

  clickHeader(buy, 2);
  // Worked example: ascending by price puts 4 (100), 5 (200), 3 (300), with the TOKEN-BUY order 2
  // placed ahead of them in the holder.
  EXPECT_EQ(heldIds(), (QList<qint64>{2, 4, 5, 3}));
  EXPECT_EQ(column(buy, 2),
            (QStringList{QStringLiteral("100 Sat"), QStringLiteral("200 Sat"), QStringLiteral("300 Sat")}));
  EXPECT_TRUE(buy->sortArrowShown());
  EXPECT_EQ(buy->horizontalHeader()->sortIndicatorSection(), 2);
  EXPECT_FALSE(sell->sortArrowShown());

  clickHeader(buy, 2);
  // A second click on the same column reverses it to 3, 5, 4.
  EXPECT_EQ(heldIds(), (QList<qint64>{2, 3, 5, 4}));
  EXPECT_EQ(buy->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
  EXPECT_EQ(buy->drawnSortArrow(), QStyleOptionHeader::SortDown);
  clickHeader(buy, 0);  // a new column: ascending by date
  // Dates are 3 → 100, 5 → 200, 4 → 300, so ascending by date also gives 3, 5, 4.
  EXPECT_EQ(heldIds(), (QList<qint64>{2, 3, 5, 4}));
  clickHeader(buy, 1);
  // By quantity, 4 has 1, 5 has 3 and 3 has 5.
  EXPECT_EQ(heldIds(), (QList<qint64>{2, 4, 5, 3}));
  EXPECT_EQ(column(sell, 2), QStringList{QStringLiteral("4,000 Sat")});
}

TEST_F(OrderBookTest, SortingATableWithoutRowsChangesNothing) {
  MarketListDetail* book = openBook("OTHER", Json::array({order(3, "TOKEN-SELL", 100, 5, 300)}).dump());
  SortableTable* sell = book->table(QStringLiteral("TOKEN-BUY"));
  // The Sell table has no rows here, so the click changes nothing.
  clickHeader(sell, 2);
  EXPECT_FALSE(sell->sortArrowShown());
  // The sort column stays at actionsColumn, the value that means no sort.
  EXPECT_EQ(sell->sortColumn(), MarketDetailCells::actionsColumn);
}

TEST_F(OrderBookTest, OwnOrdersOfferCancelAndOthersBid) {
  openBook("OTHER", orders().dump());
  // Order 4 is the own listing, so it gets Info and Cancel but no Bid. Others' orders get Bid, and
  // order 2 has no Cancel.
  EXPECT_NE(find(QStringLiteral("buyTableInfo_4")), nullptr);
  EXPECT_NE(find(QStringLiteral("buyTableCancel_4")), nullptr);
  EXPECT_EQ(find(QStringLiteral("buyTableBid_4")), nullptr);
  EXPECT_NE(find(QStringLiteral("buyTableBid_3")), nullptr);
  EXPECT_NE(find(QStringLiteral("sellTableBid_2")), nullptr);
  EXPECT_EQ(find(QStringLiteral("sellTableCancel_2")), nullptr);
}

TEST_F(OrderBookTest, CreateNewBuyWithoutTheItemSaysSoAndOpensNoForm) {
  inject("M28", inventory("AL", Json::array()).dump());
  FetchDataApi().getInventoryData(QStringLiteral("AL"));
  openBook("OTHER", orders().dump());
  // With no salmon held, the create button shows its inactive image, yet it can still be clicked.
  EXPECT_EQ(find<ImageButton>(QStringLiteral("createBuyButton"))->imagePath(),
            QStringLiteral("assets/buttons/plus-non-active.png"));
  click(QStringLiteral("createBuyButton"));
  ASSERT_TRUE(waitUntil([&] { return topIs("infoDialog"); }));
  EXPECT_EQ(text(QStringLiteral("infoDialogHeader")), appString(QStringLiteral("no_items_header")));
  EXPECT_EQ(find(QStringLiteral("listingForm")), nullptr);
}

TEST_F(OrderBookTest, CreateNewBuyLoadsTheBooksInventoryFirstThenListsConfirmsAndReloads) {
  // The page's inventory is another city's, which holds no salmon.
  inject("M28", inventory("CU", Json::array()).dump());
  FetchDataApi().getInventoryData(QStringLiteral("CU"));
  openBook("OTHER", orders().dump());
  // The AL answer is queued only now, so it can only reach the form through the load that the
  // button itself starts.
  inject("M28", inventory("AL", Json::array({salmon(7)})).dump());
  click(QStringLiteral("createBuyButton"));
  ASSERT_TRUE(waitUntil([&] { return topIs("listingForm"); }));
  EXPECT_EQ(callsOf("M28").back(), QStringList{QStringLiteral("AL")});
  EXPECT_EQ(text(QStringLiteral("listingFormTitle")), QStringLiteral("Create new buy"));
  EXPECT_EQ(text(QStringLiteral("listingFormAvailable")), QStringLiteral("Available quantity: 7"));
  // The letter is dropped: "25a00" is sent as price 2500, with the default quantity 1.
  QTest::keyClicks(find(QStringLiteral("listingFormPrice")), QStringLiteral("25a00"));
  inject("M48", envelope(""));
  inject("M54", envelope("", "hash"));
  const qsizetype loads = callsOf("M44").size();
  click(QStringLiteral("listingFormConfirm"));
  ASSERT_TRUE(waitUntil([&] { return topIs("infoDialog"); }, std::chrono::seconds(10)));
  EXPECT_EQ(callsOf("M48").back(), (QStringList{"AL", "salmon", "1", "2500"}));
  EXPECT_EQ(text(QStringLiteral("infoDialogHeader")), appString(QStringLiteral("successful_listing")));
  EXPECT_EQ(callsOf("M44").size(), loads) << "nothing reloads while the dialog shows";
  closeInfo();
  // The orders reload once, for AL and salmon, only after the success dialog closes.
  ASSERT_TRUE(waitUntil([&] { return callsOf("M44").size() == loads + 1; }));
  EXPECT_EQ(callsOf("M44").back(), (QStringList{"AL", "salmon"}));
}

TEST_F(OrderBookTest, ARefusedOfferIsReportedAndNeverConfirmed) {
  inject("M28", inventory("AL", Json::array()).dump());
  FetchDataApi().getInventoryData(QStringLiteral("AL"));
  openBook("OTHER", orders().dump());
  click(QStringLiteral("createOfferButton"));
  ASSERT_TRUE(waitUntil([&] { return topIs("offerForm"); }));
  EXPECT_EQ(text(QStringLiteral("offerFormLabel")), QStringLiteral("Salmon"));
  // A non-empty first envelope argument is the error text that lastError reports.
  inject("M50", envelope("The price must be at least 2200 satoshi."));
  QTest::keyClicks(find(QStringLiteral("offerFormPrice")), QStringLiteral("100"));
  click(QStringLiteral("offerFormConfirm"));
  ASSERT_TRUE(waitUntil([] { return lastError().has_value(); }));
  EXPECT_EQ(lastError(), QStringLiteral("The price must be at least 2200 satoshi."));
  EXPECT_EQ(callsOf("M50").back(), (QStringList{"AL", "salmon", "1", "100"}));
  // The refused offer never reaches the confirmation call.
  EXPECT_TRUE(callsOf("M54").isEmpty());
}

TEST_F(OrderBookTest, CancelAsksFirstAndDropsTheRowOnlyOnceConfirmed) {
  openBook("OTHER", orders().dump());
  // No: nothing more.
  inject("M49", envelope(""));
  click(QStringLiteral("buyTableCancel_4"));
  ASSERT_TRUE(waitUntil([&] { return topIs("confirmDialog"); }));
  EXPECT_EQ(text(QStringLiteral("confirmDialogQuestion")), appString(QStringLiteral("market_cancel_token_sell")));
  // While the question shows, the id cell holds the order being cancelled.
  EXPECT_EQ(globalStateContainer().value(marketIdProvider), 4);
  click(QStringLiteral("confirmDialogNo"));
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 0; }));
  EXPECT_TRUE(callsOf("M54").isEmpty());
  EXPECT_TRUE(heldIds().contains(4));

  // Yes, refused: the question closes, the error shows, the row stays.
  inject("M49", envelope(""));
  inject("M54", envelope("Not enough space at AL."));
  click(QStringLiteral("buyTableCancel_4"));
  ASSERT_TRUE(waitUntil([&] { return topIs("confirmDialog"); }));
  click(QStringLiteral("confirmDialogYes"));
  ASSERT_TRUE(waitUntil([] { return lastError().has_value(); }, std::chrono::seconds(10)));
  EXPECT_EQ(lastError(), QStringLiteral("Not enough space at AL."));
  EXPECT_EQ(callsOf("M54").size(), 1) << "the No before sent nothing, however late";
  // After a refused Yes the question's route is already gone when the error shows.
  EXPECT_FALSE(m_window->findChild<QWidget*>(QStringLiteral("confirmDialogRoute")));
  EXPECT_TRUE(heldIds().contains(4));

  // Yes, confirmed: the row goes at once and the id cell is back to 0.
  cancelConfirmed(4);
  EXPECT_EQ(globalStateContainer().value(marketIdProvider), 0);
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 0; }));
  // The cancel call carries the order id as its only argument.
  EXPECT_EQ(callsOf("M49").back(), QStringList{QStringLiteral("4")});
  ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("buyTableInfo_4")) == nullptr; }));
}

TEST_F(OrderBookTest, BidOnAListingShowsTheDealAndATakenOrderLeavesTheBook) {
  openBook("OTHER", Json::array({order(3, "TOKEN-SELL", 3600, 5, 2500)}).dump());
  // deal(2500, 3000) supplies the price and the total shown as "2,500 Sat" and "3,000 Sat".
  inject("M52", envelope("", deal(2500, 3000).dump()));
  click(QStringLiteral("buyTableBid_3"));
  ASSERT_TRUE(waitUntil([&] { return topIs("sellDialog"); }));
  EXPECT_EQ(text(QStringLiteral("sellDialogHeader")), appString(QStringLiteral("market_sell_dialog_header_token")));
  EXPECT_EQ(text(QStringLiteral("sellDialogLabel")), QStringLiteral("Salmon"));
  EXPECT_EQ(text(QStringLiteral("sellDialogQty")), QStringLiteral("Qty: 5"));
  EXPECT_EQ(text(QStringLiteral("sellDialogPrice")), QStringLiteral("Price: 2,500 Sat"));
  EXPECT_EQ(text(QStringLiteral("sellDialogTotal")), QStringLiteral("Total: 3,000 Sat"));
  EXPECT_EQ(find<FittedText>(QStringLiteral("sellDialogDescription"))->text(),
            QStringLiteral("Fresh Volume: 2.5 Tier: 3"));
  // 3600 seconds after the epoch shows as "1970-01-01 01:00".
  EXPECT_EQ(text(QStringLiteral("sellDialogPlaced")), QStringLiteral("Listing placed at: 1970-01-01 01:00"));
  EXPECT_EQ(text(QStringLiteral("sellDialogTxHash")), QString::fromStdString(std::string(60, 'a') + "1003"));
  EXPECT_EQ(callsOf("M52").back(), QStringList{QStringLiteral("3")});

  inject("M54", envelope("", "hash"));
  click(QStringLiteral("sellDialogConfirm"));
  ASSERT_TRUE(waitUntil([&] { return topIs("infoDialog"); }, std::chrono::seconds(10)));
  EXPECT_EQ(text(QStringLiteral("infoDialogHeader")), QStringLiteral("Transaction complete"));
  EXPECT_EQ(text(QStringLiteral("infoDialogMessage")), appString(QStringLiteral("transaction_success")));
  // The taken order is gone from the holder once the success dialog shows.
  EXPECT_TRUE(heldIds().isEmpty());
}

TEST_F(OrderBookTest, SellingIntoAFaucetShowsANegativeEarnAndACancelSendsNothing) {
  inject("M43", view(Json::array({asset(2.0)})).dump());
  FetchDataApi().getMarketData(QStringLiteral("AL"));
  openBook("FAUCET", orders().dump());
  // The view is loaded again with volume 2.0 after the book is open, and the dialog's description
  // follows it.
  inject("M43", view(Json::array({asset(2.0)})).dump());
  FetchDataApi().getMarketData(QStringLiteral("AL"));
  drainCellReactions();
  inject("M53", envelope("", deal(2000, 2500).dump()));
  click(QStringLiteral("faucetTableBid_1"));
  ASSERT_TRUE(waitUntil([&] { return topIs("buyDialog"); }));
  EXPECT_EQ(text(QStringLiteral("buyDialogHeader")), appString(QStringLiteral("market_buy_dialog_header_faucet")));
  EXPECT_EQ(text(QStringLiteral("buyDialogOffering")), QStringLiteral("Offering: 2,000 Sat"));
  EXPECT_EQ(text(QStringLiteral("buyDialogFees")), QStringLiteral("Fees: 2,500 Sat"));
  // Earn is offering minus fees: 2000 − 2500 = −500.
  EXPECT_EQ(text(QStringLiteral("buyDialogEarn")), QStringLiteral("Earn: -500 Sat"));
  EXPECT_EQ(find<FittedText>(QStringLiteral("buyDialogDescription"))->text(),
            QStringLiteral("Fresh Volume: 2.0 Tier: 3"));
  click(QStringLiteral("buyDialogCancel"));
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 0; }));
  EXPECT_TRUE(callsOf("M54").isEmpty());
  EXPECT_TRUE(heldIds().contains(1));

  // A refused confirmation closes the dialog first, then shows the error.
  inject("M53", envelope("", deal(150000, 2200).dump()));
  click(QStringLiteral("faucetTableBid_1"));
  ASSERT_TRUE(waitUntil([&] { return topIs("buyDialog"); }));
  // 150000 − 2200 = 147,800.
  EXPECT_EQ(text(QStringLiteral("buyDialogEarn")), QStringLiteral("Earn: 147,800 Sat"));
  inject("M54", envelope("Order 1 is no longer available."));
  click(QStringLiteral("buyDialogConfirm"));
  ASSERT_TRUE(waitUntil([] { return lastError().has_value(); }, std::chrono::seconds(10)));
  EXPECT_EQ(callsOf("M54").size(), 1) << "the Cancel before sent nothing, however late";
  // The buy dialog's route is closed before the error is shown.
  EXPECT_FALSE(m_window->findChild<QWidget*>(QStringLiteral("buyDialogRoute")));
  EXPECT_TRUE(heldIds().contains(1));
}

TEST_F(OrderBookTest, AViewOfAnotherLocationKeepsTheHeaderAndOpensNoAcceptDialog) {
  openBook("OTHER", orders().dump());
  inject("M43", Json{{"locationCode", "CU"}, {"locationLabel", "Cudworth"}, {"items", Json::array()}}.dump());
  FetchDataApi().getMarketData(QStringLiteral("CU"));
  drainCellReactions();
  // A view of CU does not replace the open book's title.
  EXPECT_EQ(text(QStringLiteral("marketDetailTitle")), QStringLiteral("Salmon"));
  inject("M52", envelope("", deal(2500, 3000).dump()));
  click(QStringLiteral("buyTableBid_3"));
  // The deal is still requested once, but no dialog opens over a view of another location.
  EXPECT_EQ(routeCount(), 0);
  EXPECT_EQ(callsOf("M52").size(), 1);
}

TEST_F(OrderBookTest, InfoPinsTheOrderOnceWithItsFlag) {
  openBook("OTHER", orders().dump());
  click(QStringLiteral("buyTableInfo_3"));
  // Pinning the same order twice keeps one entry.
  click(QStringLiteral("buyTableInfo_3"));
  click(QStringLiteral("sellTableInfo_2"));
  const auto& pinned = *globalStateContainer().value(infoMarketItemsProvider);
  ASSERT_EQ(pinned.size(), 2u);
  EXPECT_EQ(pinned[0].id, 3);
  EXPECT_FALSE(pinned[0].buyOfferFlag);
  EXPECT_EQ(pinned[0].card.assetLabel, QStringLiteral("Salmon"));
  EXPECT_EQ(pinned[0].card.price, 300);
  // A Sell-table pin carries buyOfferFlag true.
  EXPECT_TRUE(pinned[1].buyOfferFlag);
  // Pinning hides the chat.
  EXPECT_TRUE(globalStateContainer().value(chatHiddenProvider));
}

// An order that is gone, taken or cancelled, leaves the information bar
// with it; the other pinned orders stay.
TEST_F(OrderBookTest, ATakenOrCancelledOrderLeavesTheInformationBar) {
  openBook("OTHER", orders().dump());
  // A bar is created so pinned orders show as named cards.
  new MarketInfoBar(m_window.get());
  for (const char* info : {"buyTableInfo_3", "buyTableInfo_4", "sellTableInfo_2"}) click(QString::fromLatin1(info));
  const auto pinnedCards = [&] {
    // Each check drains first, so cards added or removed by the flows are drawn before being
    // looked up.
    drainCellReactions();
    QStringList cards;
    for (const char* key : {"3_sell", "4_sell", "2_bid"}) {
      const QString name = QStringLiteral("marketInfoCard_") + QString::fromLatin1(key);
      if (find<QWidget>(name)) cards << QString::fromLatin1(key);
    }
    return cards;
  };
  ASSERT_EQ(pinnedCards(), (QStringList{"3_sell", "4_sell", "2_bid"}));

  inject("M52", envelope("", deal(300, 400).dump()));
  click(QStringLiteral("buyTableBid_3"));
  ASSERT_TRUE(waitUntil([&] { return topIs("sellDialog"); }));
  inject("M54", envelope("", "hash"));
  click(QStringLiteral("sellDialogConfirm"));
  ASSERT_TRUE(waitUntil([&] { return topIs("infoDialog"); }, std::chrono::seconds(10)));
  closeInfo();
  // The taken listing's card and entry leave, while the two others stay.
  EXPECT_EQ(pinnedCards(), (QStringList{"4_sell", "2_bid"})) << "the taken listing";

  cancelConfirmed(4);
  EXPECT_EQ(pinnedCards(), QStringList{"2_bid"}) << "the cancelled listing";
  ASSERT_EQ(globalStateContainer().value(infoMarketItemsProvider)->size(), 1u);
  EXPECT_EQ(globalStateContainer().value(infoMarketItemsProvider)->front().id, 2);
}

TEST_F(OrderBookTest, BackLoadsTheBooksMarketAgainThenAsksToLeave) {
  MarketListDetail* book = openBook("OTHER", orders().dump());
  QSignalSpy back(book, &MarketListDetail::backRequested);
  const qsizetype loads = callsOf("M43").size();
  click(QStringLiteral("marketDetailBack"));
  // Back first reloads the market for the book's location, AL, then emits backRequested once.
  ASSERT_EQ(back.count(), 1);
  ASSERT_EQ(callsOf("M43").size(), loads + 1);
  EXPECT_EQ(callsOf("M43").back(), QStringList{QStringLiteral("AL")});
}

}  // namespace

namespace {

TEST_F(OrderBookTest, TheOfferFormDropsNonDigitsFromAPasteAndATapOutsideSendsNothing) {
  inject("M28", inventory("AL", Json::array()).dump());
  FetchDataApi().getInventoryData(QStringLiteral("AL"));
  openBook("OTHER", orders().dump());
  click(QStringLiteral("createOfferButton"));
  ASSERT_TRUE(waitUntil([&] { return topIs("offerForm"); }));
  auto* price = find<QLineEdit>(QStringLiteral("offerFormPrice"));
  QApplication::clipboard()->setText(QStringLiteral("12a3"));
  price->setFocus();
  // Pasting "12a3" keeps only digits, giving "123".
  QTest::keySequence(price, QKeySequence::Paste);
  EXPECT_EQ(price->text(), QStringLiteral("123"));
  // The quantity starts at 1.
  EXPECT_EQ(find<QLineEdit>(QStringLiteral("offerFormQuantity"))->text(), QStringLiteral("1"));
  // A click near the route's top-left corner, outside the form, closes it without sending the
  // offer.
  QTest::mouseClick(top(), Qt::LeftButton, {}, QPoint(3, 3));
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 0; }));
  drainCellReactions();
  EXPECT_TRUE(callsOf("M50").isEmpty());
}

}  // namespace
