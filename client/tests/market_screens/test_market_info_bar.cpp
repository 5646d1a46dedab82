// The market's information bar: pinned orders with their amounts following
// the display unit, their placing time, the hash to copy or open, and the
// close cross; the intro card while nothing is pinned.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "market_fixture.h"
#include "models/providers/chat_provider.h"
#include "models/providers/info_bar_holders.h"
#include "models/providers/preferences.h"
#include "support/url_catcher.h"
#include "widgets/kit/fitted_text.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/kit/tight_label.h"
#include "widgets/moduls/market/market_info_bar.h"

namespace {

// Fixture for the information bar: it builds pinned cards, reaches the same holder the bar reads,
// and opens a bar that is ready to be checked.
class MarketInfoBarTest : public MarketTest {
 protected:
  // Only the id and the flag vary between cards. Quantity 5 and price 2200 are what later read
  // back as "x5 / 2,200 Sat", and the hash comes back with a "BiddingTx: " or "SellTx: " prefix
  // depending on the flag.
  static MarketInfoBarItem card(qint64 id, bool buyOffer) {
    MarketInfoBarItem item;
    item.id = id;
    item.txDate = 1700000000;  // Tue, Nov 14, 2023 22:13:20 UTC
    item.tokenQuantity = 5;
    item.txHash = QStringLiteral("00ab3f");
    item.assetImgUrl = QStringLiteral("fish/salmon.png");
    item.assetLabel = QStringLiteral("Salmon");
    item.buyOfferFlag = buyOffer;
    item.price = 2200;
    return item;
  }
  // Pins and unpins go straight to the notifier in the global container; the bar's card count
  // follows it once reactions are drained.
  static InfoMarketItemsNotifier& holder() { return globalStateContainer().read(infoMarketItemsProvider); }
  // The bar is parented to m_window, so it goes away with the window. Draining before returning
  // makes the first state already drawn when a test asserts.
  MarketInfoBar* openBar() {
    auto* bar = new MarketInfoBar(m_window.get());
    bar->resize(350, 600);
    bar->show();
    drainCellReactions();
    return bar;
  }
  QString fitted(const QString& name) const {
    auto* text = find<FittedText>(name);
    return text ? text->text() : QStringLiteral("<none>");
  }
};

TEST_F(MarketInfoBarTest, ShowsTheIntroUntilSomethingIsPinned) {
  MarketInfoBar* bar = openBar();
  EXPECT_EQ(bar->cardCount(), 0);
  EXPECT_EQ(find<TightLabel>(QStringLiteral("marketInfoBarIntroText"))->text(),
            appString(QStringLiteral("market_info_bar")));
  // The new card shows only after the next drain; cardCount stays 0 until then.
  holder().addItemCode(7, false, card(7, false));
  drainCellReactions();
  EXPECT_EQ(bar->cardCount(), 1);
}

// Card widgets are named "<id>_bid" for a buy offer and "<id>_sell" otherwise, so one id pinned
// with each flag gives two separate cards.
TEST_F(MarketInfoBarTest, OneOrderPinnedWithBothFlagsGivesTwoCardsAndClosingOneKeepsTheOther) {
  openBar();
  holder().addItemCode(7, true, card(7, true));
  // A second add with the same id and flag adds nothing; the holder still ends at two entries.
  holder().addItemCode(7, true, card(7, true));
  holder().addItemCode(7, false, card(7, false));
  drainCellReactions();
  EXPECT_EQ(holder().state()->size(), 2u);
  EXPECT_EQ(fitted(QStringLiteral("marketInfoLabel_7_bid")), QStringLiteral("Salmon"));
  EXPECT_EQ(find<QLineEdit>(QStringLiteral("marketInfoTx_7_bid"))->text(), QStringLiteral("BiddingTx: 00ab3f"));
  EXPECT_EQ(find<QLineEdit>(QStringLiteral("marketInfoTx_7_sell"))->text(), QStringLiteral("SellTx: 00ab3f"));
  EXPECT_EQ(text(QStringLiteral("marketInfoPlaced_7_sell")),
            QStringLiteral("Listing placed at: Tue, Nov 14, 2023 22:13"));
  // Closing the bid card removes only the (7, true) entry, and chatHiddenProvider still reads true
  // with one card left.
  click(QStringLiteral("marketInfoCard_7_bidClose"));
  ASSERT_EQ(holder().state()->size(), 1u);
  EXPECT_FALSE(holder().state()->front().buyOfferFlag);
  EXPECT_TRUE(globalStateContainer().value(chatHiddenProvider));
}

TEST_F(MarketInfoBarTest, TheAmountFollowsTheDisplayUnit) {
  openBar();
  holder().addItemCode(7, false, card(7, false));
  drainCellReactions();
  // Worked example: 2200 in satoshi shows as "2,200 Sat". With satoshi turned off, 2200 /
  // 100,000,000 shows with eight decimals as "0.00002200 B".
  EXPECT_EQ(fitted(QStringLiteral("marketInfoAmount_7_sell")), QStringLiteral("x5 / 2,200 Sat"));
  m_prefs->prefs().setShowSatoshi(false);
  drainCellReactions();
  EXPECT_EQ(fitted(QStringLiteral("marketInfoAmount_7_sell")), QStringLiteral("x5 / 0.00002200 B"));
}

TEST_F(MarketInfoBarTest, CopiesTheHashAloneAndOpensItsExplorerPage) {
  openBar();
  holder().addItemCode(7, false, card(7, false));
  drainCellReactions();
  // The clipboard gets the bare hash, without the "SellTx: " prefix that the line edit shows.
  click(QStringLiteral("marketInfoCopy_7_sell"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("00ab3f"));
  // The catcher records every URL the open button asks for, so the test can check there is exactly
  // one.
  UrlCatcher browser;
  click(QStringLiteral("marketInfoOpen_7_sell"));
  ASSERT_EQ(browser.opened.size(), 1);
  EXPECT_EQ(browser.opened.front().toString(), QStringLiteral("https://explorer.bitcoin.com/bch/tx/00ab3f"));
}

}  // namespace
