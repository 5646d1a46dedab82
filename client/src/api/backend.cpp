#include "api/backend.h"

#include <QByteArrayView>

#include <charconv>
#include <string>

namespace {

qint64 toInteger(const QString& text, const char* symbol) {
  const QByteArray digits = text.toLatin1();
  qint64 value = 0;
  const char* end = digits.constData() + digits.size();
  auto [ptr, ec] = std::from_chars(digits.constData(), end, value);
  if (digits.isEmpty() || ec != std::errc() || ptr != end)
    throw BackendError(std::string(symbol) + " answered \"" + text.left(40).toStdString() +
                       "\", which is not a decimal integer");
  return value;
}

QByteArray fromBase64(const QString& text, const char* symbol) {
  auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) throw BackendError(std::string(symbol) + " answered text that is not Base64");
  return *decoded;
}

}  // namespace

Backend& Backend::backendFacade() {
  thread_local std::unique_ptr<Backend> facade;
  if (!facade) facade.reset(new Backend());
  return *facade;
}

Backend::Backend()
    : backendLibrary(native::openLibrary()),
      Wallet(backendLibrary),
      DB(backendLibrary),
      Game(backendLibrary),
      Shop(backendLibrary),
      Market(backendLibrary),
      Inventory(backendLibrary) {}

QString Backend::BackendWallet::wReinitialize() { return m_slots.text(0, "M12", {}); }
QString Backend::BackendWallet::wGetCoinReceiveAddress() { return m_slots.text(1, "M8", {}); }
QString Backend::BackendWallet::wCoinTransferTx(const QString& receiverAddress, const QString& amount) {
  return m_slots.text(2, "M6", {receiverAddress.toUtf8(), amount.toUtf8()});
}
QString Backend::BackendWallet::wGetWalletView() { return m_slots.text(3, "M11", {}); }
QString Backend::BackendWallet::wTokenTransferTx(const QString& receiverAddress, const QString& tokenId,
                                                 const QString& quantity) {
  return m_slots.text(4, "M7", {receiverAddress.toUtf8(), tokenId.toUtf8(), quantity.toUtf8()});
}
QString Backend::BackendWallet::wGetTokenBalance() { return m_slots.text(5, "M10", {}); }

QString Backend::BackendDb::dQueryDatabase(const QString& query) { return m_slots.text(0, "M17", {query.toUtf8()}); }

bool Backend::BackendGame::testPassphrase(const QString& passphrase) {
  return m_slots.text(0, "M94", {passphrase.toUtf8()}) == QLatin1String("TRUE");
}
QString Backend::BackendGame::aInitialize(const QString& passphrase, const QString& userName) {
  return m_slots.text(1, "M14", {passphrase.toUtf8(), userName.toUtf8()});
}
QString Backend::BackendGame::aTestConnectionToDb(const QString& passphrase) {
  return m_slots.text(2, "M13", {passphrase.toUtf8()});
}
bool Backend::BackendGame::isFirstRun() { return m_slots.text(3, "M90", {}) == QLatin1String("TRUE"); }
qint64 Backend::BackendGame::aGetPlayerID() { return toInteger(m_slots.text(4, "M36", {}), "M36"); }
QString Backend::BackendGame::aLoop() { return m_slots.text(5, "M15", {}); }
QString Backend::BackendGame::getFightLogEntry(const QString& fightKey) {
  return m_slots.text(6, "M16", {fightKey.toUtf8()});
}
QString Backend::BackendGame::aSendChatMessge(const QString& message, const QString& userName) {
  return m_slots.text(7, "M19", {message.toUtf8(), userName.toUtf8()});
}
QString Backend::BackendGame::aSetChatFilter(const QString& room) { return m_slots.text(8, "M20", {room.toUtf8()}); }
QString Backend::BackendGame::gSessionStart() { return m_slots.text(9, "M27", {}); }
QString Backend::BackendGame::gSessionRemoveItem(const QString& eventId, int quantity) {
  return m_slots.text(10, "M39", {eventId.toUtf8(), QString::number(quantity).toUtf8()});
}
QString Backend::BackendGame::gSessionEnd() { return m_slots.text(11, "M42", {}); }
QString Backend::BackendGame::gSetHomeCity(const QString& city) { return m_slots.text(12, "M55", {city.toUtf8()}); }
QString Backend::BackendGame::gGetHomeCity() { return m_slots.text(13, "M56", {}); }
bool Backend::BackendGame::gIsWorldDirty() { return m_slots.text(14, "M57", {}) == QLatin1String("TRUE"); }
QString Backend::BackendGame::gGetWorld() { return m_slots.text(15, "M58", {}); }
QString Backend::BackendGame::gGetCityOptions(const QString& city) { return m_slots.text(16, "M59", {city.toUtf8()}); }
QString Backend::BackendGame::gGetFacilityOptions(const QString& city, const QString& facilityType) {
  return m_slots.text(17, "M60", {city.toUtf8(), facilityType.toUtf8()});
}
QString Backend::BackendGame::gGetVehicleOptions(const QString& vehicle) {
  return m_slots.text(18, "M61", {vehicle.toUtf8()});
}
QString Backend::BackendGame::gAddFacility(const QString& city, const QString& facilityType) {
  return m_slots.text(19, "M62", {city.toUtf8(), facilityType.toUtf8()});
}
QString Backend::BackendGame::gUpgradeFacility(const QString& city, const QString& facilityType) {
  return m_slots.text(20, "M63", {city.toUtf8(), facilityType.toUtf8()});
}
QString Backend::BackendGame::gDismantleFacility(const QString& city, const QString& facilityType) {
  return m_slots.text(21, "M64", {city.toUtf8(), facilityType.toUtf8()});
}
QString Backend::BackendGame::gGetAvailableResearchItems(const QString& city) {
  return m_slots.text(22, "M65", {city.toUtf8()});
}
QString Backend::BackendGame::gGetAvailabeFactoryItems(const QString& city) {
  return m_slots.text(23, "M66", {city.toUtf8()});
}
QString Backend::BackendGame::gSetFacilityWorkItem(const QString& city, const QString& itemCode) {
  return m_slots.text(24, "M69", {city.toUtf8(), itemCode.toUtf8()});
}
QString Backend::BackendGame::gSetAutoWork(const QString& city) { return m_slots.text(25, "M67", {city.toUtf8()}); }
QString Backend::BackendGame::gUnSetAutoWork(const QString& city) { return m_slots.text(26, "M68", {city.toUtf8()}); }
QString Backend::BackendGame::gFinishCombat(const QString& fightKey) {
  return m_slots.text(27, "M96", {fightKey.toUtf8()});
}
QString Backend::BackendGame::gGetCombatSpoils(const QString& fightKey) {
  return m_slots.text(28, "M97", {fightKey.toUtf8()});
}
QString Backend::BackendGame::gCancelFacilityWork(const QString& city, const QString& facilityType) {
  return m_slots.text(29, "M70", {city.toUtf8(), facilityType.toUtf8()});
}
QString Backend::BackendGame::gEquipVehicleSlot(const QString& vehicle, const QString& slotType,
                                                const QString& slotIndex, const QString& itemCode) {
  return m_slots.text(30, "M71", {vehicle.toUtf8(), slotType.toUtf8(), slotIndex.toUtf8(), itemCode.toUtf8()});
}
QString Backend::BackendGame::gUnEquipVehicleSlot(const QString& vehicle, const QString& slotType,
                                                  const QString& slotIndex, const QString& itemCode) {
  return m_slots.text(31, "M72", {vehicle.toUtf8(), slotType.toUtf8(), slotIndex.toUtf8(), itemCode.toUtf8()});
}
QString Backend::BackendGame::gStartVehicleRepair(const QString& vehicle) {
  return m_slots.text(32, "M73", {vehicle.toUtf8()});
}
QString Backend::BackendGame::getPriceForVehicleRepair(const QString& vehicle) {
  return m_slots.text(33, "M74", {vehicle.toUtf8()});
}
QString Backend::BackendGame::gStartPaidVehicleRepair(const QString& vehicle) {
  return m_slots.text(34, "M75", {vehicle.toUtf8()});
}
QString Backend::BackendGame::gSetEcoSystem(const QString& ecoSystem) {
  return m_slots.text(35, "M76", {ecoSystem.toUtf8()});
}
QString Backend::BackendGame::gBeginJourney(const QString& vehicle, const QString& destination) {
  return m_slots.text(36, "M78", {vehicle.toUtf8(), destination.toUtf8()});
}
QString Backend::BackendGame::gAutoRouteShips(const QString& group) {
  return m_slots.text(37, "M98", {QStringLiteral("last").toUtf8(), group.toUtf8()});
}
QString Backend::BackendGame::gRandomRouteShips(const QString& group) {
  return m_slots.text(37, "M98", {QStringLiteral("random").toUtf8(), group.toUtf8()});
}
QString Backend::BackendGame::gSwitchProfession(const QString& profession) {
  return m_slots.text(38, "M80", {profession.toUtf8()});
}
QString Backend::BackendGame::gGetNewsFeed() { return m_slots.text(39, "M81", {}); }
QString Backend::BackendGame::gLoadVehicle(const QString& vehicle) {
  return m_slots.text(40, "M87", {vehicle.toUtf8()});
}
QString Backend::BackendGame::gGetPlayerAchivementView() { return m_slots.text(41, "M88", {}); }
QByteArray Backend::BackendGame::getImageResource(const QString& path) {
  return fromBase64(m_slots.text(42, "M91", {path.toUtf8()}), "M91");
}
QString Backend::BackendGame::getJsonResource(const QString& path) {
  return QString::fromLatin1(fromBase64(m_slots.text(42, "M91", {path.toUtf8()}), "M91"));
}
QString Backend::BackendGame::getAppVersionString() { return m_slots.text(43, "M92", {}); }
QString Backend::BackendGame::playSound(const QString& soundPath) {
  return m_slots.text(44, "M99", {soundPath.toUtf8()});
}
QString Backend::BackendGame::stopSound() { return m_slots.text(45, "M100", {}); }
QString Backend::BackendGame::setVolume(int volume) {
  return m_slots.text(46, "M101", {QString::number(volume).toUtf8()});
}
QString Backend::BackendGame::makeCustomToken(const QString& description, const QString& award, const QString& name,
                                              const QString& supply, const QString& ticker, const QString& url) {
  return m_slots.text(
      47, "M93", {ticker.toUtf8(), name.toUtf8(), url.toUtf8(), supply.toUtf8(), description.toUtf8(), award.toUtf8()});
}
QString Backend::BackendGame::confirmCustomToken() { return m_slots.text(48, "M93c", {}); }

QString Backend::BackendShop::sGetShopView() { return m_slots.text(0, "M21", {}); }
QString Backend::BackendShop::sBuyItemWithOre(const QString& itemCode) {
  return m_slots.text(1, "M22", {itemCode.toUtf8()});
}
QString Backend::BackendShop::sNewShopOrder() { return m_slots.text(2, "M23", {}); }
QString Backend::BackendShop::sAddOrderItem(const QString& itemCode) {
  return m_slots.text(3, "M24", {itemCode.toUtf8(), QStringLiteral("1").toUtf8()});
}
QString Backend::BackendShop::sRemoveOrderItem(const QString& itemCode) {
  return m_slots.text(4, "M25", {itemCode.toUtf8()});
}
QString Backend::BackendShop::sConfirmOrder() { return m_slots.text(5, "M26", {}); }

QString Backend::BackendMarket::mGetMarketView(const QString& location) {
  return m_slots.text(0, "M43", {location.toUtf8()});
}
QString Backend::BackendMarket::mGetMarketItemsView(const QString& location, const QString& assetCode) {
  return m_slots.text(1, "M44", {location.toUtf8(), assetCode.toUtf8()});
}
QString Backend::BackendMarket::mGetGoldLotteryItemsView() { return m_slots.text(2, "M45", {}); }
QString Backend::BackendMarket::mGetSilverLotteryItemsView() { return m_slots.text(3, "M46", {}); }
QString Backend::BackendMarket::mGetStockItemsView() { return m_slots.text(4, "M47", {}); }
QString Backend::BackendMarket::mGetInventoryItemOptions(const QString& location, const QString& assetCode) {
  return m_slots.text(5, "M30", {location.toUtf8(), assetCode.toUtf8()});
}
QString Backend::BackendMarket::mSubmitTokenSell(const QString& location, const QString& assetCode,
                                                 const QString& quantity, const QString& price) {
  return m_slots.text(6, "M48", {location.toUtf8(), assetCode.toUtf8(), quantity.toUtf8(), price.toUtf8()});
}
QString Backend::BackendMarket::mSubmitTokenBuy(const QString& location, const QString& assetCode,
                                                const QString& quantity, const QString& price) {
  return m_slots.text(7, "M50", {location.toUtf8(), assetCode.toUtf8(), quantity.toUtf8(), price.toUtf8()});
}
QString Backend::BackendMarket::mSubmitTokenSellAccept(const QString& listingId) {
  return m_slots.text(8, "M52", {listingId.toUtf8()});
}
QString Backend::BackendMarket::mSubmitTokenSellCancel(const QString& listingId) {
  return m_slots.text(9, "M49", {listingId.toUtf8()});
}
QString Backend::BackendMarket::mSubmitTokenBuyAccept(const QString& bidId) {
  return m_slots.text(10, "M53", {bidId.toUtf8()});
}
QString Backend::BackendMarket::mSubmitTokenBuyCancel(const QString& bidId) {
  return m_slots.text(11, "M51", {bidId.toUtf8()});
}
QString Backend::BackendMarket::mConfirm() { return m_slots.text(12, "M54", {}); }

QString Backend::BackendInventory::iDropItem(const QString& location, const QString& assetCode,
                                             const QString& quantity) {
  return m_slots.text(0, "M29", {location.toUtf8(), assetCode.toUtf8(), quantity.toUtf8()});
}
QString Backend::BackendInventory::gGetInventoryView(const QString& location) {
  return m_slots.text(1, "M28", {location.toUtf8()});
}
void Backend::BackendInventory::iSetAutoRelease(const QString& assetCode) {
  m_slots.callOnly(2, "M33", {assetCode.toUtf8()});
}
void Backend::BackendInventory::iUnSetAutoRelease(const QString& assetCode) {
  m_slots.callOnly(3, "M34", {assetCode.toUtf8()});
}
QString Backend::BackendInventory::iMeld(const QString& meldCode) {
  return m_slots.text(4, "M37", {meldCode.toUtf8()});
}
QString Backend::BackendInventory::gGetInventoryCapacity(const QString& location) {
  return m_slots.text(5, "M82", {location.toUtf8()});
}
QString Backend::BackendInventory::iMeldConfirm(const QString& meldCode, const QString& quantity) {
  return m_slots.text(6, "M38", {meldCode.toUtf8(), quantity.toUtf8()});
}
QString Backend::BackendInventory::gRecycleInventoryItem(const QString& location, const QString& assetCode,
                                                         const QString& quantity) {
  return m_slots.text(7, "M40", {location.toUtf8(), assetCode.toUtf8(), quantity.toUtf8()});
}
QString Backend::BackendInventory::gEquipCityInventoryBox(const QString& location, const QString& itemCode) {
  return m_slots.text(8, "M31", {location.toUtf8(), itemCode.toUtf8()});
}
QString Backend::BackendInventory::gTransferInventoryItem(const QString& sourceLocation,
                                                          const QString& destinationLocation, const QString& assetCode,
                                                          const QString& quantity) {
  return m_slots.text(9, "M41",
                      {sourceLocation.toUtf8(), destinationLocation.toUtf8(), assetCode.toUtf8(), quantity.toUtf8()});
}
bool Backend::BackendInventory::iHasInventoryItem(const QString& itemType) {
  return m_slots.text(10, "M35", {itemType.toUtf8()}) == QLatin1String("TRUE");
}
QString Backend::BackendInventory::iGetMeldView() { return m_slots.text(11, "M89", {}); }
QString Backend::BackendInventory::gGetInventoryOfWeaponEquipment(const QString& vehicle) {
  return m_slots.text(12, "M83", {vehicle.toUtf8()});
}
QString Backend::BackendInventory::gGetInventoryOfHullEquipment(const QString& vehicle) {
  return m_slots.text(13, "M84", {vehicle.toUtf8()});
}
QString Backend::BackendInventory::gGetInventoryOfCargoEquipment(const QString& vehicle) {
  return m_slots.text(14, "M85", {vehicle.toUtf8()});
}
QString Backend::BackendInventory::gGetInventoryOfEngineEquipment(const QString& vehicle) {
  return m_slots.text(15, "M86", {vehicle.toUtf8()});
}
QString Backend::BackendInventory::getAutoReleaseSettings() { return m_slots.text(16, "M32", {}); }
