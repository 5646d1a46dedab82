/*
 * Checks a parsed JSON value against a schema written as JSON text and collects one path-labelled
 * message per mismatch rather than stopping at the first. `matches` parses the schema text, starts
 * `check` at the root path "$", and turns the collected faults into a googletest assertion result.
 * `check` recurses by the shape of the schema node: a string names a kind, a one-element array
 * describes every list entry, and anything else is treated as an object schema. The constants
 * below are the schemas of the client's record kinds, meant to be passed to `matches` as its
 * second argument.
 */
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

// Kind rules of the client's records, and a checker that applies them the way
// the client's parsers do: an integer field takes a JSON integer only, a real
// field a number written as a real, texts and bools their own kinds, lists
// element by element. A key the schema does not know is reported too.
//
// Schema: "int" | "real" | "text" | "bool" | [element schema] | {key: schema}.
namespace record_kinds {

// Appends to `faults` and never clears it, so one vector gathers every mismatch of a whole tree.
// `where` grows as the walk descends, giving paths such as "$.wallet.balance" or "$.chat[2].time".
inline void check(const nlohmann::json& value, const nlohmann::json& schema, const std::string& where,
                  std::vector<std::string>& faults) {
  if (schema.is_string()) {
    // A string schema naming none of the four kinds never sets `ok`, so any value checked against
    // it is reported.
    const std::string kind = schema;
    // `is_number_integer` holds for signed and unsigned JSON integers, while `is_number_float`
    // holds only for numbers written with a fraction or exponent. So 5 fails "real" and 5.0 fails
    // "int": a wallet answer with "balance": 12 yields "$.wallet.balance: expected real, got 12".
    const bool ok = (kind == "int" && value.is_number_integer()) || (kind == "real" && value.is_number_float()) ||
                    (kind == "text" && value.is_string()) || (kind == "bool" && value.is_boolean());
    if (!ok) faults.push_back(where + ": expected " + kind + ", got " + value.dump());
  } else if (schema.is_array()) {
    // A value that is not a list is reported once, and nothing inside it is examined.
    if (!value.is_array()) {
      faults.push_back(where + ": expected a list, got " + value.dump());
      return;
    }
    // Every element is checked against the single element schema, and its index is added to the
    // path. An empty list passes whatever that schema says.
    for (std::size_t i = 0; i < value.size(); ++i)
      check(value[i], schema[0], where + "[" + std::to_string(i) + "]", faults);
  } else {
    // Object schemas need an object value. As with lists, a mismatch here is reported once and the
    // value's members are left unchecked.
    if (!value.is_object()) {
      faults.push_back(where + ": expected an object, got " + value.dump());
      return;
    }
    // Only the keys present in the value are walked, so a schema key absent from the value is
    // never reported, and every field may be left out. An unknown key is reported without stopping
    // the check of its siblings. The default nlohmann object is ordered by key, so the faults come
    // out in key order.
    for (const auto& [key, item] : value.items()) {
      if (!schema.contains(key)) {
        faults.push_back(where + "." + key + ": unknown key");
      } else {
        // `at` is used because `contains` has just confirmed the key, and it keeps the schema
        // const.
        check(item, schema.at(key), where + "." + key, faults);
      }
    }
  }
}

// Parses the schema text on every call, so a malformed schema throws from `nlohmann::json::parse`
// instead of failing the assertion. Typical use is `EXPECT_TRUE(matches(parsed, kLoopContent))`.
inline ::testing::AssertionResult matches(const nlohmann::json& value, const char* schemaText) {
  std::vector<std::string> faults;
  // "$" names the root, so a bare list schema reports paths like "$[0].eventId".
  check(value, nlohmann::json::parse(schemaText), "$", faults);
  // The assertion succeeds only when the walk found nothing at all.
  if (faults.empty()) return ::testing::AssertionSuccess();
  auto result = ::testing::AssertionFailure();
  // Each fault goes on its own line of the failure message, so one failing test shows every
  // mismatch at once.
  for (const auto& fault : faults) result << fault << "\n";
  return result;
}

// Content of the loop answer. Single-element lists such as "chat" constrain every entry. "balance"
// must be written as a real, while "balanceInSatoshi" and the other counters must be integers.
inline constexpr const char* kLoopContent = R"({
  "chat": [{"eventName": "text", "time": "int", "user": "text", "msg": "text"}],
  "lotteryWins": [{"amount": "int", "type": "text"}],
  "listingEvents": "int", "stockEvents": "int", "tokenBuyEvents": "int", "newPaymentEvents": "int",
  "newInventoryEvents": "int", "newAchievementEvents": ["text"], "tierChangedEvents": "int", "newShopEvents": "int",
  "tier": {"CurrentXP": "int", "TierID": "int", "LowerBound": "int", "UpperBound": "int", "CompletenessPercent": "int"},
  "wallet": {"playerID": "int", "walletID": "int", "currencyID": "int", "currencyCode": "text", "balance": "real",
             "balanceInSatoshi": "int", "walletStatus": "text", "chainStatus": "text", "currentBlockHeight": "int",
             "currentBlockHash": "text", "currentBlockTimeStampUnix": "int", "scanClientStatus": "text",
             "scanClientProgress": "int", "noOfChainPeers": "int", "noOfPendingTransactions": "int"},
  "network": {"status": "text", "noOfConnectedPeers": "int", "hostID": "text", "listenAddresses": ["text"]},
  "gameTime": "int", "remainingCooldownTime": "int", "playerId": "int", "playerUsername": "text",
  "meldInfo": {"meldCount": "int", "maxMeldCount": "int"},
  "resources": {"fe": "int", "al": "int", "cu": "int", "ti": "int"},
  "currentEcoSystem": "int", "canGoToSee": "bool", "restartRequired": "bool",
  "snacks": [{"message": "text", "soundFile": "text"}],
  "deliveryFromMarket": [{"eventName": "text", "time": "int", "assetCode": "text", "assetLabel": "text",
                          "assetImage": "text", "assetDescription": "text", "quantity": "int", "txHash": "text",
                          "deliveryDestination": "text", "price": "int"}],
  "vehicleInBattleEvent": {"eventName": "text", "time": "int", "vehicleName": "text", "pointOnRoute": "int",
                           "fightKey": "text"},
  "tokenDelivery": [{"eventName": "text", "time": "int", "assetCode": "text", "assetLabel": "text",
                     "assetImage": "text", "assetDescription": "text", "quantity": "int", "type": "text"}]
})";

// Keys are compared exactly, including case, so a value must carry these spellings as they stand.
// Any other spelling of a key is reported as unknown. The shared "base" shape recurs under cities,
// facilities, work products and every vehicle part.
inline constexpr const char* kWorldLoop = R"({
  "proffesion": {"code": "text"},
  "cities": [{"base": {"code": "text", "level": "int", "label": "text", "image": "text"}, "isHomeCity": "bool",
              "facilities": [{"base": {"code": "text", "level": "int", "label": "text", "image": "text"},
                              "type": "text", "rate": "int", "oreType": "text",
                              "work": {"product": {"code": "text", "level": "int", "label": "text", "image": "text"},
                                       "requiredWorkUnits": "int", "startChainBlock": "int", "endChainBlock": "int",
                                       "workCompletness": "int",
                                       "cost": {"fe": "int", "al": "int", "cu": "int", "ti": "int"}}}]}],
  "vechicles": [{
    "base": {"code": "text", "level": "int", "label": "text", "image": "text"},
    "engine": {"base": {"code": "text", "level": "int", "label": "text", "image": "text"}, "speedModifier": "real",
               "slotId": "int"},
    "weapons": [{"base": {"code": "text", "level": "int", "label": "text", "image": "text"}, "attackPoints": "int",
                 "accuracy": "real", "ammoTypeLoaded": "int", "criticalHitProbability": "real", "slotId": "int"}],
    "hullPlates": [{"base": {"code": "text", "level": "int", "label": "text", "image": "text"},
                    "defensePoints": "int", "slotId": "int"}],
    "expansionPlates": [{"base": {"code": "text", "level": "int", "label": "text", "image": "text"},
                         "inventoryBonus": "int", "slotId": "int"}],
    "maxInventoryCapacity": "int", "inventory": [{"assetCode": "text", "assetQuantity": "int"}],
    "health": "int", "maxHealth": "int", "hashFishRaddar": "bool", "hashShipRaddar": "bool", "crewCount": "int",
    "isAnchored": "bool", "anchoredAt": "text", "anchoringPointName": "text",
    "route": {"startPoint": "text", "startPointName": "text", "destinationPoint": "text",
              "destinationPointName": "text", "distance": "int", "distanceDone": "int", "departureTime": "int",
              "expectedArrivalTime": "int", "transactionHash": "text"},
    "hasResource": "bool", "hasFish": "bool"}],
  "canChangeProffesion": "bool", "canSeeNewsFeed": "bool"
})";

// "MaxCapacity", "CurrentCapacity" and "Volume" are reals, so an integral capacity written without
// a fraction, such as 100, fails here.
inline constexpr const char* kInventoryContent = R"({
  "LocationCode": "text", "LocationLabel": "text", "MaxCapacity": "real", "CurrentCapacity": "real",
  "Items": [{"ID": "int", "Code": "text", "Label": "text", "Description": "text", "Image": "text", "Quantity": "int",
             "Tier": "int", "XpValue": "int", "Type": "text", "Volume": "real"}]
})";

// The same two capacity fields as in `kInventoryContent`, checked on their own.
inline constexpr const char* kInventoryCapacity = R"({"CurrentCapacity": "real", "MaxCapacity": "real"})";

// Key case matters: "IsRecycleable" starts with a capital letter, unlike its siblings, and only
// that form is accepted.
inline constexpr const char* kItemOptions = R"({
  "isDroppable": "bool", "isListable": "bool", "isBidable": "bool", "IsRecycleable": "bool",
  "isAutoReleaseSet": "bool", "isMeldable": "bool", "isEquipable": "bool", "isAutoReleasable": "bool",
  "melds": [{"meldCode": "text", "meldLabel": "text", "meldImageUrl": "text", "meldDescription": "text",
             "isEnabled": "bool"}]
})";

// "TokenHex" and "TokenTicker" are texts, and every quantity field, including "RqQuantity", must
// be an integer.
inline constexpr const char* kMeldInfo = R"({
  "InventoryItems": [{"ID": "int", "AssetCode": "text", "RndBumper": "int", "Tier": "int", "EcoSystem": "int",
                      "Quantity": "int", "AssetTypeID": "int", "TokenHex": "text", "TokenTicker": "text",
                      "Name": "text", "RqQuantity": "int"}],
  "MaxQuantity": "int", "MeldAssetCode": "text", "MeldAssetImgUrl": "text", "MeldAssetLabel": "text",
  "MeldAssetDescription": "text"
})";

// A list at the top level: the answer must be a JSON array, each element is checked as one record,
// and an empty array passes.
inline constexpr const char* kFishingContentList = R"([{
  "eventId": "int", "eventSource": "text", "eventCode": "text", "EventLabel": "text", "eventTier": "int",
  "eventVolume": "real", "EventDescription": "text", "EventImageUrl": "text", "script": "text", "quantity": "int",
  "isObtainable": "bool", "isExclusive": "bool", "isRemoved": "bool", "rndNumber": "int", "xpValue": "int"
}])";

// Inside "asset", "isListable" is an integer rather than a bool, and "volume" is an integer rather
// than the real used by the inventory items.
inline constexpr const char* kMeldContentList = R"([{
  "asset": {"ID": "int", "code": "text", "label": "text", "description": "text", "power": "int", "image": "text",
            "rndBumper": "int", "tier": "int", "volume": "int", "ecosystem": "int", "rndScript": "text",
            "obtained": "text", "tokenHex": "text", "xpValue": "int", "isListable": "int"},
  "hasMeld": "bool", "quantity": "int", "isMeldable": "bool",
  "missingItems": [{"code": "text", "label": "text", "availableQuantity": "int", "requiredQuantity": "int",
                    "missingQuantity": "int"}]
}])";

// Records of the achievement list. Only "hasAchivement" is a bool, and every other field is a
// number or text.
inline constexpr const char* kAchievementList = R"([{
  "ID": "int", "code": "text", "label": "text", "description": "text", "rndBumper": "int", "imgActive": "text",
  "imgNa": "text", "xpValue": "int", "message": "text", "hasAchivement": "bool"
}])";

// Each entry pairs an item code with its auto-release flag.
inline constexpr const char* kAutoReleaseList = R"([{"Code": "text", "Label": "text", "Image": "text",
                                                      "IsAutoReleaseSet": "bool"}])";

// "volume" is a real here but an integer in `kShopMarketItems`, so the same field is checked
// differently by the two schemas.
inline constexpr const char* kMarketView = R"({
  "locationCode": "text", "locationLabel": "text",
  "items": [{"assetCode": "text", "assetImgUrl": "text", "assetLabel": "text", "assetDescription": "text",
             "assetTier": "int", "volume": "real", "faucetCount": "int", "tokenSellCount": "int",
             "tokenBuyCount": "int", "lotteryCount": "int", "isNew": "bool"}]
})";

// Each market order carries "txDate" as an integer and "canCancel" as a bool.
inline constexpr const char* kMarketItemsList = R"([{
  "ID": "int", "type": "text", "txHash": "text", "txDate": "int", "canCancel": "bool", "price": "int",
  "tokenQuantity": "int", "stockQuantity": "int", "isShopItem": "bool"}])";

// Its "items" entries use the same record shape as `kMarketItemsList`.
inline constexpr const char* kShopMarketItems = R"({
  "assetCode": "text", "assetImgUrl": "text", "assetLabel": "text", "assetDescription": "text", "assetTier": "int",
  "volume": "int", "faucetCount": "int", "tokenSellCount": "int", "tokenBuyCount": "int", "lotteryCount": "int",
  "items": [{"ID": "int", "type": "text", "txHash": "text", "txDate": "int", "canCancel": "bool", "price": "int",
             "tokenQuantity": "int", "stockQuantity": "int", "isShopItem": "bool"}]})";

// "balance" and "decimals" are both integers, so a balance must be written in whole units.
inline constexpr const char* kTokenBalanceList = R"([{
  "name": "text", "tokenId": "text", "ticker": "text", "imageUrl": "text", "balance": "int", "decimals": "int"}])";

// An object whose "log" nests the per-round list, both end states and the spoils. The two end
// states share one record shape.
inline constexpr const char* kFightLogEntry = R"({
  "winnerVehicleName": "text", "looserVehicleName": "text", "winnerPlayerName": "text", "looserPlayerName": "text",
  "winnerVehicleCode": "text", "looserVehicleCode": "text", "youAre": "text", "fightAtTime": "int",
  "log": {"whoFiredFirst": "text", "winner": "text",
          "rounds": [{"actor": "text", "fired": "bool", "isCriticalHit": "bool", "ammoType": "int",
                      "damageDone": "int", "damageDoneToCrew": "int", "damageTaken": "int"}],
          "pirateAtEnd": {"vehicleHealth": "int", "crewCount": "int", "isSunken": "bool"},
          "fishermanAtEnd": {"vehicleHealth": "int", "crewCount": "int", "isSunken": "bool"},
          "spoils": [{"code": "text", "quantity": "int"}]}})";

// "assetVolume" is a real and "assetTier" an integer in each spoil entry.
inline constexpr const char* kCombatSpoilList = R"([{
  "assetCode": "text", "assetImage": "text", "assetLabel": "text", "assetDescription": "text", "assetVolume": "real",
  "quantity": "int", "assetTier": "int"}])";

// "MonetaryItems" and "OreItems" use identical element schemas, so an entry valid in one list is
// valid in the other.
inline constexpr const char* kShopContent = R"({
  "MonetaryItems": [{"ShopID": "int", "PriceTicker": "text", "Price": "int", "AssetTypeID": "int", "Code": "text",
                     "Label": "text", "Image": "text", "Description": "text", "MaxQuantity": "int",
                     "MarketQuantity": "int", "EffectiveDate": "int", "ItemType": "int", "FilterType": "text",
                     "CanBuy": "bool"}],
  "OreItems": [{"ShopID": "int", "PriceTicker": "text", "Price": "int", "AssetTypeID": "int", "Code": "text",
                "Label": "text", "Image": "text", "Description": "text", "MaxQuantity": "int",
                "MarketQuantity": "int", "EffectiveDate": "int", "ItemType": "int", "FilterType": "text",
                "CanBuy": "bool"}]
})";

// "CurrentBallance" must be an integer and "CurrentBalanceMonetary" a real. Inside each
// transaction, "Status" is an integer.
inline constexpr const char* kWalletData = R"({
  "CurrentBallance": "int", "CurrentBalanceMonetary": "real",
  "Transactions": [{"ID": "int", "TxHash": "text", "TxType": "text", "Value": "int", "TokenTicker": "text",
                    "TokenID": "int", "TokenQuantity": "int", "TxDate": "int", "Status": "int"}]
})";

}  // namespace record_kinds
