#include "core/testing/test_shop_wallet_branches.h"

#include "core/base/hashes.h"
#include "core/model/ledger.h"
#include "core/sim/context.h"

namespace bcr::testing {

namespace {

// The shop: offers just new, just no longer new and still to come; an AMMO
// and an EQUIPMENT offer withdrawn; an open order with two lines; ore for
// one purchase (40 iron for a hull plate) and too little for another
// (aluminium for an engine).
void shop(GameState& s, std::int64_t now) {
  s.wallet.offerDates = {
      {"boat", now - 6 * kDay - 23 * 60 * 60}, {"motor-boat", now - 7 * kDay}, {"cannon-mk1", now + kDay}};
  s.wallet.withdrawnOffers = {"anti-infantry-ammo", "cargo-plate-mk1"};
  ShopOrder& order = s.wallet.shopOrder;
  order = {s.nextOrderId++, now, now, {}};
  order.lines.push_back({s.nextOrderId++, 8, "bait", 10'000});
  order.lines.push_back({s.nextOrderId++, 9, "box-small", 500'000});
  s.ores.fe = std::max<std::int64_t>(s.ores.fe, 100);
  s.ores.al = 10;
}

// Tokens: none held (M10 answers "null" until a token is issued or stocks
// arrive), but "GULL" was issued before and sent away: its ticker is taken,
// in any letter case.
void tokens(GameState& s, std::int64_t now) {
  const std::string tokenId = hashes::sha256dHex("branch-token:GULL");
  s.wallet.issued.push_back({"GULL", tokenId, s.wallet.nextTokenNumber++, "Gull feathers", "",
                             "Feathers of the harbour gulls.", 7'000'000, now - kDay});
}

// Many transactions of every kind, the coins of each booked as they moved,
// and a balance of 77.05 coins: enough for the largest award (77 coins and
// the issue fee), after which a motor boat is beyond the funds.
void transactions(GameState& s, std::int64_t now) {
  struct Kind {
    const char* type;
    bool token;
  };
  const Kind kinds[] = {{"SEND", false},       {"MARKET-BUY", false},    {"MARKET-FEE", false},
                        {"SHOP", false},       {"REPAIR", false},        {"TOKEN-SEND", true},
                        {"TOKEN-ISSUE", true}, {ledger::kReceive, true}, {ledger::kReceive, false},
                        {"MARKET-BUY", false}, {"SEND", false}};
  std::int64_t minute = 0;
  for (int round = 0; round < 3; ++round) {
    for (const Kind& kind : kinds) {
      const ledger::TokenPart part = kind.token ? ledger::TokenPart{"GULL", 1, 5} : ledger::TokenPart{};
      ledger::record(s, kind.type, 1'000 + 250 * minute, now - kDay + 60 * minute, part);
      ++minute;
    }
  }
  const std::int64_t topUp = 7'705'000'000 - s.balanceSat;
  if (topUp > 0) ledger::credit(s, topUp, now);
}

}  // namespace

void seedShopAndWalletBranches(Context& context) {
  GameState& s = context.requireSession().state;
  const std::int64_t now = context.now();
  shop(s, now);
  tokens(s, now);
  transactions(s, now);
  s.wallet.pendingToken = {};
  s.wallet.rescanUntil = 0;
}

}  // namespace bcr::testing
