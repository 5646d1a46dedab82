// Coin and token transfers over the stand-in, end to end: balances change,
// a transaction appears, the success dialog shows, and every refusal shows
// the library's own text.
#include "models/providers/backend_isolate.h"
#include "models/providers/fetch_data_api.h"
#include "wallet_screens/wallet_fixture.h"
#include "widgets/moduls/wallet/wallet_cells.h"

namespace {

// Short alias for the fixture's held token id, 64 'e' characters. It is used to build option
// object names and expected call arguments.
const std::string& tokenId = heldTokenId;

// One refused coin transfer: whether to pay the session's own last address or a malformed one, the
// amount as typed, and the start of the expected error text.
struct CoinRefusal {
  const char* name;
  bool ownAddress;
  const char* amount;
  const char* error;  // the start of the library's text
};
// googletest uses this to print a parameter, so failures show only the case name instead of the
// struct's raw bytes.
void PrintTo(const CoinRefusal& refusal, std::ostream* out) { *out << refusal.name; }

class CoinTransferRefusals : public WalletCommandTest, public ::testing::WithParamInterface<CoinRefusal> {};

TEST_P(CoinTransferRefusals, ShowTheLibrarysTextAndChangeNothing) {
  loginFirstRun();
  openWallet();
  const qint64 before = balance();
  openCoinTransfer();
  type("coinTransferDialogAddress", GetParam().ownAddress ? ownAddress() : QStringLiteral("bchtest:qqqqqqqq"));
  typeAmount(QString::fromLatin1(GetParam().amount));
  click(inTop<QWidget>("coinTransferDialogConfirm"));
  const QString error = errorShown();
  // Only the prefix is compared, since the TooMuch message goes on past its start. The whole text
  // is printed on failure.
  EXPECT_TRUE(error.startsWith(QString::fromLatin1(GetParam().error))) << error.toStdString();
  ASSERT_EQ(callsOf("M6").size(), 1);
  EXPECT_EQ(callsOf("M6").front().at(1), QString::fromLatin1(GetParam().amount));
  EXPECT_EQ(balance(), before);
}

INSTANTIATE_TEST_SUITE_P(Answers, CoinTransferRefusals,
                         ::testing::Values(CoinRefusal{"BadAddress", false, "100000", "Invalid address."},
                                           CoinRefusal{"Dust", true, "100", "Amount below the dust limit (546 Sat)."},
                                           CoinRefusal{"TooMuch", true, "900000000", "Insufficient funds: need "}),
                         [](const auto& info) { return std::string(info.param.name); });

// Paying one's own address returns the coins, so only the fee leaves the wallet. With a balance B
// before, the test expects B - 100000 < after < B.
TEST_F(WalletCommandTest, ACoinTransferToTheOwnAddressRunsEndToEnd) {
  loginFirstRun();
  openWallet();
  const qint64 before = balance();
  const int rowsBefore = rows();
  openCoinTransfer();
  type("coinTransferDialogAddress", ownAddress());
  typeAmount(QStringLiteral("100000"));
  click(inTop<QWidget>("coinTransferDialogConfirm"));
  // Waits up to ten seconds for either outcome dialog, so a refusal fails at once with its message
  // instead of timing out.
  ASSERT_TRUE(
      waitUntil([&] { return topIs("infoDialogRoute") || topIs("errorDialogRoute"); }, std::chrono::seconds(10)));
  ASSERT_TRUE(topIs("infoDialogRoute")) << topText("errorDialogMessage").toStdString();
  EXPECT_EQ(topText("infoDialogHeader"), QStringLiteral("Coin transfer successful"));
  EXPECT_EQ(callsOf("M6"), (QList<QStringList>{{ownAddress(), QStringLiteral("100000")}}));
  const qint64 after = balance();
  EXPECT_LT(after, before) << "the fee is paid";
  EXPECT_GT(after, before - 100000) << "the coins came back to the own address";
  closeTop();
  // The loop reports the payment and the page's view follows.
  ASSERT_TRUE(waitUntil([&] { return FetchDataApi().getWalletData(), drainCellReactions(), rows() > rowsBefore; }));
  bool sent = false;
  // Column 3 of the table holds the transaction type, and one SEND row is enough.
  for (int r = 0; r < rows(); ++r) sent = sent || cell(r, 3) == QStringLiteral("SEND");
  EXPECT_TRUE(sent);
}

// Closing the options without a choice leaves no token selected. Choosing the token opens the
// transfer form with its quantity at 1. The quantity is then set to 2 and sent to the own address,
// which must give exactly one M7 call.
TEST_F(WalletCommandTest, ATokenIsChosenCountedAndSentEndToEnd) {
  loginFirstRun();
  holdToken(5);
  openWallet();
  // Without the poll: the tokens sent to the player's own address come back
  // with a delivery dialog of their own, which would cover the outcome.
  BackendIsolate::instance().stop();
  auto* page = find<QWidget>("walletPage");
  click(find<QWidget>("walletTokenTransfer"));
  ASSERT_TRUE(waitUntil([&] { return topIs("tokenOptionsDialogRoute"); }));
  shot("wallet-token-options");
  click(inTop<QWidget>("tokenOptionsClose"));
  ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }));
  EXPECT_FALSE(globalStateContainer().acquire(selectedTokenProvider)->get().has_value());

  click(find<QWidget>("walletTokenTransfer"));
  ASSERT_TRUE(waitUntil([&] { return topIs("tokenOptionsDialogRoute"); }));
  click(inTop<QWidget>(("tokenOption_" + tokenId).c_str()));
  ASSERT_TRUE(waitUntil([&] { return topIs("tokenTransferDialogRoute"); }));
  EXPECT_EQ(topText("tokenTransferDialogBalance"), QStringLiteral("Quantity: 5"));
  EXPECT_EQ(topText("tokenTransferDialogTicker"), QStringLiteral("HRB"));
  auto* quantity = inTop<QLineEdit>("tokenTransferDialogField");
  ASSERT_NE(quantity, nullptr);
  EXPECT_EQ(quantity->text(), QStringLiteral("1"));
  // Selecting all and typing 7 replaces the 1 with a quantity above the balance of 5, so the field
  // clears and the following 2 then stands alone.
  quantity->selectAll();
  QTest::keyClicks(quantity, QStringLiteral("7"));
  EXPECT_EQ(quantity->text(), QString()) << "more than the balance empties the field";
  QTest::keyClicks(quantity, QStringLiteral("2"));
  shot("wallet-token-transfer");
  type("tokenTransferDialogAddress", ownAddress());
  click(inTop<QWidget>("tokenTransferDialogConfirm"));
  ASSERT_TRUE(waitUntil([&] { return topIs("infoDialogRoute") || topIs("errorDialogRoute"); }));
  ASSERT_TRUE(topIs("infoDialogRoute")) << topText("errorDialogMessage").toStdString();
  EXPECT_EQ(topText("infoDialogHeader"), QStringLiteral("Token transfer successful"));
  EXPECT_EQ(callsOf("M7"), (QList<QStringList>{{ownAddress(), QString::fromStdString(tokenId), QStringLiteral("2")}}));
  closeTop();
  // A finished transfer clears the selected token, just as closing the options did.
  EXPECT_FALSE(globalStateContainer().acquire(selectedTokenProvider)->get().has_value());
  ASSERT_NE(page, nullptr);
}

// With no address typed, the request still goes out as one M7 call with an empty address and the
// default quantity 1. Its refusal text is then shown unchanged.
TEST_F(WalletCommandTest, ARefusedTokenTransferShowsTheLibrarysText) {
  loginFirstRun();
  holdToken(5);
  openWallet();
  click(find<QWidget>("walletTokenTransfer"));
  ASSERT_TRUE(waitUntil([&] { return topIs("tokenOptionsDialogRoute"); }));
  click(inTop<QWidget>(("tokenOption_" + tokenId).c_str()));
  ASSERT_TRUE(waitUntil([&] { return topIs("tokenTransferDialogRoute"); }));
  click(inTop<QWidget>("tokenTransferDialogConfirm"));  // no address
  const QString error = errorShown();
  EXPECT_EQ(error, QStringLiteral("Invalid address."));
  EXPECT_EQ(callsOf("M7"), (QList<QStringList>{{QString(), QString::fromStdString(tokenId), QStringLiteral("1")}}));
}

}  // namespace
