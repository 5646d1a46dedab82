/*
 * Maps each record's JSON keys to its fields through readFields. Each call gets the record's name
 * and then alternating key strings and member pointers. Fields inherited from a shared base are
 * passed as one prebuilt key tuple instead. The two text functions parse a whole JSON text into a
 * shared ALoop or ALoopContent.
 */
#include "models/backend/a_loop.h"

#include "models/field_reader.h"

ALoop ALoop::fromJson(const JsonValue& object) {
  // "Content" starts with a capital letter, unlike the two keys beside it.
  return readFields<ALoop>(object, "ALoop", "errorId", &ALoop::errorId, "errorDescription", &ALoop::errorDescription,
                           "Content", &ALoop::Content);
}

ALoopChat ALoopChat::fromJson(const JsonValue& object) {
  return readFields<ALoopChat>(object, "ALoopChat", "eventName", &ALoopChat::eventName, "time", &ALoopChat::time,
                               "user", &ALoopChat::user, "msg", &ALoopChat::msg);
}

Lottery Lottery::fromJson(const JsonValue& object) {
  // These two members are plain rather than optional, so a missing key leaves the struct's own
  // default in place.
  return readFields<Lottery>(object, "Lottery", "amount", &Lottery::amount, "type", &Lottery::type);
}

Tier Tier::fromJson(const JsonValue& object) {
  // Every Tier key starts with a capital letter, matching the field names.
  return readFields<Tier>(object, "Tier", "CurrentXP", &Tier::CurrentXP, "TierID", &Tier::TierID, "LowerBound",
                          &Tier::LowerBound, "UpperBound", &Tier::UpperBound, "CompletenessPercent",
                          &Tier::CompletenessPercent);
}

Wallet Wallet::fromJson(const JsonValue& object) {
  // Fifteen keys: balance is held as a real number, balanceInSatoshi as an integer.
  return readFields<Wallet>(
      object, "Wallet", "playerID", &Wallet::playerID, "walletID", &Wallet::walletID, "currencyID", &Wallet::currencyID,
      "currencyCode", &Wallet::currencyCode, "balance", &Wallet::balance, "balanceInSatoshi", &Wallet::balanceInSatoshi,
      "walletStatus", &Wallet::walletStatus, "chainStatus", &Wallet::chainStatus, "currentBlockHeight",
      &Wallet::currentBlockHeight, "currentBlockHash", &Wallet::currentBlockHash, "currentBlockTimeStampUnix",
      &Wallet::currentBlockTimeStampUnix, "scanClientStatus", &Wallet::scanClientStatus, "scanClientProgress",
      &Wallet::scanClientProgress, "noOfChainPeers", &Wallet::noOfChainPeers, "noOfPendingTransactions",
      &Wallet::noOfPendingTransactions);
}

Network Network::fromJson(const JsonValue& object) {
  // listenAddresses is read into a shared list of texts.
  return readFields<Network>(object, "Network", "status", &Network::status, "noOfConnectedPeers",
                             &Network::noOfConnectedPeers, "hostID", &Network::hostID, "listenAddresses",
                             &Network::listenAddresses);
}

MeldInfo MeldInfo::fromJson(const JsonValue& object) {
  return readFields<MeldInfo>(object, "MeldInfo", "meldCount", &MeldInfo::meldCount, "maxMeldCount",
                              &MeldInfo::maxMeldCount);
}

// Resources declares no fields of its own, so its whole key list is the oreAmountKeys tuple for
// the OreAmounts base.
Resources Resources::fromJson(const JsonValue& object) { return readFields<Resources>(object, "Resources", oreAmountKeys); }

SnackEntry SnackEntry::fromJson(const JsonValue& object) {
  return readFields<SnackEntry>(object, "SnackEntry", "message", &SnackEntry::message, "soundFile",
                                &SnackEntry::soundFile);
}

DeliveryFromMarketEvent DeliveryFromMarketEvent::fromJson(const JsonValue& object) {
  // The seven AssetEvent keys come first as the assetEventKeys tuple, followed by the three keys
  // this event adds.
  return readFields<DeliveryFromMarketEvent>(
      object, "DeliveryFromMarketEvent", assetEventKeys, "txHash", &DeliveryFromMarketEvent::txHash,
      "deliveryDestination", &DeliveryFromMarketEvent::deliveryDestination, "price", &DeliveryFromMarketEvent::price);
}

VehicleInBattleEvent VehicleInBattleEvent::fromJson(const JsonValue& object) {
  // This event does not derive from AssetEvent, so its eventName and time are listed here one by
  // one.
  return readFields<VehicleInBattleEvent>(
      object, "VehicleInBattleEvent", "eventName", &VehicleInBattleEvent::eventName, "time",
      &VehicleInBattleEvent::time, "vehicleName", &VehicleInBattleEvent::vehicleName, "pointOnRoute",
      &VehicleInBattleEvent::pointOnRoute, "fightKey", &VehicleInBattleEvent::fightKey);
}

TokenDeliveryEvent TokenDeliveryEvent::fromJson(const JsonValue& object) {
  // The only key this event adds to the shared AssetEvent keys is type.
  return readFields<TokenDeliveryEvent>(object, "TokenDeliveryEvent", assetEventKeys, "type",
                                        &TokenDeliveryEvent::type);
}

ALoopContent ALoopContent::fromJson(const JsonValue& object) {
  // Twenty-six keys, each read into the field of the same name. The event lists, the nested status
  // records and vehicleInBattleEvent use the record types defined above.
  return readFields<ALoopContent>(
      object, "ALoopContent", "chat", &ALoopContent::chat, "lotteryWins", &ALoopContent::lotteryWins, "listingEvents",
      &ALoopContent::listingEvents, "stockEvents", &ALoopContent::stockEvents, "tokenBuyEvents",
      &ALoopContent::tokenBuyEvents, "newPaymentEvents", &ALoopContent::newPaymentEvents, "newInventoryEvents",
      &ALoopContent::newInventoryEvents, "newAchievementEvents", &ALoopContent::newAchievementEvents,
      "tierChangedEvents", &ALoopContent::tierChangedEvents, "newShopEvents", &ALoopContent::newShopEvents, "tier",
      &ALoopContent::tier, "wallet", &ALoopContent::wallet, "network", &ALoopContent::network, "gameTime",
      &ALoopContent::gameTime, "remainingCooldownTime", &ALoopContent::remainingCooldownTime, "playerId",
      &ALoopContent::playerId, "playerUsername", &ALoopContent::playerUsername, "meldInfo", &ALoopContent::meldInfo,
      "resources", &ALoopContent::resources, "currentEcoSystem", &ALoopContent::currentEcoSystem, "canGoToSee",
      &ALoopContent::canGoToSee, "restartRequired", &ALoopContent::restartRequired, "snacks", &ALoopContent::snacks,
      "deliveryFromMarket", &ALoopContent::deliveryFromMarket, "vehicleInBattleEvent",
      &ALoopContent::vehicleInBattleEvent, "tokenDelivery", &ALoopContent::tokenDelivery);
}

// The envelope's Content stays a text here. aLoopContentFromJson is the separate step that parses
// that text into an ALoopContent.
Shared<ALoop> aLoopFromJson(const QString& text) { return recordFromJsonText<ALoop>(text, "ALoop"); }

Shared<ALoopContent> aLoopContentFromJson(const QString& text) {
  return recordFromJsonText<ALoopContent>(text, "ALoopContent");
}
