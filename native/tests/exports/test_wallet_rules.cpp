// The wallet through the exports: coin and token transfers, custom tokens,
// the receive address and re-initialisation; and that a long random mix of
// shop, token and transfer calls neither makes nor loses a coin or a token.
#include <map>
#include <random>
#include <set>

#include "support/record_kinds.h"
#include "support/stand_in_test.h"

namespace {

using nlohmann::json;

// Network fee in Sat charged on each coin or token transfer.
constexpr std::int64_t kFee = 500;
// Fee in Sat added to the chosen award when a custom token is issued; an award of 7,000,000 plus
// this fee gives the 8,000,000 total priced below.
constexpr std::int64_t kIssueFee = 1'000'000;
// Balance in Sat of a fresh wallet, the same amount the starting wallet view shows.
constexpr std::int64_t kStartingBalance = 50'000'000;
// A valid test-network address that is not the player's (a key hash of 0x11 bytes).
constexpr const char* kForeign = "bchtest:qqg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyarjfagm9";

class WalletRules : public StandInTest {
 public:
  void SetUp() override {
    StandInTest::SetUp();
    // Freezes the clock before login, so timed waits such as the token window move only through
    // advance().
    freezeClock(13);
    login();
  }

  std::string makeToken(const std::string& ticker, const std::string& name, const std::string& url,
                        const std::string& supply, const std::string& description, const std::string& award) {
    return call("M93", ticker, name, url, supply, description, award);
  }
  // Prices a token and then confirms it with M93c; a pricing refusal, meaning any answer not
  // starting with '{', is returned instead and nothing is confirmed.
  std::string issue(const std::string& ticker, const std::string& supply = "100",
                    const std::string& award = "7000000") {
    const std::string priced =
        makeToken(ticker, "Harbour gulls", "https://example.org/gull", supply, "Feathers of the harbour gulls.", award);
    if (priced.front() != '{') return priced;
    return call("M93c");
  }
  // Reads CurrentBallance from the wallet view.
  std::int64_t balance() { return json::parse(call("M11")).at("CurrentBallance"); }
  // The transaction list is newest first, so element 0 is the latest transaction.
  json newestTransaction() { return json::parse(call("M11")).at("Transactions")[0]; }
  json tokens() { return json::parse(call("M10")); }
  // Returns null JSON when M10 answers null rather than an array, or when no held token has this
  // ticker.
  json tokenOf(const std::string& ticker) {
    const json list = tokens();
    if (!list.is_array()) return json();
    for (const json& t : list) {
      if (t.at("ticker") == ticker) return t;
    }
    return json();
  }
  std::string ownAddress() { return call("M8"); }
  // The refusal text from the envelope; an empty string means the call was accepted.
  std::string refusalOf(const std::string& answer) { return envelope(answer).at("errorDescription"); }
  void set(const std::string& pointer, const json& value) {
    // Writes the value at the JSON pointer in the fixture's state and fails the test at once
    // unless the control answer has ok set to true.
    ASSERT_TRUE(control({{"cmd", "set"}, {"pointer", pointer}, {"value", value}}).value("ok", false));
  }
  void advance(std::int64_t seconds) { control({{"cmd", "clock"}, {"advance", seconds}}); }
};

TEST_F(WalletRules, TheReceiveAddressIsStableValidAndFitsTheQrCode) {
  const std::string address = ownAddress();
  EXPECT_TRUE(address.starts_with("bchtest:q")) << address;
  EXPECT_LE(address.size(), 84u) << "byte capacity of a version 5, level M code";
  // Both a 1000 Sat transfer to the player's own address and an M12 call must leave the receive
  // address unchanged.
  ASSERT_EQ(refusalOf(call("M6", address, "1000")), "");
  EXPECT_EQ(call("M12"), "OK");
  EXPECT_EQ(ownAddress(), address) << "transfers and rescans keep the receive address";
}

TEST_F(WalletRules, ACoinTransferMovesTheAmountAndTheFee) {
  const json sent = envelope(call("M6", kForeign, "1000000"));
  ASSERT_EQ(sent.at("errorDescription"), "");
  EXPECT_EQ(sent.at("Content").get<std::string>().size(), 64u);
  // 50,000,000 minus 1,000,000 minus 500 leaves 48,999,500 Sat.
  EXPECT_EQ(balance(), kStartingBalance - 1'000'000 - kFee);
  const json tx = newestTransaction();
  EXPECT_EQ(tx.at("TxType"), "SEND");
  // The SEND record carries the amount plus the fee, 1,000,500.
  EXPECT_EQ(tx.at("Value"), 1'000'000 + kFee);
  EXPECT_EQ(tx.at("TxHash"), sent.at("Content"));
  EXPECT_EQ(loop().at("newPaymentEvents"), 1);
  // The fee is also counted in the market's fees in the state.
  EXPECT_EQ(state().at("market").at("fees"), kFee);
}

TEST_F(WalletRules, ATransferToAnOwnAddressComesBack) {
  // Runs twice, once with the own address as given and once with an upper-cased copy; both must be
  // accepted.
  for (const std::string& address : {ownAddress(), [&] {
                                       std::string upper = ownAddress();
                                       for (char& c : upper) c = static_cast<char>(std::toupper(c));
                                       return upper;
                                     }()}) {
    const std::int64_t before = balance();
    ASSERT_EQ(refusalOf(call("M6", address, "546")), "") << address;
    // Only the fee leaves the balance; the 546 Sat, the dust limit, come back as a RECEIVE listed
    // above the SEND.
    EXPECT_EQ(balance(), before - kFee);
    const json list = json::parse(call("M11")).at("Transactions");
    EXPECT_EQ(list[0].at("TxType"), "RECEIVE");
    EXPECT_EQ(list[0].at("Value"), 546);
    EXPECT_EQ(list[1].at("TxType"), "SEND");
    EXPECT_EQ(loop().at("newPaymentEvents"), 2);
  }
}

TEST_F(WalletRules, CoinTransferRefusalsChangeNothing) {
  const json before = state();
  std::string badChecksum = ownAddress();
  // Swaps the last character between q and p so that the checksum no longer matches.
  badChecksum.back() = badChecksum.back() == 'q' ? 'p' : 'q';
  // The same payload with the main-network prefix in place of the test-network one.
  const std::string mainNet = "bitcoincash:" + ownAddress().substr(std::string("bchtest:").size());
  const std::pair<std::pair<std::string, std::string>, std::string> cases[] = {
      {{kForeign, ""}, "Invalid amount."},
      {{kForeign, "0"}, "Invalid amount."},
      {{kForeign, "-5"}, "Invalid amount."},
      {{kForeign, "1.5"}, "Invalid amount."},
      {{kForeign, "abc"}, "Invalid amount."},
      {{kForeign, "99999999999999999999999"}, "Invalid amount."},
      {{kForeign, "545"}, "Amount below the dust limit (546 Sat)."},
      {{"", "1000"}, "Invalid address."},
      {{badChecksum, "1000"}, "Invalid address."},
      {{mainNet, "1000"}, "Invalid address."},
      {{"bchtest:", "1000"}, "Invalid address."},
      {{kForeign, "49999501"}, "Insufficient funds: need 50000001 Sat, have 50000000 Sat."},
      {{kForeign, "999999999999999999"}, "Insufficient funds: need 1000000000000000499 Sat, have 50000000 Sat."},
  };
  for (const auto& [arguments, refusal] : cases) {
    const json answer = envelope(call("M6", arguments.first, arguments.second));
    EXPECT_EQ(answer.at("errorDescription"), refusal) << arguments.first << " " << arguments.second;
    EXPECT_EQ(answer.at("Content"), "");
  }
  // No refusal may change the state.
  EXPECT_EQ(state(), before);
  // 49,999,500 plus the 500 fee is exactly 50,000,000, so the balance reaches 0.
  EXPECT_EQ(refusalOf(call("M6", kForeign, "49999500")), "") << "exactly the balance with the fee";
  EXPECT_EQ(balance(), 0);
}

TEST_F(WalletRules, ACustomTokenIsPricedThenIssued) {
  EXPECT_EQ(call("M10"), "null");
  // The web address has a path-like part, yet the issued token still shows the fixed custom-token
  // image, as checked below.
  const std::string priced = makeToken("GULL", "Harbour gulls", "https://example.org/../../etc/passwd", "100",
                                       "Feathers of the harbour gulls.", "7700000000");
  // An award of 7,700,000,000 plus the 1,000,000 fee needs 7,701,000,000 Sat, far more than the
  // starting balance.
  EXPECT_EQ(priced, "Insufficient funds: need 7701000000 Sat, have 50000000 Sat.");
  EXPECT_EQ(makeToken("GULL", "Harbour gulls", "https://example.org/../../etc/passwd", "100",
                      "Feathers of the harbour gulls.", "7000000"),
            "{\"TotalCost\":8000000}");
  EXPECT_EQ(call("M93c"), "OK");
  // The balance falls by 8,000,000 to 42,000,000.
  EXPECT_EQ(balance(), kStartingBalance - kIssueFee - 7'000'000);
  const json token = tokenOf("GULL");
  EXPECT_TRUE(record_kinds::matches(tokens(), record_kinds::kTokenBalanceList));
  EXPECT_EQ(token.at("balance"), 100);
  EXPECT_EQ(token.at("name"), "Harbour gulls");
  EXPECT_EQ(token.at("imageUrl"), "tokens/custom-token.png");
  EXPECT_EQ(token.at("decimals"), 0);
  EXPECT_EQ(token.at("tokenId").get<std::string>().size(), 64u);
  // The coins paid leave, the units issued come in.
  const json list = json::parse(call("M11")).at("Transactions");
  // The issue record is second newest: its Value is the coins paid, and it carries no units.
  EXPECT_EQ(list[1].at("TxType"), "TOKEN-ISSUE");
  EXPECT_EQ(list[1].at("Value"), kIssueFee + 7'000'000);
  EXPECT_EQ(list[1].at("TokenTicker"), "GULL");
  EXPECT_EQ(list[1].at("TokenQuantity"), 0);
  // The newest record brings in the 100 units and no coins.
  EXPECT_EQ(list[0].at("TxType"), "RECEIVE");
  EXPECT_EQ(list[0].at("Value"), 0);
  EXPECT_EQ(list[0].at("TokenTicker"), "GULL");
  EXPECT_EQ(list[0].at("TokenQuantity"), 100);
  const json events = loop();
  // Exactly one token delivery event is reported, labelled with the token's name.
  ASSERT_EQ(events.at("tokenDelivery").size(), 1u);
  EXPECT_EQ(events.at("tokenDelivery")[0].at("eventName"), "GTF_SLP");
  EXPECT_EQ(events.at("tokenDelivery")[0].at("assetLabel"), "Harbour gulls");
  EXPECT_EQ(events.at("newPaymentEvents"), 1);
  EXPECT_EQ(call("M93c"), "No token to confirm.") << "consumed";
}

TEST_F(WalletRules, TheLargestAwardFitsSixtyFourBits) {
  set("/balanceSat", 7'800'000'000);
  EXPECT_EQ(makeToken("WHALE", "Blue whales", "", "7777", "A pod.", "7700000000"), "{\"TotalCost\":7701000000}");
  EXPECT_EQ(call("M93c"), "OK");
  // 7,800,000,000 minus 7,701,000,000 leaves 99,000,000.
  EXPECT_EQ(balance(), 7'800'000'000 - 7'701'000'000);
}

TEST_F(WalletRules, TokenRefusalsChangeNothing) {
  // Issuing GULL first brings the balance to 42,000,000 and takes the ticker, and the last two
  // cases rely on both.
  ASSERT_EQ(issue("GULL"), "OK");
  const json before = state();
  struct Case {
    std::vector<std::string> args;  // ticker, name, url, supply, description, award
    std::string refusal;
  };
  // 201 characters, one more than the 200 allowed.
  const std::string longUrl(201, 'u');
  const Case cases[] = {
      {{"GUL", "Harbour gulls", "", "100", "Gulls.", "7000000"}, "The ticker must have 4 to 12 letters or digits."},
      {{"GULLGULLGULL1", "Harbour gulls", "", "100", "Gulls.", "7000000"},
       "The ticker must have 4 to 12 letters or digits."},
      {{"GU-L", "Harbour gulls", "", "100", "Gulls.", "7000000"}, "The ticker must have 4 to 12 letters or digits."},
      {{"TERN", "Ter", "", "100", "Terns.", "7000000"}, "The name must have 4 to 16 characters."},
      {{"TERN", "Arctic terns of the north", "", "100", "Terns.", "7000000"}, "The name must have 4 to 16 characters."},
      {{"TERN", "Arctic terns", longUrl, "100", "Terns.", "7000000"},
       "The web address must have at most 200 characters."},
      {{"TERN", "Arctic terns", "", "2", "Terns.", "7000000"}, "The supply must be a whole number from 3 to 7777."},
      {{"TERN", "Arctic terns", "", "7778", "Terns.", "7000000"}, "The supply must be a whole number from 3 to 7777."},
      {{"TERN", "Arctic terns", "", "-5", "Terns.", "7000000"}, "The supply must be a whole number from 3 to 7777."},
      {{"TERN", "Arctic terns", "", "ten", "Terns.", "7000000"}, "The supply must be a whole number from 3 to 7777."},
      {{"TERN", "Arctic terns", "", "100", "", "7000000"}, "The description must have 1 to 120 characters."},
      {{"TERN", "Arctic terns", "", "100", std::string(121, 'd'), "7000000"},
       "The description must have 1 to 120 characters."},
      {{"TERN", "Arctic terns", "", "100", "Terns.", "7000001"}, "Choose an award of 0.07, 0.7, 7 or 77 coins."},
      {{"TERN", "Arctic terns", "", "100", "Terns.", "-7000000"}, "Choose an award of 0.07, 0.7, 7 or 77 coins."},
      {{"TERN", "Arctic terns", "", "100", "Terns.", "99999999999999999999999"},
       "Choose an award of 0.07, 0.7, 7 or 77 coins."},
      {{"gull", "Arctic terns", "", "100", "Terns.", "7000000"}, "Ticker gull is already taken."},
      {{"TERN", "Arctic terns", "", "100", "Terns.", "700000000"},
       "Insufficient funds: need 701000000 Sat, have 42000000 Sat."},
  };
  // Each refusal is plain text, never the '{' of a price, and leaves no token waiting, as the M93c
  // answer after the loop confirms.
  for (const Case& c : cases) {
    const std::string answer = makeToken(c.args[0], c.args[1], c.args[2], c.args[3], c.args[4], c.args[5]);
    EXPECT_EQ(answer, c.refusal) << c.args[0] << " " << c.args[1];
    EXPECT_NE(answer.front(), '{');
  }
  EXPECT_EQ(call("M93c"), "No token to confirm.");
  EXPECT_EQ(state(), before);
}

TEST_F(WalletRules, ARefusedOrLateConfirmationIssuesNothing) {
  ASSERT_EQ(makeToken("TERN", "Arctic terns", "", "10", "Terns.", "7000000"), "{\"TotalCost\":8000000}");
  set("/balanceSat", 1000);
  EXPECT_EQ(call("M93c"), "Insufficient funds: need 8000000 Sat, have 1000 Sat.");
  set("/balanceSat", kStartingBalance);
  EXPECT_EQ(call("M93c"), "No token to confirm.") << "the refusal dropped the priced token";
  ASSERT_EQ(makeToken("TERN", "Arctic terns", "", "10", "Terns.", "7000000"), "{\"TotalCost\":8000000}");
  // 601 seconds is one second past the ten-minute wait.
  advance(601);
  EXPECT_EQ(call("M93c"), "No token to confirm.") << "a priced token waits ten minutes";
  // Neither confirmation issued a token, so M10 still answers null.
  EXPECT_EQ(call("M10"), "null");
}

TEST_F(WalletRules, ATokenTransferMovesTheUnitsAndTheFee) {
  // A supply of 10 lets the transfers below send 4 away, then the remaining 6 back to the player,
  // then those 6 away.
  ASSERT_EQ(issue("GULL", "10"), "OK");
  const std::string id = tokenOf("GULL").at("tokenId");
  const std::int64_t before = balance();
  ASSERT_EQ(refusalOf(call("M7", kForeign, id, "4")), "");
  EXPECT_EQ(tokenOf("GULL").at("balance"), 6);
  // Only the 500 fee leaves in coins, and that fee is the Value of the TOKEN-SEND.
  EXPECT_EQ(balance(), before - kFee);
  const json tx = newestTransaction();
  EXPECT_EQ(tx.at("TxType"), "TOKEN-SEND");
  EXPECT_EQ(tx.at("Value"), kFee);
  EXPECT_EQ(tx.at("TokenTicker"), "GULL");
  EXPECT_EQ(tx.at("TokenQuantity"), 4);
  EXPECT_GT(tx.at("TokenID"), 0);
  ASSERT_EQ(refusalOf(call("M7", ownAddress(), id, "6")), "");
  EXPECT_EQ(tokenOf("GULL").at("balance"), 6) << "sent to oneself, the units come back";
  EXPECT_EQ(newestTransaction().at("TxType"), "RECEIVE") << "tokens that come back come in";
  EXPECT_EQ(newestTransaction().at("TokenQuantity"), 6);
  ASSERT_EQ(refusalOf(call("M7", kForeign, id, "6")), "");
  EXPECT_EQ(call("M10"), "null") << "a token sent whole is no longer held";
  // tokensSentAway keeps one tally per token id, and its balance of 10 is the 4 and the 6 sent to
  // the foreign address.
  const json sent = state().at("wallet").at("tokensSentAway");
  ASSERT_EQ(sent.size(), 1u) << "the units that left the game are counted, as coins sent away are";
  EXPECT_EQ(sent[0].at("tokenId"), id);
  EXPECT_EQ(sent[0].at("ticker"), "GULL");
  EXPECT_EQ(sent[0].at("balance"), 10);
}

TEST_F(WalletRules, TokenTransferRefusalsChangeNothing) {
  ASSERT_EQ(issue("GULL", "10"), "OK");
  const std::string id = tokenOf("GULL").at("tokenId");
  const json before = state();
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"", id, "1"}, "Invalid address."},
      {{"bchtest:qp", id, "1"}, "Invalid address."},
      {{kForeign, "", "1"}, "Unknown token."},
      {{kForeign, std::string(64, 'a'), "1"}, "Unknown token."},
      {{kForeign, id, "0"}, "Invalid quantity."},
      {{kForeign, id, "-1"}, "Invalid quantity."},
      {{kForeign, id, "x"}, "Invalid quantity."},
      {{kForeign, id, "99999999999999999999999"}, "Invalid quantity."},
      {{kForeign, id, "11"}, "Quantity exceeds your balance of 10."},
  };
  for (const auto& [args, refusal] : cases) {
    EXPECT_EQ(refusalOf(call("M7", args[0], args[1], args[2])), refusal) << args[0] << " " << args[2];
  }
  EXPECT_EQ(state(), before);
  set("/balanceSat", 499);
  EXPECT_EQ(refusalOf(call("M7", kForeign, id, "1")), "Insufficient funds for the network fee.");
}

TEST_F(WalletRules, ReinitialisingKeepsBalancesAndGivesNewIds) {
  ASSERT_EQ(issue("GULL"), "OK");
  // The coin transfer adds a SEND, so the rescan has more than one transaction to rebuild.
  ASSERT_EQ(refusalOf(call("M6", kForeign, "10000")), "");
  const json wallet = json::parse(call("M11"));
  const json tokenList = tokens();
  EXPECT_EQ(call("M12"), "OK");
  EXPECT_EQ(loop().at("wallet").at("walletStatus"), "RESCAN IN PROGRESS");
  EXPECT_EQ(call("M12"), "The wallet is busy. Try again later.");
  // Thirty seconds of clock are enough for the rescan that M12 started to finish.
  advance(30);
  const json events = loop();
  EXPECT_EQ(events.at("wallet").at("walletStatus"), "READY");
  EXPECT_EQ(events.at("newPaymentEvents"), 1);
  const json rebuilt = json::parse(call("M11"));
  EXPECT_EQ(rebuilt.at("CurrentBallance"), wallet.at("CurrentBallance"));
  EXPECT_EQ(tokens(), tokenList);
  // Transactions are compared position by position: each keeps its hash and value but gets an id
  // that none of the old ones had.
  const json& before = wallet.at("Transactions");
  const json& after = rebuilt.at("Transactions");
  ASSERT_EQ(after.size(), before.size());
  std::set<std::int64_t> oldIds;
  for (const json& tx : before) oldIds.insert(tx.at("ID").get<std::int64_t>());
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(oldIds.count(after[i].at("ID").get<std::int64_t>()), 0u) << "ids are never reused";
    EXPECT_EQ(after[i].at("TxHash"), before[i].at("TxHash"));
    EXPECT_EQ(after[i].at("Value"), before[i].at("Value"));
  }
  EXPECT_GT(after[0].at("ID"), after[1].at("ID")) << "newest first";
  EXPECT_EQ(call("M12"), "OK") << "free again after the rescan";
}

TEST_F(WalletRules, AWaitingMarketActionKeepsTheWalletBusy) {
  // A submitted market action keeps M12 refused until the action expires after more than ten
  // minutes.
  ASSERT_EQ(refusalOf(call("M48", "SAT-LAKE", "salmon", "1", "2200")), "");
  EXPECT_EQ(call("M12"), "The wallet is busy. Try again later.");
  advance(601);
  EXPECT_EQ(call("M12"), "OK") << "the submitted action has expired";
}

TEST_F(WalletRules, AWaitingTokenKeepsTheWalletBusy) {
  ASSERT_EQ(makeToken("TERN", "Arctic terns", "", "10", "Terns.", "7000000").front(), '{');
  const json before = state();
  EXPECT_EQ(call("M12"), "The wallet is busy. Try again later.");
  // The busy refusal leaves the state unchanged.
  EXPECT_EQ(state(), before);
  advance(601);
  EXPECT_EQ(call("M12"), "OK") << "the priced token no longer waits";
}

TEST_F(WalletRules, TheBranchScenarioHoldsTokensAndManyTransactions) {
  // The control scenario loads a prepared state with many kinds of transactions and the ticker
  // gull already used.
  ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "shop-wallet-branches"}}).value("ok", false));
  const json wallet = json::parse(call("M11"));
  EXPECT_TRUE(record_kinds::matches(wallet, record_kinds::kWalletData));
  std::set<std::string> kinds;
  for (const json& tx : wallet.at("Transactions")) kinds.insert(tx.at("TxType"));
  EXPECT_EQ(kinds, (std::set<std::string>{"SEND", "MARKET-BUY", "MARKET-FEE", "SHOP", "REPAIR", "TOKEN-SEND",
                                          "TOKEN-ISSUE", "RECEIVE"}))
      << "every word the wallet writes";
  // 7,705,000,000 minus the 7,701,000,000 WHALE issue leaves the 4,000,000 quoted in the refusal
  // below.
  EXPECT_EQ(wallet.at("CurrentBallance"), 7'705'000'000);
  EXPECT_EQ(call("M10"), "null");
  // A ticker still counts as taken even though M10 shows no token held.
  EXPECT_EQ(makeToken("gull", "Sea gulls", "", "10", "Gulls.", "7000000"), "Ticker gull is already taken.");
  ASSERT_EQ(makeToken("WHALE", "Blue whales", "", "7777", "A pod.", "7700000000"), "{\"TotalCost\":7701000000}");
  ASSERT_EQ(call("M93c"), "OK");
  EXPECT_EQ(tokenOf("WHALE").at("balance"), 7777);
  ASSERT_EQ(refusalOf(call("M24", "motor-boat", "1")), "");
  EXPECT_EQ(refusalOf(call("M26")), "Insufficient funds: need 10510500 Sat, have 4000000 Sat.");
  // inject makes M10 answer the given text, so an empty list comes back as [] rather than null.
  inject("M10", "[]");
  EXPECT_EQ(call("M10"), "[]");
  const json bare = {{"CurrentBallance", 0}, {"CurrentBalanceMonetary", 0.0}};
  // A wallet answer without a Transactions key is passed through as injected.
  inject("M11", bare.dump());
  EXPECT_FALSE(json::parse(call("M11")).contains("Transactions"));
}

TEST_F(WalletRules, TransactionTextsAreWrittenAsValidJson) {
  // The hash holds a quote, a backslash, a newline and a non-ASCII letter, all of which must be
  // escaped in the JSON.
  const json odd = {{"id", 7},      {"hash", "a\"b\\c\n\u00e9"}, {"type", "SEND"}, {"value", 9}, {"tokenTicker", ""},
                    {"tokenId", 0}, {"tokenQuantity", 0},        {"date", 1},      {"status", 1}};
  set("/transactions", json::array({odd, {{"id", 8}, {"hash", std::string(600, 'f')}, {"type", "RECEIVE"}}}));
  const json list = json::parse(call("M11")).at("Transactions");
  EXPECT_TRUE(record_kinds::matches(json::parse(call("M11")), record_kinds::kWalletData));
  ASSERT_EQ(list.size(), 2u);
  // The stored order is reversed on output, so the first stored record comes last.
  EXPECT_EQ(list[1].at("TxHash"), odd.at("hash"));
  EXPECT_EQ(list[0].at("TxHash"), std::string(600, 'f'));
}

TEST_F(WalletRules, ReceiptsSavedUnderEarlierWordsAreReadAsReceived) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"TOKEN-RECEIVE", "RECEIVE"}, {"MARKET-SELL", "RECEIVE"},  {"DRAW-WIN", "RECEIVE"},
      {"REFUND", "RECEIVE"},        {"RECEIVE", "RECEIVE"},      {"SEND", "SEND"},
      {"MARKET-BUY", "MARKET-BUY"}, {"TOKEN-SEND", "TOKEN-SEND"}};
  json saved = json::array();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    saved.push_back({{"id", i + 1}, {"hash", "h" + std::to_string(i)}, {"type", cases[i].first}, {"value", 600}});
  }
  set("/transactions", saved);
  const json list = json::parse(call("M11")).at("Transactions");
  ASSERT_EQ(list.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The output is newest first, so saved entry i appears at position size - 1 - i.
    EXPECT_EQ(list[cases.size() - 1 - i].at("TxType"), cases[i].second) << cases[i].first;
  }
}

TEST_F(WalletRules, AFreshWalletLeavesAnEmptyListOut) {
  set("/transactions", json::array());
  // An empty list drops the Transactions key instead of writing an empty array.
  EXPECT_FALSE(json::parse(call("M11")).contains("Transactions"));
}

// Coins: the balance, the market's purse and fees and the coins sent away
// add up to the same sum throughout; token units held are those issued or
// received less those sent.
TEST_F(WalletRules, ALongRandomMixNeitherMakesNorLosesCoinsOrTokens) {
  set("/ores", json{{"fe", 400}, {"al", 250}, {"cu", 50}, {"ti", 300}});
  set("/balanceSat", 20'000'000'000);
  // Sums every place coins can be: the balance, the market purse, the market fees and the coins
  // sent away.
  const auto coins = [&] {
    const json s = state();
    return s.at("balanceSat").get<std::int64_t>() + s.at("market").at("purse").get<std::int64_t>() +
           s.at("market").at("fees").get<std::int64_t>() + s.at("wallet").at("sentAway").get<std::int64_t>();
  };
  const std::int64_t total = coins();
  // The fixed seed makes the 600 steps the same on every run.
  std::mt19937_64 rng(20261215);
  const char* shopCodes[] = {"boat", "bait", "box-small", "cannon-mk1", "kraken", "hull-plate-mk1"};
  const char* oreCodes[] = {"hull-plate-mk1", "engine-mk1", "rope", "cannon-mk2", "boat"};
  // The amounts mix accepted values with ones refused as invalid, below the dust limit or above
  // the balance.
  const char* amounts[] = {"546", "545", "0", "1000", "x", "99999999999999999999999", "30000000000", "123456"};
  int issued = 0;
  std::map<std::string, std::int64_t> issuedUnits;
  // Each step picks one of 8 branches; 6 and 7 both fall to default, so token transfers come twice
  // as often as any other branch.
  for (int step = 0; step < 600; ++step) {
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    switch (pick(8)) {
      case 0:
        call("M24", shopCodes[pick(6)], pick(4) == 0 ? "2" : "1");
        break;
      case 1:
        call("M25", shopCodes[pick(6)]);
        break;
      case 2:
        call("M26");
        break;
      case 3:
        call("M22", oreCodes[pick(5)]);
        break;
      case 4:
        call("M6", pick(2) == 0 ? ownAddress() : std::string(kForeign), amounts[pick(8)]);
        break;
      case 5: {
        // issued grows only on success, so a refused ticker is tried again on the next issue step.
        const std::string ticker = "TKN" + std::to_string(issued);
        // Supplies run from 3 to 52, inside the allowed range of 3 to 7777.
        const std::int64_t supply = 3 + static_cast<std::int64_t>(pick(50));
        if (issue(ticker, std::to_string(supply)) == "OK") {
          issuedUnits[ticker] = supply;
          ++issued;
        }
        break;
      }
      default: {
        const json list = tokens();
        // M10 answers null when no token is held, and then nothing is sent.
        if (!list.is_array()) break;
        const json& token = list[pick(list.size())];
        // Sends 0 to 3 units; 0 is refused as an invalid quantity, and more than held is refused
        // as exceeding the balance.
        const std::int64_t units = static_cast<std::int64_t>(pick(4));
        call("M7", pick(3) == 0 ? ownAddress() : std::string(kForeign), token.at("tokenId"), std::to_string(units));
        break;
      }
    }
    // Checked every 50 steps, at steps 0 through 550, so a drift is caught close to where it
    // happened.
    if (step % 50 == 0) {
      ASSERT_EQ(coins(), total) << "step " << step;
    }
  }
  EXPECT_EQ(coins(), total);
  // At least six issues must have gone through for the token checks to mean much.
  EXPECT_GT(issued, 5);
  // Token units: what is held plus what left equals what was issued.
  const json s = state();
  std::map<std::string, std::int64_t> held;
  for (const json& t : s.at("tokens")) held[t.at("ticker")] += t.at("balance").get<std::int64_t>();
  std::map<std::string, std::int64_t> out;
  std::map<std::string, std::int64_t> in;
  // TOKEN-ISSUE records carry 0 units and the RECEIVE that follows carries the supply, so summing
  // both types counts each issue once.
  for (const json& tx : s.at("transactions")) {
    const std::string type = tx.at("type");
    const std::int64_t units = tx.at("tokenQuantity");
    if (type == "TOKEN-ISSUE" || type == "RECEIVE") {
      in[tx.at("tokenTicker")] += units;
    } else if (type == "TOKEN-SEND") {
      out[tx.at("tokenTicker")] += units;
    }
  }
  // A ticker no longer held reads 0 from held, so all of its units must have gone out.
  for (const auto& [ticker, units] : in) EXPECT_EQ(held[ticker], units - out[ticker]) << ticker;
  // The same from the tallies alone: held and sent away make what was issued.
  std::map<std::string, std::int64_t> away;
  for (const json& t : s.at("wallet").at("tokensSentAway")) away[t.at("ticker")] += t.at("balance").get<std::int64_t>();
  EXPECT_FALSE(away.empty());
  // For each issued ticker, the units still held plus the units tallied as sent away must equal
  // the supply.
  for (const auto& [ticker, units] : issuedUnits) EXPECT_EQ(held[ticker] + away[ticker], units) << ticker;
}

}  // namespace
