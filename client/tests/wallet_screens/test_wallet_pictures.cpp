// With BCR_SHOTS_DIR set: pictures of the wallet page (a long table, the
// empty one, the information bar) and of its dialogs at the smallest and a
// large window.
#include "wallet_screens/wallet_fixture.h"
#include "widgets/moduls/wallet/coin_transfer_dialog.h"
#include "widgets/moduls/wallet/receive_address_dialog.h"
#include "widgets/moduls/wallet/token_transfer_dialogs.h"

namespace {

class WalletPictures : public WalletTest {
 protected:
  // Builds count transactions with ids from 100 upward, so 40 of them span ids 100 to 139, the ids
  // whose info buttons the test clicks. Types cycle through the five names, and every row with i
  // divisible by 3 carries the FISHTOKEN ticker with quantity 1234 * i. For i = 3 that gives id
  // 103, MARKET-BUY, value 371371 and quantity 3702. Row 0 gets the ticker but quantity 0, so tx
  // gives it tokenId 0.
  static json manyTransactions(int count) {
    json list = json::array();
    const char* types[] = {"SEND", "RECEIVE", "TOKEN-SEND", "MARKET-BUY", "MARKET-FEE"};
    for (int i = 0; i < count; ++i) {
      char hash[65];
      // The unsigned product wraps modulo 2^32 and is then XORed with a constant. Both steps are
      // one-to-one, so each i gives a different hash, printed as 64 zero-padded hex digits (i = 0
      // gives 56 zeros, then 5bd1e995).
      std::snprintf(hash, sizeof hash, "%064x", (i * 2654435761u) ^ 0x5bd1e995u);
      list.push_back(tx(100 + i, hash, types[i % 5], 1000 + i * 123457, 1700000000 + i * 3600, i % 3 ? "" : "FISHTOKEN",
                        i % 3 ? 0 : 1234 * i));
    }
    return list;
  }
};

TEST_F(WalletPictures, OfEveryWalletScreen) {
  if (qEnvironmentVariableIsEmpty("BCR_SHOTS_DIR")) GTEST_SKIP() << "pictures only on request";
  loginFirstRun();
  // Stops the poll, so the page refreshes only on the explicit getWalletData calls below and the
  // written rows stay as set.
  BackendIsolate::instance().stop();
  setState("/transactions", manyTransactions(40));
  setState("/tokens", json::array({{{"tokenId", heldTokenId},
                                    {"name", "Harbour shares of the northern fishing fleet"},
                                    {"ticker", "HRB"},
                                    {"imageUrl", "icons/token-sell.png"},
                                    {"balance", 12},
                                    {"decimals", 0}}}));
  // Each pass shoots every screen at one window size and names the pictures with a -1100 or -1920
  // suffix.
  for (const QSize size : {QSize(1100, 650), QSize(1920, 1080)}) {
    const QString suffix = QStringLiteral("-%1").arg(size.width());
    m_app->resize(size);
    globalStateContainer().write(chatHiddenProvider, false);
    openWallet();
    EXPECT_EQ(rows(), 40);
    EXPECT_FALSE(table()->placeholder()->isVisible());
    shot("wallet-page" + suffix);
    click(find<QWidget>("walletRowInfo_139"));
    click(find<QWidget>("walletRowInfo_137"));
    // The picture is taken only once both info cards are shown.
    ASSERT_TRUE(waitUntil([&] {
      auto* first = find<QWidget>("walletInfoCard_139");
      auto* second = find<QWidget>("walletInfoCard_137");
      return first && second && first->isVisible() && second->isVisible();
    }));
    shot("wallet-infobar" + suffix);
    // Removing both codes from the info items empties the bar, which then shows its intro. The
    // wait covers card 139 and the check after it covers card 137.
    globalStateContainer().read(infoWalletItemsProvider).removeItemCode(139);
    globalStateContainer().read(infoWalletItemsProvider).removeItemCode(137);
    ASSERT_TRUE(waitUntil([&] { return find<QWidget>("walletInfoCard_139") == nullptr; }));
    EXPECT_EQ(find<QWidget>("walletInfoCard_137"), nullptr);
    shot("wallet-infobar-intro" + suffix);
    // The dialogs are opened directly with no parent rather than through the page's buttons. Each
    // one is closed before the next, so topIs sees only the new one.
    showWalletPaymentDialog(nullptr);
    ASSERT_TRUE(waitUntil([&] { return topIs("coinTransferDialog"); }));
    shot("wallet-coin-transfer" + suffix);
    closeTop();
    // The token options dialog takes its balance list parsed from a JSON string, here one token
    // without ticker or decimals.
    showTokenOptionsDialog(nullptr, tokenBalanceFromJson(QString::fromStdString(
                                        json::array({{{"tokenId", heldTokenId},
                                                      {"name", "Harbour shares of the northern fishing fleet"},
                                                      {"imageUrl", "icons/token-sell.png"},
                                                      {"balance", 12}}})
                                            .dump())));
    ASSERT_TRUE(waitUntil([&] { return topIs("tokenOptionsDialog"); }));
    shot("wallet-token-options" + suffix);
    closeTop();
    TokenBalance token;
    token.tokenId = QString::fromStdString(heldTokenId);
    token.name = QStringLiteral("Harbour shares of the northern fishing fleet");
    token.ticker = QStringLiteral("HRB");
    token.imageUrl = QStringLiteral("icons/token-sell.png");
    token.balance = 12;
    showWalletTokenTransferDialog(nullptr, token);
    ASSERT_TRUE(waitUntil([&] { return topIs("tokenTransferDialog"); }));
    EXPECT_EQ(topText("tokenTransferDialogBalance"), QStringLiteral("Quantity: 12"));
    shot("wallet-token-transfer" + suffix);
    closeTop();
    showReceiveAddressDialog(nullptr, ownAddress());
    ASSERT_TRUE(waitUntil([&] { return topIs("receiveAddressDialog"); }));
    shot("wallet-receive-address" + suffix);
    closeTop();
    showReinitializeDialog(nullptr);
    ASSERT_TRUE(waitUntil([&] { return topIs("reinitializeDialog"); }));
    shot("wallet-reinitialize" + suffix);
    closeTop();
    // An empty list followed by a fetch clears the table, which brings up the placeholder for the
    // empty-page picture.
    setState("/transactions", json::array());
    FetchDataApi().getWalletData();
    ASSERT_TRUE(waitUntil([&] { return rows() == 0; }));
    EXPECT_TRUE(table()->placeholder()->isVisible());
    shot("wallet-empty" + suffix);
    // Restores the 40 rows, so the next size's pass again finds 40 rows at its first check.
    setState("/transactions", manyTransactions(40));
    FetchDataApi().getWalletData();
    drainCellReactions();
  }
}

}  // namespace
