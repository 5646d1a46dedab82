// The wallet page over the stand-in: the transaction table with its sorting,
// the placeholder, the information bar and the explorer link.
#include <QDesktopServices>

#include "api/backend.h"
#include "helper/explorer_link.h"
#include "support/url_catcher.h"
#include "wallet_screens/wallet_fixture.h"
#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/kit/fitted_text.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/wallet/wallet_info_bar.h"
#include "widgets/moduls/wallet/wallet_list.h"

namespace {

// 2023-11-14 and 2023-11-15 at 12:00 UTC: the same date in every zone within
// eleven hours of Greenwich, one day apart at the same clock time.
constexpr qint64 day1 = 1699963200;
constexpr qint64 day2 = day1 + 86400;
const std::string hashA = "a0c1e2d3f4" + std::string(44, '0') + "9876543210";
const std::string hashB = "B" + std::string(62, '1') + "z";
const std::string hashC = "cafe";

class WalletPageTest : public WalletTest {
 protected:
  void loadThree() {
    // Oldest first in the game data; the view lists the newest first.
    setState("/transactions",
             json::array({tx(11, hashA, "SEND", 1234, day1, "", 0), tx(12, hashB, "RECEIVE", 70, day2, "FISH", 1234),
                          tx(13, hashC, "TOKEN-SEND", 900000, day1 - 50, "ABC", 3)}));
  }
  std::vector<QString> column(int c) const {
    std::vector<QString> out;
    for (int r = 0; r < rows(); ++r) out.push_back(cell(r, c));
    return out;
  }
  // "green" or "red": the colour most of a row's direction arrow is drawn in.
  QString arrowColour(int row) const {
    const QImage arrow =
        table()->model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(20, 20).toImage();
    int green = 0, red = 0;
    for (int y = 0; y < arrow.height(); ++y)
      for (int x = 0; x < arrow.width(); ++x) {
        const QColor c = arrow.pixelColor(x, y);
        if (c.alpha() < 128) continue;
        (c.green() > c.red() ? green : red)++;
      }
    return green > red ? QStringLiteral("green") : QStringLiteral("red");
  }
  // The first row of this type whose cell in `column` reads `text`, or -1.
  int rowOf(const QString& type, int column, const QString& text) const {
    for (int r = 0; r < rows(); ++r)
      if (cell(r, 3) == type && cell(r, column) == text) return r;
    return -1;
  }
};

// The library's own envelope says the command went through.
bool acceptedByLibrary(const QString& answer) {
  const auto envelope = nlohmann::json::parse(answer.toStdString(), nullptr, false);
  return envelope.is_object() && envelope.value("errorDescription", std::string("?")).empty();
}

TEST_F(WalletPageTest, TheTableListsEveryTransactionAndSortsByEachColumn) {
  loginFirstRun();
  BackendIsolate::instance().stop();
  loadThree();
  openWallet();
  ASSERT_EQ(rows(), 3);
  EXPECT_EQ(column(1), (std::vector<QString>{"cafe...cafe", "B1111...1111z", "a0c1e...43210"}));
  EXPECT_EQ(cell(1, 2), QStringLiteral("2023-11-15"));
  EXPECT_EQ(cell(1, 3), QStringLiteral("RECEIVE"));
  EXPECT_EQ(cell(2, 4), QStringLiteral("1,234 Sat"));
  EXPECT_EQ(column(5), (std::vector<QString>{"ABC", "FISH", ""}));
  EXPECT_EQ(column(6), (std::vector<QString>{"3.00", "1,234.00", "0.00"}));
  // The arrow starts on "Date", descending, over the list as it came.
  EXPECT_EQ(table()->sortColumn(), 2);
  EXPECT_FALSE(table()->sortAscending());
  EXPECT_TRUE(table()->sortArrowShown());

  clickHeader(2);  // the first tap on "Date" sorts ascending
  EXPECT_EQ(column(2), (std::vector<QString>{"2023-11-14", "2023-11-14", "2023-11-15"}));
  EXPECT_EQ(cell(0, 1), QStringLiteral("cafe...cafe"));
  EXPECT_TRUE(table()->sortAscending());
  clickHeader(1);  // text by UTF-16 code units: "B" < "a" < "c"
  EXPECT_EQ(column(1), (std::vector<QString>{"B1111...1111z", "a0c1e...43210", "cafe...cafe"}));
  clickHeader(1);
  EXPECT_EQ(column(1), (std::vector<QString>{"cafe...cafe", "a0c1e...43210", "B1111...1111z"}));
  EXPECT_FALSE(table()->sortAscending());
  clickHeader(4);
  EXPECT_EQ(column(4), (std::vector<QString>{"70 Sat", "1,234 Sat", "900,000 Sat"}));
  clickHeader(0);  // the direction column does not sort
  EXPECT_EQ(table()->sortColumn(), 4);
  // The order lives in the wallet view held by the client.
  const auto& held = *globalStateContainer().value(walletDataProvider)->Transactions;
  EXPECT_EQ(held.front().ID, 12);

  globalStateContainer().read(sharedPrefsProvider).setShowSatoshi(false);
  drainCellReactions();
  EXPECT_EQ(cell(0, 4), QStringLiteral("0.00000070 B"));
}

TEST_F(WalletPageTest, IncomingTransactionsShowAGreenTurnedArrowAndOthersARedOne) {
  loginFirstRun();
  BackendIsolate::instance().stop();
  loadThree();
  openWallet();
  EXPECT_EQ(arrowColour(1), QStringLiteral("green"));
  EXPECT_EQ(arrowColour(0), QStringLiteral("red"));
  EXPECT_EQ(arrowColour(2), QStringLiteral("red"));
}

TEST_F(WalletPageTest, WhatTheLibraryPaysInComesInWithTheGreenArrow) {
  loginFirstRun();
  BackendIsolate::instance().stop();
  control({{"cmd", "clock"}, {"mode", "manual"}});
  const json loaded = control({{"cmd", "scenario"}, {"name", "market-branches"}});
  ASSERT_TRUE(loaded.value("ok", false)) << loaded.dump();
  Backend& library = Backend::backendFacade();
  // Ten salmon sold into a faucet of 5,000 Sat: 4,500 come in once settled.
  const QString faucet = QString::number(loaded.at("orders").at("faucet").get<qint64>());
  ASSERT_TRUE(acceptedByLibrary(library.Market.mSubmitTokenBuyAccept(faucet)));
  ASSERT_TRUE(acceptedByLibrary(library.Market.mConfirm()));
  control({{"cmd", "clock"}, {"advance", 16}});
  library.Game.aLoop();
  // Two tokens sent to the player's own address come back.
  const std::string token(64, 'e');
  setState("/tokens", json::array({{{"tokenId", token},
                                    {"name", "Harbour shares"},
                                    {"ticker", "HRB"},
                                    {"imageUrl", "icons/token-sell.png"},
                                    {"balance", 5},
                                    {"decimals", 0}}}));
  ASSERT_TRUE(acceptedByLibrary(
      library.Wallet.wTokenTransferTx(ownAddress(), QString::fromStdString(token), QStringLiteral("2"))));
  openWallet();
  const int sale = rowOf(QStringLiteral("RECEIVE"), 4, QStringLiteral("4,500 Sat"));
  const int tokens = rowOf(QStringLiteral("RECEIVE"), 5, QStringLiteral("HRB"));
  const int sent = rowOf(QStringLiteral("TOKEN-SEND"), 5, QStringLiteral("HRB"));
  ASSERT_GE(sale, 0);
  ASSERT_GE(tokens, 0);
  ASSERT_GE(sent, 0);
  EXPECT_EQ(arrowColour(sale), QStringLiteral("green"));
  EXPECT_EQ(arrowColour(tokens), QStringLiteral("green"));
  EXPECT_EQ(arrowColour(sent), QStringLiteral("red"));
}

TEST_F(WalletPageTest, WithoutTransactionsThePlaceholderShowsInAQuarterOfTheHeight) {
  loginFirstRun();
  BackendIsolate::instance().stop();
  setState("/transactions", json::array());
  openWallet();
  EXPECT_EQ(rows(), 0);
  ASSERT_TRUE(table()->placeholder()->isVisible());
  EXPECT_EQ(table()->placeholder()->text(), appString(QStringLiteral("empty_table_header")));
  EXPECT_EQ(table()->placeholder()->font().pixelSize(), 18);
  EXPECT_TRUE(table()->placeholder()->font().italic());
  auto* list = find<WalletList>("walletList");
  EXPECT_LT(table()->height(), list->height() / 3);
  // A view without transactions leaves its list out (the tap changes
  // nothing); an empty list only moves the arrow.
  const bool listed = globalStateContainer().value(walletDataProvider)->Transactions != nullptr;
  clickHeader(1);
  EXPECT_EQ(table()->sortColumn(), listed ? 1 : 2);
  shot("wallet-empty");
}

TEST_F(WalletPageTest, InfoPinsTheTransactionToTheBarWhichFollowsTheWalletView) {
  loginFirstRun();
  BackendIsolate::instance().stop();
  loadThree();
  openWallet();
  UrlCatcher browser;
  click(find<QWidget>("walletRowInfo_12"));
  click(find<QWidget>("walletRowInfo_11"));
  click(find<QWidget>("walletRowInfo_12"));
  drainCellReactions();
  ASSERT_TRUE(waitUntil([&] { return find<WalletInfoBar>("walletInfoBar") != nullptr; }));
  auto* bar = find<WalletInfoBar>("walletInfoBar");
  ASSERT_TRUE(waitUntil([&] { return bar->cardCount() == 2; }));
  EXPECT_NE(find<QWidget>("walletInfoTicker_12"), nullptr);
  EXPECT_EQ(find<QWidget>("walletInfoTicker_11"), nullptr) << "no token row for an empty ticker";
  EXPECT_EQ(find<FittedText>("walletInfoTime_12")->text(), find<FittedText>("walletInfoTime_11")->text())
      << "the time of day only";
  EXPECT_EQ(find<FittedText>("walletInfoType_12")->text(), QStringLiteral("RECEIVE"));

  click(find<QWidget>("walletInfoCopy_12"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(hashB));
  click(find<QWidget>("walletInfoBrowse_11"));
  click(find<QWidget>("walletRowBrowse_12"));
  ASSERT_EQ(browser.opened.size(), 2);
  EXPECT_EQ(browser.opened.at(0), QUrl(ExplorerLink::explorerTxPageAddress() + QString::fromStdString(hashA)));
  EXPECT_EQ(browser.opened.at(1), QUrl(ExplorerLink::explorerTxPageAddress() + QString::fromStdString(hashB)));
  shot("wallet-infobar");

  // A new view without transaction 11 (as after a re-initialisation) leaves its card out.
  setState("/transactions", json::array({tx(12, hashB, "RECEIVE", 70, day2, "FISH", 1234)}));
  FetchDataApi().getWalletData();
  drainCellReactions();
  EXPECT_EQ(bar->cardCount(), 1);
  EXPECT_EQ(find<QWidget>("walletInfoCard_11"), nullptr);
  click(find<QWidget>("walletInfoCard_12Close"));
  drainCellReactions();
  EXPECT_EQ(bar->cardCount(), 0);
  std::vector<qint64> pinned;
  for (const InfoWalletItem& entry : *globalStateContainer().value(infoWalletItemsProvider)) pinned.push_back(entry.id);
  EXPECT_EQ(pinned, std::vector<qint64>{11});
}

// The command buttons stand on the page's bottom edge: their tooltips open
// over them, inside the window, at the smallest window and a large one.
TEST_F(WalletPageTest, TheCommandButtonsTooltipsStayInsideTheWindow) {
  loginFirstRun();
  for (const QSize size : {QSize(1100, 650), QSize(1920, 1080)}) {
    m_app->resize(size);
    openWallet();
    const QRect window(m_app->mapToGlobal(QPoint(0, 0)), m_app->size());
    for (const char* name : {"walletReinitialize", "walletTokenTransfer", "walletCoinTransfer", "walletAddress"}) {
      auto* button = find<QWidget>(name);
      ASSERT_NE(button, nullptr) << name;
      ButtonTooltip* tip = ButtonTooltip::of(button);
      ASSERT_NE(tip, nullptr) << name;
      tip->showBubble();
      ASSERT_TRUE(tip->isBubbleVisible()) << name;
      const QRect bubble = tip->bubble()->frameGeometry();
      EXPECT_TRUE(window.contains(bubble)) << name << " " << size.width();
      const QRect control(button->mapToGlobal(QPoint(0, 0)), button->size());
      EXPECT_FALSE(bubble.intersects(control)) << name << " covers its button";
      tip->hideBubble();
    }
  }
}

}  // namespace
