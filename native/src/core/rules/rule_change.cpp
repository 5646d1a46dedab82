#include "core/rules/rule_change.h"

#include <nlohmann/json.hpp>

namespace bcr::rules {

void queueEvents(EventQueue& queue, EventQueue& raised) {
  for (auto& snack : raised.snacks) queue.snacks.push_back(std::move(snack));
  for (auto& key : raised.battles) queue.battles.push_back(std::move(key));
  for (auto& code : raised.newAchievements) queue.newAchievements.push_back(std::move(code));
  for (auto& event : raised.tokenDelivery) queue.tokenDelivery.push_back(std::move(event));
  queue.newInventoryEvents += raised.newInventoryEvents;
  queue.newPaymentEvents += raised.newPaymentEvents;
  queue.tierChangedEvents += raised.tierChangedEvents;
}

}  // namespace bcr::rules
