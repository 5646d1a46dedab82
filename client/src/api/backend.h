#pragma once

// The facade over the game library bcr_1_0: the only way into it. One
// `Backend` per thread (`Backend::backendFacade()`), made on that thread's
// first call and kept for the thread's life; nothing of it is shared between
// threads, so it takes no lock. Each method looks its native function up on
// first use (a failed look-up throws and is retried by the next call), sends
// its texts as UTF-8 in the native order, copies the answer at once and
// decodes it strictly. Methods return the answer unchanged except:
// - `testPassphrase`, `isFirstRun`, `gIsWorldDirty`, `iHasInventoryItem`:
//   true exactly when the answer is "TRUE";
// - `aGetPlayerID`: the answer as a decimal integer;
// - `getImageResource`: the bytes of the Base64 answer;
// - `getJsonResource`: the Base64 answer's bytes, one character per byte;
// - `iSetAutoRelease`, `iUnSetAutoRelease`: nothing; the answer is not read.
// Argument quirks: `makeCustomToken` sends ticker, name, url, supply,
// description, award; `sAddOrderItem` adds "1"; `gAutoRouteShips` and
// `gRandomRouteShips` send "last" or "random" before the group; `setVolume` and
// `gSessionRemoveItem` send their integer as decimal text.
// Every failure (library, look-up, UTF-8, number, Base64) is a BackendError;
// the facade catches nothing. backend.cpp names each method's function once;
// bcr_1_0.h lists the functions with these method names.

#include <QByteArray>
#include <QString>

#include <memory>

#include "api/backend_error.h"
#include "api/native_library.h"

class Backend {
 private:
  class BackendWallet {
   public:
    QString wReinitialize();
    QString wGetCoinReceiveAddress();
    QString wCoinTransferTx(const QString& receiverAddress, const QString& amount);
    QString wGetWalletView();
    QString wTokenTransferTx(const QString& receiverAddress, const QString& tokenId, const QString& quantity);
    QString wGetTokenBalance();

   private:
    friend class Backend;
    explicit BackendWallet(NativeSlots& slots) : m_slots(slots) {}
    NativeSlots& m_slots;
  };

  class BackendDb {
   public:
    QString dQueryDatabase(const QString& query);

   private:
    friend class Backend;
    explicit BackendDb(NativeSlots& slots) : m_slots(slots) {}
    NativeSlots& m_slots;
  };

  class BackendGame {
   public:
    bool testPassphrase(const QString& passphrase);
    QString aInitialize(const QString& passphrase, const QString& userName);
    QString aTestConnectionToDb(const QString& passphrase);
    bool isFirstRun();
    qint64 aGetPlayerID();
    QString aLoop();
    QString getFightLogEntry(const QString& fightKey);
    QString aSendChatMessge(const QString& message, const QString& userName);
    QString aSetChatFilter(const QString& room);
    QString gSessionStart();
    QString gSessionRemoveItem(const QString& eventId, int quantity);
    QString gSessionEnd();
    QString gSetHomeCity(const QString& city);
    QString gGetHomeCity();
    bool gIsWorldDirty();
    QString gGetWorld();
    QString gGetCityOptions(const QString& city);
    QString gGetFacilityOptions(const QString& city, const QString& facilityType);
    QString gGetVehicleOptions(const QString& vehicle);
    QString gAddFacility(const QString& city, const QString& facilityType);
    QString gUpgradeFacility(const QString& city, const QString& facilityType);
    QString gDismantleFacility(const QString& city, const QString& facilityType);
    QString gGetAvailableResearchItems(const QString& city);
    QString gGetAvailabeFactoryItems(const QString& city);
    QString gSetFacilityWorkItem(const QString& city, const QString& itemCode);
    QString gSetAutoWork(const QString& city);
    QString gUnSetAutoWork(const QString& city);
    QString gFinishCombat(const QString& fightKey);
    QString gGetCombatSpoils(const QString& fightKey);
    QString gCancelFacilityWork(const QString& city, const QString& facilityType);
    QString gEquipVehicleSlot(const QString& vehicle, const QString& slotType, const QString& slotIndex,
                              const QString& itemCode);
    QString gUnEquipVehicleSlot(const QString& vehicle, const QString& slotType, const QString& slotIndex,
                                const QString& itemCode);
    QString gStartVehicleRepair(const QString& vehicle);
    QString getPriceForVehicleRepair(const QString& vehicle);
    QString gStartPaidVehicleRepair(const QString& vehicle);
    QString gSetEcoSystem(const QString& ecoSystem);
    QString gBeginJourney(const QString& vehicle, const QString& destination);
    QString gAutoRouteShips(const QString& group);
    QString gRandomRouteShips(const QString& group);
    QString gSwitchProfession(const QString& profession);
    QString gGetNewsFeed();
    QString gLoadVehicle(const QString& vehicle);
    QString gGetPlayerAchivementView();
    QByteArray getImageResource(const QString& path);
    QString getJsonResource(const QString& path);
    QString getAppVersionString();
    QString playSound(const QString& soundPath);
    QString stopSound();
    QString setVolume(int volume);
    QString makeCustomToken(const QString& description, const QString& award, const QString& name,
                            const QString& supply, const QString& ticker, const QString& url);
    QString confirmCustomToken();

   private:
    friend class Backend;
    explicit BackendGame(NativeSlots& slots) : m_slots(slots) {}
    NativeSlots& m_slots;
  };

  class BackendShop {
   public:
    QString sGetShopView();
    QString sBuyItemWithOre(const QString& itemCode);
    QString sNewShopOrder();
    QString sAddOrderItem(const QString& itemCode);
    QString sRemoveOrderItem(const QString& itemCode);
    QString sConfirmOrder();

   private:
    friend class Backend;
    explicit BackendShop(NativeSlots& slots) : m_slots(slots) {}
    NativeSlots& m_slots;
  };

  class BackendMarket {
   public:
    QString mGetMarketView(const QString& location);
    QString mGetMarketItemsView(const QString& location, const QString& assetCode);
    QString mGetGoldLotteryItemsView();
    QString mGetSilverLotteryItemsView();
    QString mGetStockItemsView();
    QString mGetInventoryItemOptions(const QString& location, const QString& assetCode);
    QString mSubmitTokenSell(const QString& location, const QString& assetCode, const QString& quantity,
                             const QString& price);
    QString mSubmitTokenBuy(const QString& location, const QString& assetCode, const QString& quantity,
                            const QString& price);
    QString mSubmitTokenSellAccept(const QString& listingId);
    QString mSubmitTokenSellCancel(const QString& listingId);
    QString mSubmitTokenBuyAccept(const QString& bidId);
    QString mSubmitTokenBuyCancel(const QString& bidId);
    QString mConfirm();

   private:
    friend class Backend;
    explicit BackendMarket(NativeSlots& slots) : m_slots(slots) {}
    NativeSlots& m_slots;
  };

  class BackendInventory {
   public:
    QString iDropItem(const QString& location, const QString& assetCode, const QString& quantity);
    QString gGetInventoryView(const QString& location);
    void iSetAutoRelease(const QString& assetCode);
    void iUnSetAutoRelease(const QString& assetCode);
    QString iMeld(const QString& meldCode);
    QString gGetInventoryCapacity(const QString& location);
    QString iMeldConfirm(const QString& meldCode, const QString& quantity);
    QString gRecycleInventoryItem(const QString& location, const QString& assetCode, const QString& quantity);
    QString gEquipCityInventoryBox(const QString& location, const QString& itemCode);
    QString gTransferInventoryItem(const QString& sourceLocation, const QString& destinationLocation,
                                   const QString& assetCode, const QString& quantity);
    bool iHasInventoryItem(const QString& itemType);
    QString iGetMeldView();
    QString gGetInventoryOfWeaponEquipment(const QString& vehicle);
    QString gGetInventoryOfHullEquipment(const QString& vehicle);
    QString gGetInventoryOfCargoEquipment(const QString& vehicle);
    QString gGetInventoryOfEngineEquipment(const QString& vehicle);
    QString getAutoReleaseSettings();

   private:
    friend class Backend;
    explicit BackendInventory(NativeSlots& slots) : m_slots(slots) {}
    NativeSlots& m_slots;
  };

 public:
  // This thread's facade, made on first use (Backend's private constructor
  // opens the library; when that fails, every later call here fails too).
  static Backend& backendFacade();

  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;
  ~Backend() = default;  // the library stays loaded for the process

 private:
  Backend();
  void* backendLibrary;
  NativeSlots m_slots;  // shared by the groups below: one slot per function

 public:
  BackendWallet Wallet;
  BackendDb DB;
  BackendGame Game;
  BackendShop Shop;
  BackendMarket Market;
  BackendInventory Inventory;
};
