/*
 * Defines the JSON conversions of each saved record from one field list per type. to_json writes
 * every listed field under its own name. from_json starts from a default-constructed record and
 * reads each listed field, keeping the default when the key is missing. The field lists therefore
 * define the save format, and each record must be default-constructible.
 */
#include "core/model/state_json.h"

#include <nlohmann/json.hpp>

#include "core/model/fight_state.h"
#include "core/model/game_state.h"
#include "core/model/fishing_state.h"
#include "core/model/ores.h"
#include "core/model/trade_state.h"
#include "core/model/wallet_state.h"
#include "core/model/world_state.h"

// Each record is written with all its fields; a field a save lacks keeps the
// record's default (nlohmann's "with default" rule, here out of line). The
// store takes such defaults only from a save of an older form; one of the
// current form that lacks a field is damaged (GameStore::readGame).
#define BCR_STATE_JSON(Type, ...)                                                           \
  void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {              \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                \
  }                                                                                         \
  void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {            \
    Type nlohmann_json_default_obj;                                                         \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
  }

namespace bcr {

// Each list names a type and then its fields, and a field's name becomes its JSON key. A struct
// field left out of the list is neither saved nor loaded. Renaming a field changes its key, so
// saves made before the rename fall back to that field's default. A key that is present but holds
// a value of the wrong kind still makes nlohmann's value() throw. Nested records such as a boat's
// route or parts are converted through their own lists here, found by lookup in namespace bcr.
BCR_STATE_JSON(StoredItem, id, code, quantity)
BCR_STATE_JSON(ItemId, location, code, id)
BCR_STATE_JSON(InventoryLocation, code, capacity, items, boxes)
BCR_STATE_JSON(WalletTransaction, id, hash, type, value, tokenTicker, tokenId, tokenQuantity, date, status)
BCR_STATE_JSON(Ores, fe, al, cu, ti)
BCR_STATE_JSON(FightRound, actor, fired, critical, ammoType, damageDone, damageToCrew, damageTaken)
BCR_STATE_JSON(FightSide, health, crew, sunk)
BCR_STATE_JSON(FightSpoil, code, quantity)
BCR_STATE_JSON(FightRecord, key, vehicleCode, vehicleName, pointOnRoute, time, winnerVehicleName, looserVehicleName,
               winnerPlayerName, looserPlayerName, winnerVehicleCode, looserVehicleCode, youAre, whoFiredFirst, winner,
               rounds, pirate, fisherman, spoils, finished, route)
BCR_STATE_JSON(MarketOrder, id, type, offer, location, assetCode, quantity, price, stockQuantity, txHash, date, mine,
               shopItem)
BCR_STATE_JSON(Settlement, dueAt, eventName, location, assetCode, quantity, units, coins, stocks, price, txHash)
BCR_STATE_JSON(DrawTicket, offer, orderId, tickets)
BCR_STATE_JSON(AssetMark, location, code, since, lotteryCount)
BCR_STATE_JSON(MarketBook, purse, fees, goods, stockReserve, lastStep, openDraw, nextDraw, drawChangeAt, tickets,
               settlements, marks, traders, offers, stockOpen, drawWinPercent)
BCR_STATE_JSON(TokenHolding, tokenId, name, ticker, imageUrl, balance, decimals, number)
BCR_STATE_JSON(ShopOrderLine, id, shopId, code, price)
BCR_STATE_JSON(ShopOrder, id, date, statusDate, lines)
BCR_STATE_JSON(TokenDraft, ticker, name, url, description, supply, award, totalCost, pricedAt)
BCR_STATE_JSON(IssuedToken, ticker, tokenId, number, name, url, description, award, date)
BCR_STATE_JSON(ShopOfferDate, code, date)
BCR_STATE_JSON(WalletState, shopOrder, withdrawnOffers, offerDates, pendingToken, issued, sentAway, tokensSentAway,
               rescanUntil, nextTokenNumber)
BCR_STATE_JSON(WorkState, productCode, requiredWorkUnits, startBlock, endBlock, cost, startTime, endTime)
BCR_STATE_JSON(FacilityState, type, level, rate, autoWork, work, spent)
BCR_STATE_JSON(CityState, code, facilities)
BCR_STATE_JSON(FittedPart, code, slotId, ammoType)
BCR_STATE_JSON(RouteState, start, destination, distance, distanceDone, departureTime, expectedArrivalTime,
               transactionHash, steps, encounterPercent, fightSeed, fightKey)
BCR_STATE_JSON(VehicleState, code, label, level, image, engine, weapons, hullPlates, expansionPlates,
               maxInventoryCapacity, health, maxHealth, crewCount, anchoredAt, anchoringPointName, route, hasFishRadar,
               hasShipRadar, lastStart, repairStartedAt, repairFromHealth)
BCR_STATE_JSON(RouteTally, prefix, sunkFishing, sunkPirate)
BCR_STATE_JSON(CatchEntry, eventId, code, quantity, obtainable, xpValue)
BCR_STATE_JSON(FishingSession, open, openedAt, entries)

}  // namespace bcr
