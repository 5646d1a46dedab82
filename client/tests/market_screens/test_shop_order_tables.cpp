// The draw and stock tables: their twin differences, the odd-row tint, the
// in-place sort that outlives the table, Bid through the sell dialog, Info.
#include <QHeaderView>
#include <QSignalSpy>

#include "market_fixture.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/shop_data_provider.h"
#include "widgets/kit/fitted_text.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/shop/lottery_list_detail.h"
#include "widgets/moduls/shop/stock_list_detail.h"

namespace {

// Fills the market record with a shop offer through a fetch, opens one of the two order tables
// over the window, and reads the table back as the player would see it: header captions, cell
// texts and row background.
class ShopOrderTablesTest : public MarketTest {
 protected:
  // Turns a plain sell order into a shop ticket by adding the stock count and the shop flag. For
  // example, ticket(11, 3600, 2, 1, 3000) is ticket 11 for 2 pieces with 1 stock at 3000 Sat.
  static Json ticket(qint64 id, qint64 date, qint64 quantity, qint64 stocks, qint64 price) {
    Json o = order(id, "TOKEN-SELL", date, quantity, price);
    o["stockQuantity"] = stocks;
    o["isShopItem"] = true;
    return o;
  }
  // Both counts follow the number of items, so an offer of three tickets reports three sells and
  // three draws. The Bid test expects the "Draw #VOL#" description with volume 2 to reach the sell
  // dialog as "Draw Volume: 2".
  static Json offer(const char* code, const char* label, const Json& items) {
    return Json{{"assetCode", code},   {"assetImgUrl", std::string("constructs/") + code + ".png"},
                {"assetLabel", label}, {"assetDescription", "Draw #VOL#"},
                {"assetTier", 0},      {"volume", 2},
                {"faucetCount", 0},    {"tokenSellCount", items.size()},
                {"tokenBuyCount", 0},  {"lotteryCount", items.size()},
                {"items", items}};
  }
  // The prices (3000, 1000, 2000) and stocks (1, 0, 5) are both unsorted, so any sort visibly
  // moves rows. Ticket 12 is the only one without stocks.
  static Json tickets() {
    return Json::array({ticket(11, 3600, 2, 1, 3000), ticket(12, 7200, 1, 0, 1000), ticket(13, 100, 3, 5, 2000)});
  }
  template <class Table>
  Table* open(const char* section) {
    // The table is a child of the window, but the tests delete it themselves when they need a
    // fresh one for the same record.
    auto* table = new Table(QStringLiteral("code"), QString::fromLatin1(section), m_window.get());
    table->resize(m_window->size());
    table->show();
    // Lets the first render finish before the caller reads cells or clicks buttons by name.
    drainCellReactions();
    return table;
  }
  static QStringList column(SortableTable* table, int column) { return tableColumn(table, column); }
  void clickHeader(SortableTable* table, int section) {
    clickTableHeader(table, section);
    // Sorting lands through cell reactions, so they are drained before the column is read back.
    drainCellReactions();
  }
  static QStringList headers(SortableTable* table) {
    QStringList texts;
    for (int c = 0; c < table->model()->columnCount(); ++c)
      texts << table->model()->headerData(c, Qt::Horizontal).toString();
    return texts;
  }
};

// The draw table has an extra "Stocks included" column, so column 2 holds stocks there but prices
// in the stock table.
TEST_F(ShopOrderTablesTest, TheTwinsDifferInRecordPictureTitleAndColumns) {
  inject("M46", offer("silver-draft", "Silver draft", tickets()).dump());
  FetchDataApi().getSilverLotteryItems();
  inject("M47", offer("stock", "Stock offer", tickets()).dump());
  FetchDataApi().getStockItems();
  auto* draw = open<LotteryListDetail>("SILVER-LOTTERY");
  EXPECT_EQ(text(QStringLiteral("lotteryTitle")), QStringLiteral("Silver draft"));
  EXPECT_EQ(headers(draw->table()), (QStringList{"Buy", "Qty", "Stocks included", "Price", "Actions"}));
  EXPECT_EQ(column(draw->table(), 2), (QStringList{"1", "0", "5"}));
  EXPECT_FALSE(draw->table()->sortArrowShown());
  // Only the odd row gets a background; the even rows leave the role unset, which gives an invalid
  // QVariant.
  const auto tint = [&](int row) { return draw->table()->model()->index(row, 0).data(Qt::BackgroundRole); };
  EXPECT_FALSE(tint(0).isValid());
  EXPECT_EQ(tint(1).value<QColor>(), QColor(0xFFFCCD63u));
  EXPECT_FALSE(tint(2).isValid());
  // Closes the draw table before the stock table opens, so lookups by name find only one table.
  delete draw;

  auto* stock = open<StockListDetail>("STOCK");
  // The stock table shows a fixed title, not the record's "Stock offer" label.
  EXPECT_EQ(text(QStringLiteral("stockTitle")), QStringLiteral("Stocks"));
  EXPECT_EQ(headers(stock->table()), (QStringList{"Buy", "Qty", "Price", "Actions"}));
  EXPECT_EQ(column(stock->table(), 2), (QStringList{"3,000 Sat", "1,000 Sat", "2,000 Sat"}));
}

// The first click on a column sorts ascending and the second descending. Clicking another column
// starts ascending again: stocks 0, 1, 5.
TEST_F(ShopOrderTablesTest, SortingChangesTheRecordInPlaceUntilTheNextLoad) {
  inject("M45", offer("gold-draft", "Gold draft", tickets()).dump());
  FetchDataApi().getGoldLotteryItems();
  auto* draw = open<LotteryListDetail>("GOLD-LOTTERY");
  clickHeader(draw->table(), 3);
  EXPECT_EQ(column(draw->table(), 3), (QStringList{"1,000 Sat", "2,000 Sat", "3,000 Sat"}));
  clickHeader(draw->table(), 3);
  EXPECT_EQ(column(draw->table(), 3), (QStringList{"3,000 Sat", "2,000 Sat", "1,000 Sat"}));
  EXPECT_EQ(draw->table()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
  EXPECT_EQ(draw->table()->drawnSortArrow(), QStyleOptionHeader::SortDown);
  clickHeader(draw->table(), 2);
  EXPECT_EQ(column(draw->table(), 2), (QStringList{"0", "1", "5"}));
  // Deletes the table while the record is sorted by stocks, to show the order outlives the table.
  delete draw;

  // Open again: no arrow, the record's order as it was left.
  draw = open<LotteryListDetail>("GOLD-LOTTERY");
  // A fresh table draws no arrow, yet the rows keep the stock order because the sort rewrote the
  // record itself.
  EXPECT_FALSE(draw->table()->sortArrowShown());
  EXPECT_EQ(column(draw->table(), 2), (QStringList{"0", "1", "5"}));
}

// Bidding on ticket 11 (quantity 2) asks for acceptance and opens the sell dialog. Confirming
// removes ticket 11 from the record, which leaves tickets 12 and 13 with 12 first.
TEST_F(ShopOrderTablesTest, BidOnADrawTicketTakesItWithTheDrawHeader) {
  inject("M45", offer("gold-draft", "Gold draft", tickets()).dump());
  FetchDataApi().getGoldLotteryItems();
  open<LotteryListDetail>("GOLD-LOTTERY");
  // The acceptance reply has to be queued before the click that asks for it.
  inject("M52", envelope("", deal(3000, 3500).dump()));
  click(QStringLiteral("lotteryTableBid_11"));
  ASSERT_TRUE(waitUntil([&] { return topIs("sellDialog"); }));
  EXPECT_EQ(text(QStringLiteral("sellDialogHeader")), appString(QStringLiteral("market_buy_dialog_header_draft")));
  EXPECT_EQ(find<FittedText>(QStringLiteral("sellDialogDescription"))->text(), QStringLiteral("Draw Volume: 2"));
  EXPECT_EQ(text(QStringLiteral("sellDialogQty")), QStringLiteral("Qty: 2"));
  inject("M54", envelope("", "hash"));
  click(QStringLiteral("sellDialogConfirm"));
  // The confirmed sale can take longer than the default wait, hence the ten seconds.
  ASSERT_TRUE(waitUntil([&] { return topIs("infoDialog"); }, std::chrono::seconds(10)));
  EXPECT_EQ(text(QStringLiteral("infoDialogHeader")), QStringLiteral("Transaction complete"));
  const auto& record = globalStateContainer().value(goldLotteryProvider);
  ASSERT_EQ(record->items->size(), 2u);
  EXPECT_EQ(record->items->front().ID, 12);
}

// An error reply to the acceptance only records an error and pushes no route. A good reply on the
// stock table opens the dialog with the token header, and cancelling it leaves all three tickets.
TEST_F(ShopOrderTablesTest, ARefusedAcceptanceOpensNothingAndAStockBidHasTheTokenHeader) {
  inject("M47", offer("stock", "Stock offer", tickets()).dump());
  FetchDataApi().getStockItems();
  open<StockListDetail>("STOCK");
  inject("M52", envelope("Insufficient funds: need 3500 Sat, have 10 Sat."));
  click(QStringLiteral("stockTableBid_11"));
  ASSERT_TRUE(waitUntil([] { return lastError().has_value(); }));
  EXPECT_EQ(routeCount(), 0);
  inject("M52", envelope("", deal(3000, 3500).dump()));
  click(QStringLiteral("stockTableBid_11"));
  ASSERT_TRUE(waitUntil([&] { return topIs("sellDialog"); }));
  EXPECT_EQ(text(QStringLiteral("sellDialogHeader")), appString(QStringLiteral("market_sell_dialog_header_token")));
  click(QStringLiteral("sellDialogCancel"));
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 0; }));
  EXPECT_EQ(globalStateContainer().value(stockItemsProvider)->items->size(), 3u);
}

TEST_F(ShopOrderTablesTest, InfoHandsTheShopBarASellOrderCardAndBackAsksToLeave) {
  inject("M45", offer("gold-draft", "Gold draft", tickets()).dump());
  FetchDataApi().getGoldLotteryItems();
  auto* draw = open<LotteryListDetail>("GOLD-LOTTERY");
  // The spies catch the two signals the shop bar listens to.
  QSignalSpy pinned(draw, &ShopOrderTable::infoRequested);
  QSignalSpy back(draw, &ShopOrderTable::backRequested);
  click(QStringLiteral("lotteryTableInfo_13"));
  ASSERT_EQ(pinned.count(), 1);
  // The first argument of the first emission is the card: ticket 13 at 2000 Sat, marked as opened
  // from the shop and not as a buy offer.
  const auto card = pinned.front().front().value<MarketInfoBarItem>();
  EXPECT_EQ(card.id, 13);
  EXPECT_EQ(card.assetLabel, QStringLiteral("Gold draft"));
  EXPECT_TRUE(card.openedFromShop);
  EXPECT_FALSE(card.buyOfferFlag);
  EXPECT_EQ(card.price, 2000);
  click(QStringLiteral("lotteryBack"));
  EXPECT_EQ(back.count(), 1);
}

}  // namespace
