#pragma once

// The badge counters of the main layout. The loop answer handling adds each
// poll's event counts; a counter that changes reloads at once the view its
// page shows, so the page is current when the player opens it. A failed
// reload ends only that reload: the counter change stays.

#include "models/providers/fetch_data_api.h"
#include "models/providers/global_state.h"

struct EventCounters {
  qint64 inventoryCounter = 0;
  qint64 shopCounter = 0;
  qint64 walletCounter = 0;
  qint64 listingCounter = 0;
  qint64 chatCounter = 0;
  qint64 achievementCounter = 0;
  qint64 fightCounter = 0;

  static EventCounters clone(const EventCounters& other) { return other; }
};

class EventCountNotifier final : public Holder<EventCounters> {
 public:
  explicit EventCountNotifier(StateContainer& container) : Holder(EventCounters{}), m_container(container) {}

  // +n (n > 0), then reloads the inventory of `cityProvider` (or the default
  // location) and the melds.
  void setInventoryCount(std::optional<qint64> n);
  // Takes n when n > 0 and differs from the stored number, then reloads the shop.
  void setShopCount(std::optional<qint64> n);
  // +n (n > 0) unless the wallet page is in sight (`activeMenuProvider`),
  // then reloads the wallet.
  void setWalletCount(std::optional<qint64> n);
  // +n (n > 0), then reloads the market of `cityProviderMarket` (or the default).
  void setListingCount(std::optional<qint64> n);
  // +1 while the chat panel is hidden.
  void setChatCount();
  // +n (n > 0), then reloads the achievements and the melds.
  void setAchievementCount(std::optional<qint64> n);
  void setFightCount();

  void resetInventoryCount();
  void resetWalletCount();
  void resetListingCount();
  void resetChatCount();
  void resetAchievementCount();

 private:
  template <class Change>
  void change(Change apply);

  StateContainer& m_container;
  FetchDataApi m_fetch;
};

inline const CellDef<EventCountNotifier> eventCountProvider = holderCell<EventCountNotifier>("eventCountProvider");
