/*
 * Merges a change's raised events into the session queue and saves the change's state copy.
 */
#include "core/rules/rule_change.h"

#include <nlohmann/json.hpp>

namespace bcr::rules {

void queueEvents(EventQueue& queue, EventQueue& raised) {
  // Lists are appended in order and counters summed. The raised entries are moved from, so the
  // raised queue must not be read again.
  for (auto& snack : raised.snacks) queue.snacks.push_back(std::move(snack));
  for (auto& key : raised.battles) queue.battles.push_back(std::move(key));
  for (auto& code : raised.newAchievements) queue.newAchievements.push_back(std::move(code));
  queue.newInventoryEvents += raised.newInventoryEvents;
  queue.newPaymentEvents += raised.newPaymentEvents;
  queue.tierChangedEvents += raised.tierChangedEvents;
  queue.listingEvents += raised.listingEvents;
  queue.stockEvents += raised.stockEvents;
  queue.tokenBuyEvents += raised.tokenBuyEvents;
  for (auto& win : raised.lotteryWins) queue.lotteryWins.push_back(std::move(win));
  for (auto& delivery : raised.deliveryFromMarket) queue.deliveryFromMarket.push_back(std::move(delivery));
  for (auto& delivery : raised.tokenDelivery) queue.tokenDelivery.push_back(std::move(delivery));
}

void commitChange(Change& ch, bool markWorldDirty) {
  if (markWorldDirty) ch.next.worldDirty = true;
  // The state is handed over before any events are queued, so a save that throws leaves the
  // session queue untouched.
  ch.context.commitState(std::move(ch.next));
  Session& session = ch.context.requireSession();
  queueEvents(session.events, ch.events);
  // The shop revision rises by exactly one per saved change, however many shop edits the change
  // made.
  if (ch.shopChanged) ++session.shopRevision;
}

}  // namespace bcr::rules
