/*
 * Carries out the test control's "event" command: each kind puts a change or a notice into the
 * logged-in session as the game itself would, so tests can drive announcements and game data
 * directly. Kinds that only add to the session's event queue or counters return at once without a
 * commit. Achievement, payment, inventory and tier change the game data and end in
 * context.commit(), while battle is handed to queueBattle, which commits itself. The checked kinds
 * throw std::invalid_argument or a JSON exception before they change anything.
 */
#include "core/testing/test_events.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/base/hashes.h"
#include "core/model/catalogue.h"
#include "core/model/progress.h"
#include "core/records/json.h"
#include "core/sim/context.h"
#include "core/testing/test_battle.h"

namespace bcr::testing {

namespace {

using nlohmann::json;

// An achievement already gained is not added twice, yet its announcement is queued again each
// time.
void achievement(Session& s, const json& command) {
  const std::string code = command.at("code").get<std::string>();
  if (!catalogue::findAchievement(code)) throw std::invalid_argument("unknown achievement " + code);
  auto& gained = s.state.achievements;
  if (std::find(gained.begin(), gained.end(), code) == gained.end()) gained.push_back(code);
  s.events.newAchievements.push_back(code);
}

void payment(Session& s, const json& command, std::int64_t now) {
  const std::int64_t amount = command.at("amount").get<std::int64_t>();
  // The second test keeps the new balance within int64: with balanceSat at max minus 10, an amount
  // of 11 is refused.
  if (amount <= 0 || amount > std::numeric_limits<std::int64_t>::max() - s.state.balanceSat) {
    throw std::invalid_argument("amount out of range");
  }
  WalletTransaction tx;
  // Takes the next transaction id and advances it; the hash is made from that id and "from", so it
  // differs per payment even from the same sender.
  tx.id = s.state.nextTransactionId++;
  tx.type = "RECEIVE";
  tx.value = amount;
  tx.date = now;
  tx.hash = hashes::sha256dHex("payment:" + std::to_string(tx.id) + ":" + command.value("from", ""));
  s.state.transactions.push_back(tx);
  s.state.balanceSat += amount;
  ++s.events.newPaymentEvents;
}

void inventory(Session& s, const json& command) {
  // The location defaults to the player's home; an unknown location or item, or a quantity of 0 or
  // less, is refused.
  const std::string location = command.value("location", s.state.home);
  const std::string code = command.at("code").get<std::string>();
  const std::int64_t quantity = command.value("quantity", std::int64_t{1});
  InventoryLocation* found = s.state.findLocation(location);
  if (!found || !catalogue::findItem(code) || quantity <= 0) throw std::invalid_argument("bad inventory event");
  s.state.addItem(*found, code, quantity);
  ++s.events.newInventoryEvents;
}

// An asset not in the catalogue keeps its code as label and gets no image or description.
Json marketDelivery(const json& command, std::int64_t now) {
  const std::string code = command.value("asset", "salmon");
  const catalogue::ItemDef* def = catalogue::findItem(code);
  return Json{{"eventName", command.value("eventName", "LISTING-CLOSE")},
              {"time", now},
              {"assetCode", code},
              {"assetLabel", def ? def->label : code},
              {"assetImage", def ? def->image() : ""},
              {"assetDescription", def ? def->description : ""},
              {"quantity", command.value("quantity", std::int64_t{1})},
              {"txHash", hashes::sha256dHex("market:" + code + std::to_string(now))},
              {"deliveryDestination", command.value("destination", "SAT-LAKE")},
              {"price", command.value("price", std::int64_t{2200})}};
}

Json tokenDelivery(const json& command, std::int64_t now) {
  return Json{{"eventName", command.value("eventName", "RECEIVED_SLP")},
              {"time", now},
              {"assetCode", command.value("assetCode", "token")},
              {"assetLabel", command.value("assetLabel", "Token")},
              {"assetImage", command.value("assetImage", "")},
              {"assetDescription", command.value("assetDescription", "")},
              {"quantity", command.value("quantity", std::int64_t{1})},
              {"type", command.value("type", "TOKEN")}};
}

// The kinds that only queue something; true when `kind` was one of them.
bool queueSimple(Session& s, const std::string& kind, const json& command, std::int64_t now) {
  EventQueue& events = s.events;
  if (kind == "lottery") {
    events.lotteryWins.push_back(
        Json{{"amount", command.value("amount", std::int64_t{0})}, {"type", command.value("type", "GOLD")}});
  } else if (kind == "stock") {
    // stock, listing and tokenBuy add n (default 1) to their counters, so {"n":3} counts as three
    // events.
    events.stockEvents += command.value("n", std::int64_t{1});
  } else if (kind == "listing") {
    events.listingEvents += command.value("n", std::int64_t{1});
  } else if (kind == "tokenBuy") {
    events.tokenBuyEvents += command.value("n", std::int64_t{1});
  } else if (kind == "shop") {
    // shop queues nothing; it bumps the session's shop revision.
    ++s.shopRevision;
  } else if (kind == "tokenDelivery") {
    events.tokenDelivery.push_back(tokenDelivery(command, now));
  } else if (kind == "marketDelivery") {
    events.deliveryFromMarket.push_back(marketDelivery(command, now));
  } else if (kind == "snack") {
    events.snacks.push_back({command.value("message", ""), command.value("soundFile", "")});
  } else if (kind == "chat") {
    // The line goes through the session's chat together with the player's name and the event
    // queue, so the chat decides what it queues.
    s.chat.post({now, command.value("user", "SaltyPete"), command.value("msg", ""), command.value("room", "")},
                s.userName, events);
  } else if (kind == "restart") {
    ++events.restarts;
  } else {
    return false;
  }
  return true;
}

}  // namespace

json queueEvent(Context& context, const json& command) {
  Session& s = context.requireSession();
  const std::string kind = command.value("kind", "");
  const std::int64_t now = context.now();
  // These kinds change no game data and so return before the commit.
  if (queueSimple(s, kind, command, now)) return {{"ok", true}};
  if (kind == "battle") return queueBattle(context, command);
  if (kind == "achievement") {
    achievement(s, command);
  } else if (kind == "payment") {
    payment(s, command, now);
  } else if (kind == "inventory") {
    inventory(s, command);
  } else if (kind == "tier") {
    // Hands addExperience the difference between the given xp and the current one, so a lower xp
    // passes a negative amount.
    addExperience(s.state, s.events, command.at("xp").get<std::int64_t>() - s.state.xp);
  } else {
    // An unknown kind is answered as a refusal without a commit.
    return {{"ok", false}, {"error", "Unknown event kind: " + kind}};
  }
  context.commit();
  return {{"ok", true}};
}

}  // namespace bcr::testing
