#pragma once

// The lists behind the pages' information bars: entries the player pins with
// an item's "i" button. They live for the process, so entries survive page
// switches, the chat coming back and every reload.
//
// Add: when an entry with the same key is listed nothing changes at all;
// otherwise the entry is appended (a new list) and the chat is hidden, so the
// page shows its bar. Remove: every entry with the key goes (a new list when
// one went); the chat stays hidden.

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "models/providers/chat_provider.h"
#include "models/providers/global_state.h"

template <class Entry>
class InfoBarHolder : public Holder<std::shared_ptr<const std::vector<Entry>>> {
 public:
  using List = std::shared_ptr<const std::vector<Entry>>;

  explicit InfoBarHolder(StateContainer& container)
      : Holder<List>(std::make_shared<const std::vector<Entry>>()), m_container(container) {}

 protected:
  void addEntry(Entry entry) {
    const auto& list = *this->state();
    if (std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.sameKey(entry); })) return;
    auto next = std::make_shared<std::vector<Entry>>(list);
    next->push_back(std::move(entry));
    this->replaceState(std::move(next));
    m_container.write(chatHiddenProvider, true);
  }
  template <class Match>
  void removeEntries(Match matches) {
    auto next = std::make_shared<std::vector<Entry>>(*this->state());
    const auto end = std::remove_if(next->begin(), next->end(), matches);
    if (end == next->end()) return;
    next->erase(end, next->end());
    this->replaceState(std::move(next));
  }

 private:
  StateContainer& m_container;
};

// The card of a pinned inventory item, its texts frozen when pinned.
struct InventoryInfoBarItem {
  QString code;
  QString label;
  QString image;
  QString description;
};

struct InfoInventoryItem {
  QString code;
  InventoryInfoBarItem card;
  bool sameKey(const InfoInventoryItem& other) const { return code == other.code; }
};

class InfoInvItemsNotifier final : public InfoBarHolder<InfoInventoryItem> {
 public:
  using InfoBarHolder::InfoBarHolder;
  void addItemCode(const QString& code, const InventoryInfoBarItem& card) { addEntry({code, card}); }
  void removeItemCode(const QString& code) {
    removeEntries([&](const InfoInventoryItem& e) { return e.code == code; });
  }
};

inline const CellDef<InfoInvItemsNotifier> infoInvItemsProvider =
    holderCell<InfoInvItemsNotifier>("infoInvItemsProvider");

// A pinned achievement (`type` false) or meld (`type` true); its card is
// drawn from the current achievements and melds.
struct AchInfoItem {
  QString code;
  bool type = false;
  bool sameKey(const AchInfoItem& other) const { return code == other.code && type == other.type; }
};

class InfoAchItemsNotifier final : public InfoBarHolder<AchInfoItem> {
 public:
  using InfoBarHolder::InfoBarHolder;
  void addItemCode(const QString& code, bool type) { addEntry({code, type}); }
  void removeItemCode(const QString& code, bool type) {
    removeEntries([&](const AchInfoItem& e) { return e.code == code && e.type == type; });
  }
};

inline const CellDef<InfoAchItemsNotifier> infoAchItemsProvider =
    holderCell<InfoAchItemsNotifier>("infoAchItemsProvider");

// The card of a pinned order (of an order book, a draw or the stocks), its
// fields fixed when pinned; only its amount follows the display preference.
struct MarketInfoBarItem {
  qint64 id = 0;
  qint64 txDate = 0;  // Unix seconds
  qint64 tokenQuantity = 0;
  QString txHash;
  QString assetImgUrl;
  QString assetLabel;
  bool buyOfferFlag = false;  // a buy offer or faucet order ("BiddingTx: "), else a sell order ("SellTx: ")
  qint64 price = 0;           // satoshi
  bool openedFromShop = false;
  // The order book it was pinned from: the asset and the market it is open
  // at, so the bar can let it go once it has left that market. Empty for the
  // shop's orders.
  QString assetCode;
  QString location;
};

// A pinned order of an order book: its id and buy-offer flag together are
// its key, so one order can stand there once as a buy offer and once not.
struct InfoMarketItem {
  qint64 id = 0;
  bool buyOfferFlag = false;
  MarketInfoBarItem card;
  bool sameKey(const InfoMarketItem& other) const { return id == other.id && buyOfferFlag == other.buyOfferFlag; }
};

class InfoMarketItemsNotifier final : public InfoBarHolder<InfoMarketItem> {
 public:
  using InfoBarHolder::InfoBarHolder;
  void addItemCode(qint64 id, bool buyOfferFlag, const MarketInfoBarItem& card) { addEntry({id, buyOfferFlag, card}); }
  void removeItemCode(qint64 id, bool buyOfferFlag) {
    removeEntries([&](const InfoMarketItem& e) { return e.id == id && e.buyOfferFlag == buyOfferFlag; });
  }
};

inline const CellDef<InfoMarketItemsNotifier> infoMarketItemsProvider =
    holderCell<InfoMarketItemsNotifier>("infoMarketItemsProvider");

// The card of a pinned shop offer, its texts as they were when pinned.
struct ShopInfoBarItem {
  QString code;
  QString label;
  QString image;
  QString description;
};

// A pinned shop offer (with its code and shop card) or a pinned draw or stock
// order (with its id and order card). Offers match by code, orders by id; an
// offer never matches an order.
struct InfoShopItem {
  std::optional<QString> code;
  std::optional<qint64> id;
  ShopInfoBarItem shopCard;
  MarketInfoBarItem orderCard;
  bool sameKey(const InfoShopItem& other) const {
    return code ? code == other.code : (id && id == other.id && !other.code);
  }
};

class InfoShopItemsNotifier final : public InfoBarHolder<InfoShopItem> {
 public:
  using InfoBarHolder::InfoBarHolder;
  void addShopItem(const QString& code, const ShopInfoBarItem& card) {
    InfoShopItem entry;
    entry.code = code;
    entry.shopCard = card;
    addEntry(std::move(entry));
  }
  void addMarketItem(qint64 id, const MarketInfoBarItem& card) {
    InfoShopItem entry;
    entry.id = id;
    entry.orderCard = card;
    addEntry(std::move(entry));
  }
  // Removes the offers with `code`.
  void removeItem(const QString& code) {
    removeEntries([&](const InfoShopItem& e) { return e.code == code; });
  }
  // Removes the orders with `id`.
  void removeItem(qint64 id) {
    removeEntries([&](const InfoShopItem& e) { return !e.code && e.id == id; });
  }
};

inline const CellDef<InfoShopItemsNotifier> infoShopItemsProvider =
    holderCell<InfoShopItemsNotifier>("infoShopItemsProvider");

// A pinned wallet transaction, by its `ID`; its card is drawn from the
// current wallet view.
struct InfoWalletItem {
  qint64 id = 0;
  bool sameKey(const InfoWalletItem& other) const { return id == other.id; }
};

class InfoWalletItemsNotifier final : public InfoBarHolder<InfoWalletItem> {
 public:
  using InfoBarHolder::InfoBarHolder;
  void addItemCode(qint64 id) { addEntry({id}); }
  void removeItemCode(qint64 id) {
    removeEntries([&](const InfoWalletItem& e) { return e.id == id; });
  }
};

inline const CellDef<InfoWalletItemsNotifier> infoWalletItemsProvider =
    holderCell<InfoWalletItemsNotifier>("infoWalletItemsProvider");
