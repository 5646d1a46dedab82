#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

#include "app_flows/app_fixture.h"
#include "support/qt_print.h"
#include "support/table_clicks.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/info_bar_holders.h"
#include "models/providers/wallet_data_provider.h"
#include "widgets/kit/sortable_table.h"

// The client over the stand-in with the wallet page at hand: transactions
// and tokens written straight into the player's game data, the table read
// cell by cell, and the header clicked as the player would.
class WalletTest : public AppTest {
 protected:
  using json = nlohmann::json;

  void openWallet() {
    click(find<QWidget>("walletButton"));
    ASSERT_TRUE(waitUntil([&] { return find<QWidget>("walletPage") != nullptr; }));
    drainCellReactions();
  }
  // A transaction as the game data keeps it (the view lists them newest first).
  static json tx(qint64 id, const std::string& hash, const std::string& type, qint64 value, qint64 date,
                 const std::string& ticker = "", qint64 quantity = 0) {
    return {{"id", id},       {"hash", hash},          {"type", type},
            {"value", value}, {"tokenTicker", ticker}, {"tokenQuantity", quantity},
            {"date", date},   {"status", 1},           {"tokenId", quantity ? 1 : 0}};
  }
  static void setState(const char* pointer, const json& value) {
    control({{"cmd", "set"}, {"pointer", pointer}, {"value", value}});
  }
  static json dump() { return control({{"cmd", "dump"}}); }
  static QString ownAddress() {
    return QString::fromStdString(dump()["session"]["addresses"].back().get<std::string>());
  }
  static qint64 balance() { return dump()["state"]["balanceSat"].get<qint64>(); }
  // Waits until the top bar's poll has brought the balance in satoshi.
  static bool polledBalance(qint64 satoshi) {
    return waitUntil([satoshi] {
      const Shared<ALoopContent>& loop = globalStateContainer().value(gameDataProvider);
      return loop && loop->wallet && loop->wallet->balanceInSatoshi == satoshi;
    });
  }

  SortableTable* table() const { return find<SortableTable>("walletTable"); }
  QString cell(int row, int column) const { return table()->model()->index(row, column).data().toString(); }
  int rows() const { return table()->model()->rowCount(); }
  void clickHeader(int column) const {
    clickTableHeader(table(), column);
    drainCellReactions();
  }
  QString topText(const char* label) const {
    auto* widget = inTop<QLabel>(label);
    return widget ? widget->text() : QStringLiteral("<none>");
  }
  // Waits for the error dialog and gives its text.
  QString errorShown() {
    if (!waitUntil([&] { return topIs("errorDialogRoute"); })) return QStringLiteral("<no error dialog>");
    return topText("errorDialogMessage");
  }
  void closeTop() {
    if (top()) top()->close();
    drainCellReactions();
  }
};

// With the coin transfer form and a held token at hand.
inline const std::string heldTokenId(64, 'e');

class WalletCommandTest : public WalletTest {
 protected:
  void openCoinTransfer() {
    click(find<QWidget>("walletCoinTransfer"));
    ASSERT_TRUE(waitUntil([&] { return topIs("coinTransferDialogRoute"); }));
  }
  void typeAmount(const QString& text) {
    auto* field = inTop<QLineEdit>("coinTransferDialogAmount");
    ASSERT_NE(field, nullptr);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    drainCellReactions();
  }
  QString amountText() const { return inTop<QLineEdit>("coinTransferDialogAmount")->text(); }
  QString sent() const { return topText("coinTransferDialogSatoshi"); }
  static void holdToken(qint64 count) {
    setState("/tokens", json::array({{{"tokenId", heldTokenId},
                                      {"name", "Harbour shares"},
                                      {"ticker", "HRB"},
                                      {"imageUrl", "icons/token-sell.png"},
                                      {"balance", count},
                                      {"decimals", 0}}}));
  }
};
