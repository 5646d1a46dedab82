// Pictures of the order book, its dialogs, the information bar and the draw
// and stock tables at 1100 x 650 and 1920 x 1080, taken only on request
// (BCR_SHOTS_DIR names the folder), for a person to look at.
#include <QDir>
#include <QHBoxLayout>
#include <QPalette>

#include "market_fixture.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/info_bar_holders.h"
#include "widgets/moduls/market/accept_dialogs.h"
#include "widgets/moduls/market/market_info_bar.h"
#include "widgets/moduls/market/market_list_detail.h"
#include "widgets/moduls/shop/lottery_list_detail.h"
#include "widgets/moduls/shop/stock_list_detail.h"

namespace {

// Fixture that hosts a page beside a side column in m_window and saves window grabs as PNG files.
class MarketPicturesTest : public MarketTest {
 protected:
  // Draining, then waiting 50 ms, lets pending reactions and paints land before the grab. The file
  // is "<name>.png" inside BCR_SHOTS_DIR.
  void shot(const QString& name) const {
    drainCellReactions();
    QTest::qWait(50);
    m_window->grab().save(qEnvironmentVariable("BCR_SHOTS_DIR") + QLatin1Char('/') + name + QStringLiteral(".png"));
  }
  // The page frame: content (25 parts) and side column (10 parts).
  void host(QWidget* page, QWidget* side) {
    // Deleting the previous frame also deletes the page and side widgets it was given. On the
    // first call m_frame is null and the delete does nothing.
    delete m_frame;
    m_frame = new QWidget(m_window.get());
    auto* row = new QHBoxLayout(m_frame);
    row->setContentsMargins(0, 0, 0, 0);
    // Both widgets are reparented onto the new frame before the layout takes them, so they die
    // with it on the next call.
    page->setParent(m_frame);
    side->setParent(m_frame);
    // Worked example: at 1100 wide the page gets about 1100 × 25 / 35 ≈ 786 pixels and the side
    // about 314.
    row->addWidget(page, 25);
    row->addWidget(side, 10);
    // The frame is a plain child of the window, not in any layout, so it must be sized to the
    // window by hand.
    m_frame->resize(m_window->size());
    m_frame->show();
    drainCellReactions();
  }
  // Order i has type i % 3 and a date one day (86400 s) earlier per step. Quantity is 1 + i % 7
  // and price is 2200 + 137·i; i % 5 == 0 sets the last flag. For example, i = 3 gives id 4,
  // TOKEN-SELL, quantity 4, price 2611.
  static Json manyOrders(int n) {
    Json list = Json::array();
    const char* types[] = {"TOKEN-SELL", "TOKEN-BUY", "FAUCET"};
    for (int i = 0; i < n; ++i)
      list.push_back(order(i + 1, types[i % 3], 1700000000 - i * 86400, 1 + i % 7, 2200 + 137 * i, i % 5 == 0));
    return list;
  }
  // The description keeps #VOL# and #tier#, which the book's dialogs replace with the volume and
  // tier.
  static Json assetView() {
    return Json{{"locationCode", "AL"},
                {"locationLabel", "Alderon"},
                {"items", Json::array({Json{{"assetCode", "salmon"},
                                            {"assetImgUrl", "fishes/15-salmon.png"},
                                            {"assetLabel", "Salmon"},
                                            {"assetDescription", "A silver fish of the cold rivers. #VOL# #tier#"},
                                            {"assetTier", 1},
                                            {"volume", 2.5}}})}};
  }
  // The current frame, owned through m_window. It is kept so host can replace it and the loop can
  // delete it at the end.
  QWidget* m_frame = nullptr;
};

TEST_F(MarketPicturesTest, PicturesOfTheMarketBooks) {
  const QString dir = qEnvironmentVariable("BCR_SHOTS_DIR");
  // Without BCR_SHOTS_DIR the test is skipped, so ordinary runs write no files.
  if (dir.isEmpty()) GTEST_SKIP() << "pictures only on request";
  // mkpath also creates missing parent folders, which the save calls would otherwise fail on.
  QDir().mkpath(dir);
  QPalette page = m_window->palette();
  page.setColor(QPalette::Window, QColor(0xFF004A5Bu));
  m_window->setPalette(page);
  // The Window palette colour is only painted when autoFillBackground is on.
  m_window->setAutoFillBackground(true);
  // The whole sequence runs once per size, and every file name gets "-<width>" appended.
  for (const QSize size : {QSize(1100, 650), QSize(1920, 1080)}) {
    const QString suffix = QStringLiteral("-%1").arg(size.width());
    m_window->resize(size);
    // Answers are queued before each fetch, so the asset and the forty orders are already held
    // when the book is built.
    inject("M43", assetView().dump());
    FetchDataApi().getMarketData(QStringLiteral("AL"));
    inject("M44", manyOrders(40).dump());
    FetchDataApi().getMarketItems(QStringLiteral("salmon"), QStringLiteral("AL"));
    auto* book = new MarketListDetail(QStringLiteral("salmon"), QStringLiteral("AL"), QStringLiteral("OTHER"));
    auto* bar = new MarketInfoBar;
    host(book, bar);
    shot("order-book" + suffix);
    // The answer is queued before the click that asks for the deal, so the dialog can open.
    inject("M52", envelope("", deal(2200, 2700).dump()));
    click(QStringLiteral("buyTableBid_4"));
    shot("sell-dialog" + suffix);
    // The picture is taken first, then a dialog must be on top so it can be closed before the next
    // click.
    ASSERT_NE(top(), nullptr);
    top()->close();
    inject("M53", envelope("", deal(2200, 2700).dump()));
    click(QStringLiteral("sellTableBid_2"));
    shot("buy-dialog" + suffix);
    ASSERT_NE(top(), nullptr);
    top()->close();
    // An inventory with no items is enough for the offer form to open.
    inject("M28", Json{{"LocationCode", "AL"}, {"LocationLabel", "Alderon"}, {"Items", Json::array()}}.dump());
    click(QStringLiteral("createOfferButton"));
    shot("offer-form" + suffix);
    ASSERT_NE(top(), nullptr);
    top()->close();
    drainCellReactions();
    // Column 2 is the price column of the TOKEN-SELL table.
    book->sortTable(2, false, QStringLiteral("TOKEN-SELL"));
    click(QStringLiteral("buyTableInfo_1"));
    // These two pins are the ones removed at the end of the loop: buyTableInfo_1 pins with flag
    // false and sellTableInfo_2 with flag true.
    click(QStringLiteral("sellTableInfo_2"));
    // A longer wait than shot's own 50 ms before the bar with its two cards is grabbed.
    QTest::qWait(600);
    shot("order-book-sorted-infobar" + suffix);

    host(new MarketListDetail(QStringLiteral("salmon"), QStringLiteral("AL"), QStringLiteral("FAUCET")),
         new MarketInfoBar);
    shot("faucet-book" + suffix);
    // A "null" orders answer leaves both tables empty, so the picture shows their placeholders.
    inject("M44", "null");
    FetchDataApi().getMarketItems(QStringLiteral("salmon"), QStringLiteral("AL"));
    host(new MarketListDetail(QStringLiteral("salmon"), QStringLiteral("AL"), QStringLiteral("OTHER")),
         new MarketInfoBar);
    shot("order-book-empty" + suffix);

    // Twelve TOKEN-SELL tickets an hour apart, with price 5000 + 250·i and stockQuantity cycling 0
    // to 3.
    Json tickets = Json::array();
    for (int i = 0; i < 12; ++i) {
      Json o = order(100 + i, "TOKEN-SELL", 1700000000 + i * 3600, 1 + i % 3, 5000 + 250 * i);
      o["stockQuantity"] = i % 4;
      tickets.push_back(o);
    }
    const Json offer{{"assetCode", "gold-draft"},
                     {"assetImgUrl", "constructs/gold-draft.png"},
                     {"assetLabel", "Gold draft"},
                     {"assetDescription", "A ticket"},
                     {"volume", 0},
                     {"items", tickets}};
    // The same offer feeds both the lottery fetch and the stock fetch.
    inject("M45", offer.dump());
    FetchDataApi().getGoldLotteryItems();
    inject("M47", offer.dump());
    FetchDataApi().getStockItems();
    // These pages get an empty widget as side column instead of an information bar.
    host(new LotteryListDetail(QStringLiteral("gold-draft"), QStringLiteral("GOLD-LOTTERY")), new QWidget);
    shot("draw-table" + suffix);
    host(new StockListDetail(QStringLiteral("stock"), QStringLiteral("STOCK")), new QWidget);
    shot("stock-table" + suffix);
    // Resetting to null keeps the next size's first host call from deleting the frame twice.
    delete m_frame;
    m_frame = nullptr;
    // Unpinning the two orders pinned above makes the second size start with an empty bar.
    globalStateContainer().read(infoMarketItemsProvider).removeItemCode(1, false);
    globalStateContainer().read(infoMarketItemsProvider).removeItemCode(2, true);
  }
}

}  // namespace
