/*
 * Builds the answer to the client's periodic poll: a snapshot of tier, wallet, network and session
 * values, plus the events the session has queued since the last answer. Counters and lists in the
 * session's EventQueue are emptied as they are written, so each event is reported once and an
 * immediate second call sees zeroes and empty lists. Snacks and battle keys are the exception: at
 * most one of each leaves per answer and the rest stay queued. loopContent is the one entry point;
 * each helper fills one key or group of keys.
 */
#include "core/records/loop_records.h"

#include <algorithm>
#include <utility>

#include "core/model/progress.h"
#include "core/records/fight_records.h"
#include "core/sim/chain.h"
#include "core/sim/context.h"

namespace bcr::records {

namespace {

// Seconds (ten minutes) after a catch opens during which inventory events are held back; after
// that the catch counts as forgotten and they flow again.
constexpr std::int64_t kCatchHoldsEvents = 600;

Json tier(const GameState& state) {
  const TierInfo info = tierFor(state.xp);
  return Json{{"CurrentXP", info.xp},
              {"TierID", info.tierId},
              {"LowerBound", info.lower},
              {"UpperBound", info.upper},
              {"CompletenessPercent", info.percent}};
}

// A transaction counts as pending while it is younger than one block interval; one dated after
// `now` gives a negative age and also counts.
std::int64_t pendingTransactions(const GameState& state, std::int64_t now) {
  return std::count_if(state.transactions.begin(), state.transactions.end(),
                       [&](const WalletTransaction& tx) { return now - tx.date < chain::kBlockSeconds; });
}

Json wallet(const Context& context, const Session& session, std::int64_t now) {
  const GameState& state = session.state;
  const std::int64_t height = chain::height(now);
  // For kSyncSeconds after login the chain reads SYNCING, the scan client SCANNING and its
  // progress 50; after that READY, IDLE and 100.
  const bool syncing = now - session.loginAt < chain::kSyncSeconds;
  // A rescanUntil of 0 means no rescan was started.
  const bool rescanning = state.wallet.rescanUntil != 0 && now < state.wallet.rescanUntil;
  // A status set in the context replaces the computed one; the balance is satoshi over 1e8, so
  // 150000000 becomes 1.5.
  return Json{{"playerID", session.playerId},
              {"walletID", session.walletId},
              {"currencyID", std::int64_t{1}},
              {"currencyCode", "BCH"},
              {"balance", static_cast<double>(state.balanceSat) / 1e8},
              {"balanceInSatoshi", state.balanceSat},
              {"walletStatus", context.status.wallet.value_or(rescanning ? "RESCAN IN PROGRESS" : "READY")},
              {"chainStatus", context.status.chain.value_or(syncing ? "SYNCING" : "READY")},
              {"currentBlockHeight", height},
              {"currentBlockHash", chain::blockHash(height)},
              {"currentBlockTimeStampUnix", chain::blockTime(height)},
              {"scanClientStatus", syncing ? "SCANNING" : "IDLE"},
              {"scanClientProgress", std::int64_t{syncing ? 50 : 100}},
              {"noOfChainPeers", std::int64_t{8}},
              {"noOfPendingTransactions", pendingTransactions(state, now)}};
}

// Players online drift slowly between 3 and 40, the same for the same minute.
std::int64_t playersOnline(std::int64_t now) {
  // The minute bucket keeps the value fixed for sixty seconds.
  const std::uint64_t minute = static_cast<std::uint64_t>(now / 60);
  // The product wraps modulo 2^64 and only its top five bits are kept, so `mixed` is 0 to 31.
  const std::uint64_t mixed = (minute * 0x9E3779B97F4A7C15ull) >> 59;  // 0..31
  // Adding minute % 7 (0 to 6) gives at most 37, and % 38 keeps it there, so the result runs from
  // 3 to 40; minute 0 gives 3.
  return 3 + static_cast<std::int64_t>((mixed + (minute % 7)) % 38);
}

Json network(const Context& context, const Session& session, std::int64_t now) {
  return Json{{"status", context.status.network.value_or("READY")},
              {"noOfConnectedPeers", playersOnline(now)},
              {"hostID", session.state.hostId},
              {"listenAddresses", Json::array({"127.0.0.1:0"})}};
}

Json chat(EventQueue& events) {
  Json lines = Json::array();
  for (auto& line : events.chat) {
    lines.push_back(Json{{"eventName", "CHAT"}, {"time", line.time}, {"user", line.user}, {"msg", line.msg}});
  }
  // Clearing after the copy makes each chat line go out in one answer only.
  events.chat.clear();
  return lines;
}

// Moves each entry out, then clears the moved-from entries, so the list is empty afterwards.
Json takeList(std::vector<Json>& list) {
  Json out = Json::array();
  for (auto& entry : list) out.push_back(std::move(entry));
  list.clear();
  return out;
}

// Returns the counter's value and resets it to T{}; a counter at 3 returns 3 and is left at 0.
template <typename T>
T take(T& counter) {
  return std::exchange(counter, T{});
}

void addEventLists(Json& out, EventQueue& events, const GameState& state) {
  Json snacks = Json::array();
  // Only the front snack is sent; any others wait for later answers, one each.
  if (!events.snacks.empty()) {
    const Snack snack = events.snacks.front();
    events.snacks.pop_front();
    snacks.push_back(Json{{"message", snack.message}, {"soundFile", snack.soundFile}});
  }
  out["snacks"] = std::move(snacks);
  out["deliveryFromMarket"] = takeList(events.deliveryFromMarket);
  // One fight per answer; a key whose fight is gone is skipped.
  while (!events.battles.empty()) {
    const FightRecord* fight = state.findFight(events.battles.front());
    events.battles.pop_front();
    // Only the first key with a fight still in the state produces an event; the break leaves later
    // keys queued for the next answers.
    if (fight) {
      out["vehicleInBattleEvent"] = battleEvent(*fight);
      break;
    }
  }
  out["tokenDelivery"] = takeList(events.tokenDelivery);
}

}  // namespace

Json loopContent(Context& context, Session& session) {
  const std::int64_t now = context.now();
  EventQueue& events = session.events;
  const GameState& state = session.state;
  // Room for 32 covers the at most 26 keys this function writes, counting the optional
  // vehicleInBattleEvent.
  Json out = objectWithRoom(32);
  out["chat"] = chat(events);
  out["lotteryWins"] = takeList(events.lotteryWins);
  out["listingEvents"] = take(events.listingEvents);
  out["stockEvents"] = take(events.stockEvents);
  out["tokenBuyEvents"] = take(events.tokenBuyEvents);
  out["newPaymentEvents"] = take(events.newPaymentEvents);
  // While a catch waits to be kept, the fishing dialog reads the home store:
  // inventory events wait until the catch is kept (or long forgotten).
  const bool catchOpen = state.fishing.open && now - state.fishing.openedAt < kCatchHoldsEvents;
  // While the catch is open the counter is not taken, so events keep adding up and are all
  // reported once it closes.
  out["newInventoryEvents"] = catchOpen ? 0 : take(events.newInventoryEvents);
  out["newAchievementEvents"] = Json(take(events.newAchievements));
  out["tierChangedEvents"] = take(events.tierChangedEvents);
  // The shop revision is written as it stands and not reset.
  out["newShopEvents"] = session.shopRevision;
  out["tier"] = tier(state);
  out["wallet"] = wallet(context, session, now);
  out["network"] = network(context, session, now);
  out["gameTime"] = now;
  // Clamped at 0: a cooldown ending 100 s from now gives 100, one already past gives 0.
  out["remainingCooldownTime"] = std::max<std::int64_t>(state.fishingCooldownUntil - now, 0);
  out["playerId"] = session.playerId;
  out["playerUsername"] = session.userName;
  out["meldInfo"] = Json{{"meldCount", static_cast<std::int64_t>(state.meldCount)},
                         {"maxMeldCount", static_cast<std::int64_t>(state.maxMeldCount)}};
  out["resources"] = Json{{"fe", state.ores.fe}, {"al", state.ores.al}, {"cu", state.ores.cu}, {"ti", state.ores.ti}};
  out["currentEcoSystem"] = toNumber(state.ecoSystem);
  // The rule the home-city choice and the motor-boat question follow: a motor
  // boat from a meld or the market opens the sea as one from the shop does.
  out["canGoToSee"] = mayGoToSea(state);
  // The flag is consumed one restart per answer: two pending restarts make it true on two answers
  // in a row.
  out["restartRequired"] = events.restarts > 0;
  if (events.restarts > 0) --events.restarts;
  // Written last, so the event-list keys follow the status keys in the ordered output.
  addEventLists(out, events, state);
  return out;
}

}  // namespace bcr::records
