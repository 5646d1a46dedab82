/*
 * Forwards each call of the wallet, database, game, shop, market and inventory groups of Backend
 * to a native library through a NativeSlots table. Each argument goes in as UTF-8 bytes under a
 * symbol name, and the symbol's text answer comes back. Backend opens the library in its
 * constructor and gives every group the same m_slots. Most methods return that text unchanged; a
 * few compare it with "TRUE" to make a bool, or pass it to integerAnswer or base64Answer, which
 * throw BackendError when the text has the wrong form. backendFacade keeps one Backend per thread,
 * built the first time that thread asks for it.
 */
#include "api/backend.h"

#include <QByteArrayView>

#include <charconv>
#include <string>

namespace {

using Args = std::initializer_list<QByteArray>;

// The answer of `symbol` as a decimal integer.
qint64 integerAnswer(NativeSlots& slots, native::Symbol symbol, Args args) {
  // The answer is read as text even for numeric symbols, so a malformed number shows up only in
  // the parse below.
  const QString text = slots.text(symbol, args);
  // Characters outside Latin-1 become '?' here, which is never a digit, so such an answer fails
  // the parse instead of being misread.
  const QByteArray digits = text.toLatin1();
  qint64 value = 0;
  const char* end = digits.constData() + digits.size();
  // from_chars takes an optional leading '-' and no '+', spaces or base prefix. "42" gives 42 and
  // "-7" gives -7; " 42" fails at the start. A value beyond the qint64 range sets ec to
  // result_out_of_range instead of wrapping.
  auto [ptr, ec] = std::from_chars(digits.constData(), end, value);
  // An empty answer throws, and so does one with trailing text. For "42\n", ptr stops before the
  // newline, so ptr != end. The message quotes at most the first 40 characters of the answer.
  if (digits.isEmpty() || ec != std::errc() || ptr != end)
    throw BackendError(std::string(symbol.name()) + " answered \"" + text.left(40).toStdString() +
                       "\", which is not a decimal integer");
  return value;
}

// The bytes of the Base64 answer of `symbol`.
QByteArray base64Answer(NativeSlots& slots, native::Symbol symbol, Args args) {
  // With AbortOnBase64DecodingErrors, a character outside the Base64 alphabet makes the whole
  // decode fail instead of being skipped; the result then tests false on the next line.
  auto decoded =
      QByteArray::fromBase64Encoding(slots.text(symbol, args).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  // On failure the message names the symbol but does not quote the answer.
  if (!decoded) throw BackendError(std::string(symbol.name()) + " answered text that is not Base64");
  return *decoded;
}

}  // namespace

Backend& Backend::backendFacade() {
  // thread_local gives each thread its own Backend, and so its own opened library and slot table.
  // The returned reference must not be handed to another thread, and it dies when its thread ends,
  // along with the unique_ptr.
  thread_local std::unique_ptr<Backend> facade;
  if (!facade) facade.reset(new Backend());
  return *facade;
}

// Members are built in the order the header declares them, not the order of this list. m_slots
// reads backendLibrary and every group reads m_slots, so both must be declared before the groups.
Backend::Backend()
    : backendLibrary(native::openLibrary()),
      m_slots(backendLibrary),
      Wallet(m_slots),
      DB(m_slots),
      Game(m_slots),
      Shop(m_slots),
      Market(m_slots),
      Inventory(m_slots) {}

QString Backend::BackendWallet::wReinitialize() { return m_slots.text("M12", {}); }
QString Backend::BackendWallet::wGetCoinReceiveAddress() { return m_slots.text("M8", {}); }
QString Backend::BackendWallet::wCoinTransferTx(const QString& receiverAddress, const QString& amount) {
  return m_slots.text("M6", {receiverAddress.toUtf8(), amount.toUtf8()});
}
QString Backend::BackendWallet::wGetWalletView() { return m_slots.text("M11", {}); }
QString Backend::BackendWallet::wTokenTransferTx(const QString& receiverAddress, const QString& tokenId,
                                                 const QString& quantity) {
  return m_slots.text("M7", {receiverAddress.toUtf8(), tokenId.toUtf8(), quantity.toUtf8()});
}
QString Backend::BackendWallet::wGetTokenBalance() { return m_slots.text("M10", {}); }

QString Backend::BackendDb::dQueryDatabase(const QString& query) { return m_slots.text("M17", {query.toUtf8()}); }

bool Backend::BackendGame::testPassphrase(const QString& passphrase) {
  // Only the exact text "TRUE" gives true. "true", an empty answer or any error text all read as
  // false, so a failed call looks the same as a wrong passphrase.
  return m_slots.text("M94", {passphrase.toUtf8()}) == QLatin1String("TRUE");
}
QString Backend::BackendGame::aInitialize(const QString& passphrase, const QString& userName) {
  return m_slots.text("M14", {passphrase.toUtf8(), userName.toUtf8()});
}
QString Backend::BackendGame::aTestConnectionToDb(const QString& passphrase) {
  return m_slots.text("M13", {passphrase.toUtf8()});
}
// Same "TRUE" rule as testPassphrase: any answer other than that exact text counts as not the
// first run.
bool Backend::BackendGame::isFirstRun() { return m_slots.text("M90", {}) == QLatin1String("TRUE"); }
// Unlike the text methods, this throws BackendError when the answer is not a bare decimal integer,
// so callers never get a silent 0 for a malformed answer.
qint64 Backend::BackendGame::aGetPlayerID() { return integerAnswer(m_slots, "M36", {}); }
QString Backend::BackendGame::aLoop() { return m_slots.text("M15", {}); }
QString Backend::BackendGame::getFightLogEntry(const QString& fightKey) {
  return m_slots.text("M16", {fightKey.toUtf8()});
}
QString Backend::BackendGame::aSendChatMessge(const QString& message, const QString& userName) {
  return m_slots.text("M19", {message.toUtf8(), userName.toUtf8()});
}
QString Backend::BackendGame::aSetChatFilter(const QString& room) { return m_slots.text("M20", {room.toUtf8()}); }
QString Backend::BackendGame::gSessionStart() { return m_slots.text("M27", {}); }
QString Backend::BackendGame::gSessionRemoveItem(const QString& eventId, int quantity) {
  // The int is sent as its decimal text, so a quantity of 3 goes over as the bytes "3".
  return m_slots.text("M39", {eventId.toUtf8(), QString::number(quantity).toUtf8()});
}
QString Backend::BackendGame::gSessionEnd() { return m_slots.text("M42", {}); }
QString Backend::BackendGame::gSetHomeCity(const QString& city) { return m_slots.text("M55", {city.toUtf8()}); }
QString Backend::BackendGame::gGetHomeCity() { return m_slots.text("M56", {}); }
// Same exact "TRUE" comparison; any other answer reads as a clean world.
bool Backend::BackendGame::gIsWorldDirty() { return m_slots.text("M57", {}) == QLatin1String("TRUE"); }
QString Backend::BackendGame::gGetWorld() { return m_slots.text("M58", {}); }
QString Backend::BackendGame::gGetCityOptions(const QString& city) { return m_slots.text("M59", {city.toUtf8()}); }
QString Backend::BackendGame::gGetFacilityOptions(const QString& city, const QString& facilityType) {
  return m_slots.text("M60", {city.toUtf8(), facilityType.toUtf8()});
}
QString Backend::BackendGame::gGetVehicleOptions(const QString& vehicle) {
  return m_slots.text("M61", {vehicle.toUtf8()});
}
QString Backend::BackendGame::gAddFacility(const QString& city, const QString& facilityType) {
  return m_slots.text("M62", {city.toUtf8(), facilityType.toUtf8()});
}
QString Backend::BackendGame::gUpgradeFacility(const QString& city, const QString& facilityType) {
  return m_slots.text("M63", {city.toUtf8(), facilityType.toUtf8()});
}
QString Backend::BackendGame::gDismantleFacility(const QString& city, const QString& facilityType) {
  return m_slots.text("M64", {city.toUtf8(), facilityType.toUtf8()});
}
QString Backend::BackendGame::gGetAvailableResearchItems(const QString& city) {
  return m_slots.text("M65", {city.toUtf8()});
}
QString Backend::BackendGame::gGetAvailabeFactoryItems(const QString& city) {
  return m_slots.text("M66", {city.toUtf8()});
}
QString Backend::BackendGame::gSetFacilityWorkItem(const QString& city, const QString& itemCode) {
  return m_slots.text("M69", {city.toUtf8(), itemCode.toUtf8()});
}
QString Backend::BackendGame::gSetAutoWork(const QString& city) { return m_slots.text("M67", {city.toUtf8()}); }
QString Backend::BackendGame::gUnSetAutoWork(const QString& city) { return m_slots.text("M68", {city.toUtf8()}); }
QString Backend::BackendGame::gFinishCombat(const QString& fightKey) {
  return m_slots.text("M96", {fightKey.toUtf8()});
}
QString Backend::BackendGame::gGetCombatSpoils(const QString& fightKey) {
  return m_slots.text("M97", {fightKey.toUtf8()});
}
QString Backend::BackendGame::gCancelFacilityWork(const QString& city, const QString& facilityType) {
  return m_slots.text("M70", {city.toUtf8(), facilityType.toUtf8()});
}
QString Backend::BackendGame::gEquipVehicleSlot(const QString& vehicle, const QString& slotType,
                                                const QString& slotIndex, const QString& itemCode) {
  return m_slots.text("M71", {vehicle.toUtf8(), slotType.toUtf8(), slotIndex.toUtf8(), itemCode.toUtf8()});
}
QString Backend::BackendGame::gUnEquipVehicleSlot(const QString& vehicle, const QString& slotType,
                                                  const QString& slotIndex, const QString& itemCode) {
  return m_slots.text("M72", {vehicle.toUtf8(), slotType.toUtf8(), slotIndex.toUtf8(), itemCode.toUtf8()});
}
QString Backend::BackendGame::gStartVehicleRepair(const QString& vehicle) {
  return m_slots.text("M73", {vehicle.toUtf8()});
}
QString Backend::BackendGame::getPriceForVehicleRepair(const QString& vehicle) {
  return m_slots.text("M74", {vehicle.toUtf8()});
}
QString Backend::BackendGame::gStartPaidVehicleRepair(const QString& vehicle) {
  return m_slots.text("M75", {vehicle.toUtf8()});
}
QString Backend::BackendGame::gSetEcoSystem(const QString& ecoSystem) {
  return m_slots.text("M76", {ecoSystem.toUtf8()});
}
QString Backend::BackendGame::gBeginJourney(const QString& vehicle, const QString& destination) {
  return m_slots.text("M78", {vehicle.toUtf8(), destination.toUtf8()});
}
QString Backend::BackendGame::gAutoRouteShips(const QString& group) {
  // This and gRandomRouteShips call the same symbol. Only the first argument, "last" or "random",
  // tells the two modes apart; the group comes second.
  return m_slots.text("M98", {QStringLiteral("last").toUtf8(), group.toUtf8()});
}
QString Backend::BackendGame::gRandomRouteShips(const QString& group) {
  return m_slots.text("M98", {QStringLiteral("random").toUtf8(), group.toUtf8()});
}
QString Backend::BackendGame::gSwitchProfession(const QString& profession) {
  return m_slots.text("M80", {profession.toUtf8()});
}
QString Backend::BackendGame::gGetNewsFeed() { return m_slots.text("M81", {}); }
QString Backend::BackendGame::gLoadVehicle(const QString& vehicle) { return m_slots.text("M87", {vehicle.toUtf8()}); }
QString Backend::BackendGame::gGetPlayerAchivementView() { return m_slots.text("M88", {}); }
// The answer is Base64 text and is returned decoded. Malformed Base64 throws BackendError rather
// than returning partial bytes.
QByteArray Backend::BackendGame::getImageResource(const QString& path) {
  return base64Answer(m_slots, "M91", {path.toUtf8()});
}
QString Backend::BackendGame::getJsonResource(const QString& path) {
  // Reads the same symbol as getImageResource, but turns the decoded bytes into text as Latin-1,
  // one character per byte. A UTF-8 "é" (bytes C3 A9) therefore arrives as two characters.
  return QString::fromLatin1(base64Answer(m_slots, "M91", {path.toUtf8()}));
}
QString Backend::BackendGame::getAppVersionString() { return m_slots.text("M92", {}); }
QString Backend::BackendGame::playSound(const QString& soundPath) { return m_slots.text("M99", {soundPath.toUtf8()}); }
QString Backend::BackendGame::stopSound() { return m_slots.text("M100", {}); }
QString Backend::BackendGame::setVolume(int volume) { return m_slots.text("M101", {QString::number(volume).toUtf8()}); }
QString Backend::BackendGame::makeCustomToken(const QString& description, const QString& award, const QString& name,
                                              const QString& supply, const QString& ticker, const QString& url) {
  // The arguments are sent in the order ticker, name, url, supply, description, award, which is
  // not the parameter order. Reordering the parameters alone does not change what the library
  // receives.
  return m_slots.text(
      "M93", {ticker.toUtf8(), name.toUtf8(), url.toUtf8(), supply.toUtf8(), description.toUtf8(), award.toUtf8()});
}
QString Backend::BackendGame::confirmCustomToken() { return m_slots.text("M93c", {}); }

QString Backend::BackendShop::sGetShopView() { return m_slots.text("M21", {}); }
QString Backend::BackendShop::sBuyItemWithOre(const QString& itemCode) {
  return m_slots.text("M22", {itemCode.toUtf8()});
}
QString Backend::BackendShop::sNewShopOrder() { return m_slots.text("M23", {}); }
QString Backend::BackendShop::sAddOrderItem(const QString& itemCode) {
  // The quantity is fixed at "1", so each call adds one unit of the item whatever the caller
  // intends.
  return m_slots.text("M24", {itemCode.toUtf8(), QStringLiteral("1").toUtf8()});
}
QString Backend::BackendShop::sRemoveOrderItem(const QString& itemCode) {
  return m_slots.text("M25", {itemCode.toUtf8()});
}
QString Backend::BackendShop::sConfirmOrder() { return m_slots.text("M26", {}); }

QString Backend::BackendMarket::mGetMarketView(const QString& location) {
  return m_slots.text("M43", {location.toUtf8()});
}
QString Backend::BackendMarket::mGetMarketItemsView(const QString& location, const QString& assetCode) {
  return m_slots.text("M44", {location.toUtf8(), assetCode.toUtf8()});
}
QString Backend::BackendMarket::mGetGoldLotteryItemsView() { return m_slots.text("M45", {}); }
QString Backend::BackendMarket::mGetSilverLotteryItemsView() { return m_slots.text("M46", {}); }
QString Backend::BackendMarket::mGetStockItemsView() { return m_slots.text("M47", {}); }
QString Backend::BackendMarket::mGetInventoryItemOptions(const QString& location, const QString& assetCode) {
  return m_slots.text("M30", {location.toUtf8(), assetCode.toUtf8()});
}
QString Backend::BackendMarket::mSubmitTokenSell(const QString& location, const QString& assetCode,
                                                 const QString& quantity, const QString& price) {
  return m_slots.text("M48", {location.toUtf8(), assetCode.toUtf8(), quantity.toUtf8(), price.toUtf8()});
}
QString Backend::BackendMarket::mSubmitTokenBuy(const QString& location, const QString& assetCode,
                                                const QString& quantity, const QString& price) {
  return m_slots.text("M50", {location.toUtf8(), assetCode.toUtf8(), quantity.toUtf8(), price.toUtf8()});
}
QString Backend::BackendMarket::mSubmitTokenSellAccept(const QString& listingId) {
  return m_slots.text("M52", {listingId.toUtf8()});
}
QString Backend::BackendMarket::mSubmitTokenSellCancel(const QString& listingId) {
  return m_slots.text("M49", {listingId.toUtf8()});
}
QString Backend::BackendMarket::mSubmitTokenBuyAccept(const QString& bidId) {
  return m_slots.text("M53", {bidId.toUtf8()});
}
QString Backend::BackendMarket::mSubmitTokenBuyCancel(const QString& bidId) {
  return m_slots.text("M51", {bidId.toUtf8()});
}
QString Backend::BackendMarket::mConfirm() { return m_slots.text("M54", {}); }

QString Backend::BackendInventory::iDropItem(const QString& location, const QString& assetCode,
                                             const QString& quantity) {
  return m_slots.text("M29", {location.toUtf8(), assetCode.toUtf8(), quantity.toUtf8()});
}
QString Backend::BackendInventory::gGetInventoryView(const QString& location) {
  return m_slots.text("M28", {location.toUtf8()});
}
void Backend::BackendInventory::iSetAutoRelease(const QString& assetCode) {
  // callOnly returns nothing to read, so this method cannot report a refusal; any answer from the
  // symbol is dropped.
  m_slots.callOnly("M33", {assetCode.toUtf8()});
}
void Backend::BackendInventory::iUnSetAutoRelease(const QString& assetCode) {
  // Same as iSetAutoRelease: the call's outcome is not returned to the caller.
  m_slots.callOnly("M34", {assetCode.toUtf8()});
}
QString Backend::BackendInventory::iMeld(const QString& meldCode) { return m_slots.text("M37", {meldCode.toUtf8()}); }
QString Backend::BackendInventory::gGetInventoryCapacity(const QString& location) {
  return m_slots.text("M82", {location.toUtf8()});
}
QString Backend::BackendInventory::iMeldConfirm(const QString& meldCode, const QString& quantity) {
  return m_slots.text("M38", {meldCode.toUtf8(), quantity.toUtf8()});
}
QString Backend::BackendInventory::gRecycleInventoryItem(const QString& location, const QString& assetCode,
                                                         const QString& quantity) {
  return m_slots.text("M40", {location.toUtf8(), assetCode.toUtf8(), quantity.toUtf8()});
}
QString Backend::BackendInventory::gEquipCityInventoryBox(const QString& location, const QString& itemCode) {
  return m_slots.text("M31", {location.toUtf8(), itemCode.toUtf8()});
}
QString Backend::BackendInventory::gTransferInventoryItem(const QString& sourceLocation,
                                                          const QString& destinationLocation, const QString& assetCode,
                                                          const QString& quantity) {
  // Source comes before destination in the arguments; swapping them reverses the direction of the
  // transfer.
  return m_slots.text("M41",
                      {sourceLocation.toUtf8(), destinationLocation.toUtf8(), assetCode.toUtf8(), quantity.toUtf8()});
}
bool Backend::BackendInventory::iHasInventoryItem(const QString& itemType) {
  // True only for the exact answer "TRUE"; an error text reads as not having the item.
  return m_slots.text("M35", {itemType.toUtf8()}) == QLatin1String("TRUE");
}
QString Backend::BackendInventory::iGetMeldView() { return m_slots.text("M89", {}); }
QString Backend::BackendInventory::gGetInventoryOfWeaponEquipment(const QString& vehicle) {
  return m_slots.text("M83", {vehicle.toUtf8()});
}
QString Backend::BackendInventory::gGetInventoryOfHullEquipment(const QString& vehicle) {
  return m_slots.text("M84", {vehicle.toUtf8()});
}
QString Backend::BackendInventory::gGetInventoryOfCargoEquipment(const QString& vehicle) {
  return m_slots.text("M85", {vehicle.toUtf8()});
}
QString Backend::BackendInventory::gGetInventoryOfEngineEquipment(const QString& vehicle) {
  return m_slots.text("M86", {vehicle.toUtf8()});
}
QString Backend::BackendInventory::getAutoReleaseSettings() { return m_slots.text("M32", {}); }
