#pragma once

#include "models/ore_amounts.h"
#include "models/record_types.h"

// The records of one poll: the envelope many native answers come in, and the game status that `aLoop` carries
// in the envelope's `Content`. Both parse functions throw RecordParseError on a text that is not a JSON
// object or holds a value of the wrong kind.

// The keys a market delivery and a token delivery share, in their order.
struct AssetEvent {
  OptText eventName;
  OptInt time;  // Unix seconds
  OptText assetCode;
  OptText assetLabel;
  OptText assetImage;
  OptText assetDescription;
  OptInt quantity;
};

inline constexpr auto assetEventKeys =
    std::make_tuple("eventName", &AssetEvent::eventName, "time", &AssetEvent::time, "assetCode", &AssetEvent::assetCode,
                    "assetLabel", &AssetEvent::assetLabel, "assetImage", &AssetEvent::assetImage, "assetDescription",
                    &AssetEvent::assetDescription, "quantity", &AssetEvent::quantity);

// The envelope many native answers come in. A call succeeded exactly when `errorDescription` is the empty
// text; `errorId` is carried, never used.
struct ALoop {
  OptInt errorId;
  OptText errorDescription;  // "" on success, else the error text to show
  OptText Content;           // the payload, itself a text (for aLoop the JSON of an ALoopContent)

  static ALoop fromJson(const JsonValue& object);

  // True only for an empty `errorDescription`. An envelope without one is
  // neither a success nor a failure with a text (see hasError).
  bool succeeded() const { return errorDescription.has_value() && errorDescription->isEmpty(); }
  // True only for a non-empty `errorDescription`.
  bool hasError() const { return errorDescription.has_value() && !errorDescription->isEmpty(); }
};

// One chat line since the last poll.
struct ALoopChat {
  OptText eventName;
  OptInt time;  // Unix seconds
  OptText user;
  OptText msg;

  static ALoopChat fromJson(const JsonValue& object);
};

// One lottery win; both keys default (0 and "") when absent or null.
struct Lottery {
  std::int64_t amount = 0;
  QString type;

  static Lottery fromJson(const JsonValue& object);
};

struct Tier {
  OptInt CurrentXP;
  OptInt TierID;
  OptInt LowerBound;
  OptInt UpperBound;
  OptInt CompletenessPercent;  // 0 to 100

  static Tier fromJson(const JsonValue& object);
};

// The coin wallet's status.
struct Wallet {
  OptInt playerID;
  OptInt walletID;
  OptInt currencyID;
  OptText currencyCode;
  OptReal balance;
  OptInt balanceInSatoshi;
  OptText walletStatus;  // contains "RESCAN IN PROGRESS" while the wallet rescans
  OptText chainStatus;   // "READY", "SYNCING" or another text
  OptInt currentBlockHeight;
  OptText currentBlockHash;
  OptInt currentBlockTimeStampUnix;
  OptText scanClientStatus;
  OptInt scanClientProgress;
  OptInt noOfChainPeers;
  OptInt noOfPendingTransactions;

  static Wallet fromJson(const JsonValue& object);
};

// The peer-to-peer network's status.
struct Network {
  OptText status;  // "READY" when connected
  OptInt noOfConnectedPeers;
  OptText hostID;
  SharedList<QString> listenAddresses;

  static Network fromJson(const JsonValue& object);
};

struct MeldInfo {
  OptInt meldCount;
  OptInt maxMeldCount;

  static MeldInfo fromJson(const JsonValue& object);
};

// The player's ores.
struct Resources : OreAmounts {
  static Resources fromJson(const JsonValue& object);
};

// One snackbar message.
struct SnackEntry {
  OptText message;
  OptText soundFile;  // a file name in the sound folder; "" for none

  static SnackEntry fromJson(const JsonValue& object);
};

// A settled market trade; `eventName` is "LISTING-CLOSE", "LISTING-CANCEL", "BOUGHT-LISTING", "BOUGHT-BID",
// "BIDDING-CLOSE" or "BIDDING-CANCEL".
struct DeliveryFromMarketEvent : AssetEvent {
  OptText txHash;
  OptText deliveryDestination;
  OptInt price;

  static DeliveryFromMarketEvent fromJson(const JsonValue& object);
};

// One of the player's boats has entered a fight.
struct VehicleInBattleEvent {
  OptText eventName;
  OptInt time;
  OptText vehicleName;
  OptInt pointOnRoute;
  OptText fightKey;  // names the fight for the fight log and the spoils

  static VehicleInBattleEvent fromJson(const JsonValue& object);
};

// Tokens received; the `eventName` "GTF_SLP" has texts of its own.
struct TokenDeliveryEvent : AssetEvent {
  OptText type;

  static TokenDeliveryEvent fromJson(const JsonValue& object);
};

// The game status of one poll. The default-made record, with every field absent, stands for "no answer yet".
struct ALoopContent {
  SharedList<ALoopChat> chat;
  SharedList<Lottery> lotteryWins;
  OptInt listingEvents;
  OptInt stockEvents;
  OptInt tokenBuyEvents;
  OptInt newPaymentEvents;
  OptInt newInventoryEvents;
  SharedList<QString> newAchievementEvents;  // codes of AchievementData
  OptInt tierChangedEvents;
  OptInt newShopEvents;
  Shared<Tier> tier;
  Shared<Wallet> wallet;
  Shared<Network> network;
  OptInt gameTime;
  OptInt remainingCooldownTime;  // seconds
  OptInt playerId;
  OptText playerUsername;
  Shared<MeldInfo> meldInfo;
  Shared<Resources> resources;
  OptInt currentEcoSystem;  // 1 = lake, 2 = sea
  OptBool canGoToSee;
  OptBool restartRequired;
  SharedList<SnackEntry> snacks;
  SharedList<DeliveryFromMarketEvent> deliveryFromMarket;
  Shared<VehicleInBattleEvent> vehicleInBattleEvent;  // a single event, not a list
  SharedList<TokenDeliveryEvent> tokenDelivery;

  static ALoopContent fromJson(const JsonValue& object);
};

Shared<ALoop> aLoopFromJson(const QString& text);
Shared<ALoopContent> aLoopContentFromJson(const QString& text);
