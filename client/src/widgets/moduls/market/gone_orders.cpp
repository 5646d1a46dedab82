/*
 * Compares the library's open orders of one asset and market with what the client holds, and
 * removes the rest. Each entry point fetches through `openOrders` and turns the answer into a set
 * of ids. It then prunes the order book cell, the information bar's pinned cards, or both. A
 * failed fetch changes nothing.
 */
#include "widgets/moduls/market/gone_orders.h"

#include <QSet>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "helper/guard.h"
#include "models/backend/market_items.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/global_state.h"
#include "models/providers/info_bar_holders.h"
#include "models/providers/market_data_provider.h"

namespace GoneOrders {

namespace {

// The open orders of `code` at `location` now ("null": none); nothing when
// the answer cannot be read.
std::optional<SharedList<MarketItems>> openOrders(const QString& code, const QString& location) {
  // `attempt` yields nothing when the read fails, so callers can tell a failed read from an empty
  // list.
  return attempt("open orders", [&] { return FetchDataApi().readMarketItems(code, location); });
}

// Orders without an ID are left out; a null list gives an empty set.
QSet<qint64> idsOf(const SharedList<MarketItems>& orders) {
  QSet<qint64> ids;
  if (orders) {
    for (const MarketItems& order : *orders) {
      if (order.ID) ids.insert(*order.ID);
    }
  }
  return ids;
}

// Unpins the pinned orders of `code` at `location` that are not in `open`.
void unpinGone(const QString& code, const QString& location, const QSet<qint64>& open) {
  // Cards match on asset code and location together, so the same id pinned from another book
  // stays.
  InfoMarketItemsNotifier& pinned = cells().read(infoMarketItemsProvider);
  std::vector<std::pair<qint64, bool>> gone;
  for (const InfoMarketItem& entry : *pinned.state()) {
    const MarketInfoBarItem& card = entry.card;
    if (card.assetCode == code && card.location == location && !open.contains(entry.id))
      gone.emplace_back(entry.id, entry.buyOfferFlag);
  }
  // Removals run after the scan, so the pinned list is not changed while it is walked.
  for (const auto& [id, buyOffer] : gone) pinned.removeItemCode(id, buyOffer);
}

}  // namespace

void dropFromBook(const QString& code, const QString& location) {
  const std::optional<SharedList<MarketItems>> now = openOrders(code, location);
  if (!now) return;
  const QSet<qint64> open = idsOf(*now);
  MarketItemsNotifier& book = cells().read(marketItemsProvider);
  std::vector<qint64> gone;
  if (book.state()) {
    for (const MarketItems& order : *book.state()) {
      // An order without an ID counts as 0; it stays only when an open order has ID 0.
      if (!open.contains(order.ID.value_or(0))) gone.push_back(order.ID.value_or(0));
    }
  }
  for (qint64 id : gone) book.removeItem(id);
  unpinGone(code, location, open);
}

void dropFromBar() {
  std::vector<std::pair<QString, QString>> books;
  for (const InfoMarketItem& entry : *cells().value(infoMarketItemsProvider)) {
    const std::pair<QString, QString> book{entry.card.assetCode, entry.card.location};
    // Cards with no asset code are skipped, and each code and location pair is fetched once,
    // however many cards share it.
    if (book.first.isEmpty() || std::find(books.begin(), books.end(), book) != books.end()) continue;
    books.push_back(book);
  }
  for (const auto& [code, location] : books) {
    const std::optional<SharedList<MarketItems>> now = openOrders(code, location);
    if (now) unpinGone(code, location, idsOf(*now));
  }
}

bool refreshIfGone(const QString& code, const QString& location, qint64 id) {
  const std::optional<SharedList<MarketItems>> now = openOrders(code, location);
  if (!now) return false;
  const QSet<qint64> open = idsOf(*now);
  if (open.contains(id)) return false;
  // The whole list is replaced with the fetched one, not only the gone order removed.
  cells().read(marketItemsProvider).fillMarketData(*now);
  unpinGone(code, location, open);
  return true;
}

}  // namespace GoneOrders
