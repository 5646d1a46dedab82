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
  static json manyTransactions(int count) {
    json list = json::array();
    const char* types[] = {"SEND", "RECEIVE", "TOKEN-SEND", "MARKET-BUY", "MARKET-FEE"};
    for (int i = 0; i < count; ++i) {
      char hash[65];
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
  BackendIsolate::instance().stop();
  setState("/transactions", manyTransactions(40));
  setState("/tokens", json::array({{{"tokenId", heldTokenId},
                                    {"name", "Harbour shares of the northern fishing fleet"},
                                    {"ticker", "HRB"},
                                    {"imageUrl", "icons/token-sell.png"},
                                    {"balance", 12},
                                    {"decimals", 0}}}));
  for (const QSize size : {QSize(1100, 650), QSize(1920, 1080)}) {
    const QString suffix = QStringLiteral("-%1").arg(size.width());
    m_app->resize(size);
    globalStateContainer().write(chatHiddenProvider, false);
    openWallet();
    shot("wallet-page" + suffix);
    click(find<QWidget>("walletRowInfo_139"));
    click(find<QWidget>("walletRowInfo_137"));
    drainCellReactions();
    QTest::qWait(600);
    shot("wallet-infobar" + suffix);
    globalStateContainer().read(infoWalletItemsProvider).removeItemCode(139);
    globalStateContainer().read(infoWalletItemsProvider).removeItemCode(137);
    drainCellReactions();
    shot("wallet-infobar-intro" + suffix);
    showWalletPaymentDialog(nullptr);
    drainCellReactions();
    shot("wallet-coin-transfer" + suffix);
    closeTop();
    showTokenOptionsDialog(nullptr, tokenBalanceFromJson(QString::fromStdString(
                                        json::array({{{"tokenId", heldTokenId},
                                                      {"name", "Harbour shares of the northern fishing fleet"},
                                                      {"imageUrl", "icons/token-sell.png"},
                                                      {"balance", 12}}})
                                            .dump())));
    drainCellReactions();
    shot("wallet-token-options" + suffix);
    closeTop();
    TokenBalance token;
    token.tokenId = QString::fromStdString(heldTokenId);
    token.name = QStringLiteral("Harbour shares of the northern fishing fleet");
    token.ticker = QStringLiteral("HRB");
    token.imageUrl = QStringLiteral("icons/token-sell.png");
    token.balance = 12;
    showWalletTokenTransferDialog(nullptr, token);
    drainCellReactions();
    shot("wallet-token-transfer" + suffix);
    closeTop();
    showReceiveAddressDialog(nullptr, ownAddress());
    drainCellReactions();
    shot("wallet-receive-address" + suffix);
    closeTop();
    showReinitializeDialog(nullptr);
    drainCellReactions();
    shot("wallet-reinitialize" + suffix);
    closeTop();
    setState("/transactions", json::array());
    FetchDataApi().getWalletData();
    drainCellReactions();
    shot("wallet-empty" + suffix);
    setState("/transactions", manyTransactions(40));
    FetchDataApi().getWalletData();
    drainCellReactions();
  }
}

}  // namespace
