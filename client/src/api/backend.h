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
// the facade catches nothing.

#include <QByteArray>
#include <QString>

#include <memory>

#include "api/backend_error.h"
#include "api/native_library.h"

class Backend {
 private:
  class BackendWallet {
   public:
    QString wReinitialize();                                                                                    // M12
    QString wGetCoinReceiveAddress();                                                                           // M8
    QString wCoinTransferTx(const QString& receiverAddress, const QString& amount);                             // M6
    QString wGetWalletView();                                                                                   // M11
    QString wTokenTransferTx(const QString& receiverAddress, const QString& tokenId, const QString& quantity);  // M7
    QString wGetTokenBalance();                                                                                 // M10

   private:
    friend class Backend;
    explicit BackendWallet(void* library) : m_slots(library) {}
    NativeSlots<6> m_slots;
  };

  class BackendDb {
   public:
    QString dQueryDatabase(const QString& query);  // M17

   private:
    friend class Backend;
    explicit BackendDb(void* library) : m_slots(library) {}
    NativeSlots<1> m_slots;
  };

  class BackendGame {
   public:
    bool testPassphrase(const QString& passphrase);                                 // M94
    QString aInitialize(const QString& passphrase, const QString& userName);        // M14
    QString aTestConnectionToDb(const QString& passphrase);                         // M13
    bool isFirstRun();                                                              // M90
    qint64 aGetPlayerID();                                                          // M36
    QString aLoop();                                                                // M15
    QString getFightLogEntry(const QString& fightKey);                              // M16
    QString aSendChatMessge(const QString& message, const QString& userName);       // M19
    QString aSetChatFilter(const QString& room);                                    // M20
    QString gSessionStart();                                                        // M27
    QString gSessionRemoveItem(const QString& eventId, int quantity);               // M39
    QString gSessionEnd();                                                          // M42
    QString gSetHomeCity(const QString& city);                                      // M55
    QString gGetHomeCity();                                                         // M56
    bool gIsWorldDirty();                                                           // M57
    QString gGetWorld();                                                            // M58
    QString gGetCityOptions(const QString& city);                                   // M59
    QString gGetFacilityOptions(const QString& city, const QString& facilityType);  // M60
    QString gGetVehicleOptions(const QString& vehicle);                             // M61
    QString gAddFacility(const QString& city, const QString& facilityType);         // M62
    QString gUpgradeFacility(const QString& city, const QString& facilityType);     // M63
    QString gDismantleFacility(const QString& city, const QString& facilityType);   // M64
    QString gGetAvailableResearchItems(const QString& city);                        // M65
    QString gGetAvailabeFactoryItems(const QString& city);                          // M66
    QString gSetFacilityWorkItem(const QString& city, const QString& itemCode);     // M69
    QString gSetAutoWork(const QString& city);                                      // M67
    QString gUnSetAutoWork(const QString& city);                                    // M68
    QString gFinishCombat(const QString& fightKey);                                 // M96
    QString gGetCombatSpoils(const QString& fightKey);                              // M97
    QString gCancelFacilityWork(const QString& city, const QString& facilityType);  // M70
    QString gEquipVehicleSlot(const QString& vehicle, const QString& slotType, const QString& slotIndex,
                              const QString& itemCode);  // M71
    QString gUnEquipVehicleSlot(const QString& vehicle, const QString& slotType, const QString& slotIndex,
                                const QString& itemCode);                       // M72
    QString gStartVehicleRepair(const QString& vehicle);                        // M73
    QString getPriceForVehicleRepair(const QString& vehicle);                   // M74
    QString gStartPaidVehicleRepair(const QString& vehicle);                    // M75
    QString gSetEcoSystem(const QString& ecoSystem);                            // M76
    QString gBeginJourney(const QString& vehicle, const QString& destination);  // M78
    QString gAutoRouteShips(const QString& group);                              // M98
    QString gRandomRouteShips(const QString& group);                            // M98
    QString gSwitchProfession(const QString& profession);                       // M80
    QString gGetNewsFeed();                                                     // M81
    QString gLoadVehicle(const QString& vehicle);                               // M87
    QString gGetPlayerAchivementView();                                         // M88
    QByteArray getImageResource(const QString& path);                           // M91
    QString getJsonResource(const QString& path);                               // M91
    QString getAppVersionString();                                              // M92
    QString playSound(const QString& soundPath);                                // M99
    QString stopSound();                                                        // M100
    QString setVolume(int volume);                                              // M101
    QString makeCustomToken(const QString& description, const QString& award, const QString& name,
                            const QString& supply, const QString& ticker, const QString& url);  // M93
    QString confirmCustomToken();                                                               // M93c

   private:
    friend class Backend;
    explicit BackendGame(void* library) : m_slots(library) {}
    NativeSlots<49> m_slots;
  };

  class BackendShop {
   public:
    QString sGetShopView();                             // M21
    QString sBuyItemWithOre(const QString& itemCode);   // M22
    QString sNewShopOrder();                            // M23
    QString sAddOrderItem(const QString& itemCode);     // M24
    QString sRemoveOrderItem(const QString& itemCode);  // M25
    QString sConfirmOrder();                            // M26

   private:
    friend class Backend;
    explicit BackendShop(void* library) : m_slots(library) {}
    NativeSlots<6> m_slots;
  };

  class BackendMarket {
   public:
    QString mGetMarketView(const QString& location);                                      // M43
    QString mGetMarketItemsView(const QString& location, const QString& assetCode);       // M44
    QString mGetGoldLotteryItemsView();                                                   // M45
    QString mGetSilverLotteryItemsView();                                                 // M46
    QString mGetStockItemsView();                                                         // M47
    QString mGetInventoryItemOptions(const QString& location, const QString& assetCode);  // M30
    QString mSubmitTokenSell(const QString& location, const QString& assetCode, const QString& quantity,
                             const QString& price);  // M48
    QString mSubmitTokenBuy(const QString& location, const QString& assetCode, const QString& quantity,
                            const QString& price);             // M50
    QString mSubmitTokenSellAccept(const QString& listingId);  // M52
    QString mSubmitTokenSellCancel(const QString& listingId);  // M49
    QString mSubmitTokenBuyAccept(const QString& bidId);       // M53
    QString mSubmitTokenBuyCancel(const QString& bidId);       // M51
    QString mConfirm();                                        // M54

   private:
    friend class Backend;
    explicit BackendMarket(void* library) : m_slots(library) {}
    NativeSlots<13> m_slots;
  };

  class BackendInventory {
   public:
    QString iDropItem(const QString& location, const QString& assetCode, const QString& quantity);              // M29
    QString gGetInventoryView(const QString& location);                                                         // M28
    void iSetAutoRelease(const QString& assetCode);                                                             // M33
    void iUnSetAutoRelease(const QString& assetCode);                                                           // M34
    QString iMeld(const QString& meldCode);                                                                     // M37
    QString gGetInventoryCapacity(const QString& location);                                                     // M82
    QString iMeldConfirm(const QString& meldCode, const QString& quantity);                                     // M38
    QString gRecycleInventoryItem(const QString& location, const QString& assetCode, const QString& quantity);  // M40
    QString gEquipCityInventoryBox(const QString& location, const QString& itemCode);                           // M31
    QString gTransferInventoryItem(const QString& sourceLocation, const QString& destinationLocation,
                                   const QString& assetCode, const QString& quantity);  // M41
    bool iHasInventoryItem(const QString& itemType);                                    // M35
    QString iGetMeldView();                                                             // M89
    QString gGetInventoryOfWeaponEquipment(const QString& vehicle);                     // M83
    QString gGetInventoryOfHullEquipment(const QString& vehicle);                       // M84
    QString gGetInventoryOfCargoEquipment(const QString& vehicle);                      // M85
    QString gGetInventoryOfEngineEquipment(const QString& vehicle);                     // M86
    QString getAutoReleaseSettings();                                                   // M32

   private:
    friend class Backend;
    explicit BackendInventory(void* library) : m_slots(library) {}
    NativeSlots<17> m_slots;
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

 public:
  BackendWallet Wallet;
  BackendDb DB;
  BackendGame Game;
  BackendShop Shop;
  BackendMarket Market;
  BackendInventory Inventory;
};
