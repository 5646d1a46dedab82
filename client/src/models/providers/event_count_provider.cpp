/*
 * Applies a poll's event counts to the badge counters and starts the matching reloads. Setters
 * taking n return at once when n is missing, zero or negative, with no change and no reload.
 * Otherwise they update a copy through change(), which notifies once, and then run each reload
 * under guarded, so a failing reload ends only itself and the counter change stays.
 */
#include "models/providers/event_count_provider.h"

#include "helper/guard.h"
#include "models/providers/chat_provider.h"
#include "models/providers/page_location_cells.h"

namespace {

bool positive(std::optional<qint64> n) { return n && *n > 0; }
// Dereferences without a check; every caller has already passed positive(n).
qint64 count(std::optional<qint64> n) { return *n; }

}  // namespace

template <class Change>
void EventCountNotifier::change(Change apply) {
  EventCounters next = state();
  apply(next);
  // replaceState always notifies, even when the edit changes nothing, such as resetting a counter
  // that is already 0.
  replaceState(EventCounters::clone(next));
}

void EventCountNotifier::setInventoryCount(std::optional<qint64> n) {
  if (!positive(n)) return;
  change([&](EventCounters& c) { c.inventoryCounter += count(n); });
  const std::optional<QString> city = m_container.value(cityProvider);
  guarded("inventory reload", [&] { m_fetch.getInventoryData(city.value_or(QString())); });
  guarded("meld reload", [&] { m_fetch.getMeldData(); });
}

void EventCountNotifier::setShopCount(std::optional<qint64> n) {
  // The shop counter takes the number rather than adding it: n = 5 with 5 stored returns without a
  // reload, while n = 7 stores 7 and reloads.
  if (!positive(n) || count(n) == state().shopCounter) return;
  change([&](EventCounters& c) { c.shopCounter = count(n); });
  guarded("shop reload", [&] { m_fetch.getShopData(); });
}

void EventCountNotifier::setWalletCount(std::optional<qint64> n) {
  if (!positive(n)) return;
  // The player sees the payments on the wallet page itself: no badge for them.
  if (m_container.value(activeMenuProvider) != toInt(Page::Wallet)) {
    change([&](EventCounters& c) { c.walletCounter += count(n); });
  }
  // The wallet reload runs whether or not the counter was raised.
  guarded("wallet reload", [&] { m_fetch.getWalletData(); });
}

void EventCountNotifier::setListingCount(std::optional<qint64> n) {
  if (!positive(n)) return;
  change([&](EventCounters& c) { c.listingCounter += count(n); });
  const std::optional<QString> city = m_container.value(cityProviderMarket);
  guarded("market reload", [&] { m_fetch.getMarketData(city.value_or(QString())); });
}

void EventCountNotifier::setChatCount() {
  // Reads the hidden flag through globalStateContainer() rather than m_container; while the panel
  // is shown, it returns without notifying.
  if (!globalStateContainer().value(chatHiddenProvider)) return;
  change([](EventCounters& c) { c.chatCounter += 1; });
}

void EventCountNotifier::setAchievementCount(std::optional<qint64> n) {
  if (!positive(n)) return;
  change([&](EventCounters& c) { c.achievementCounter += count(n); });
  guarded("achievement reload", [&] { m_fetch.getAchievementData(); });
  guarded("meld reload", [&] { m_fetch.getMeldData(); });
}

void EventCountNotifier::setFightCount() {
  // Takes no count; each call adds one, as when removeBattle unlocks a waiting battle.
  change([](EventCounters& c) { c.fightCounter += 1; });
}

void EventCountNotifier::resetInventoryCount() {
  change([](EventCounters& c) { c.inventoryCounter = 0; });
}
void EventCountNotifier::resetWalletCount() {
  change([](EventCounters& c) { c.walletCounter = 0; });
}
void EventCountNotifier::resetListingCount() {
  change([](EventCounters& c) { c.listingCounter = 0; });
}
void EventCountNotifier::resetChatCount() {
  change([](EventCounters& c) { c.chatCounter = 0; });
}
void EventCountNotifier::resetAchievementCount() {
  change([](EventCounters& c) { c.achievementCounter = 0; });
}
