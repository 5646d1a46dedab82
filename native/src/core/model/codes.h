#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/state_json.h"

// The codes the game keeps in its records and compares, each an enumeration
// with its text beside it. `toString` gives the text the save file and the
// answers carry; the matching `...FromString` reads it back exactly
// (case-sensitive) and gives nothing for a text the game does not use. The
// rules compare these values, never the texts. In a saved record each code
// keeps the text (or number) it always had; reading a code the game does not
// know throws, naming it, and the store then reports its data as damaged.
namespace bcr {

// The player's trade.
enum class Profession { Fisherman, Pirate };

// "FISHERMAN", "PIRATE".
std::string_view toString(Profession value);
std::optional<Profession> professionFromString(std::string_view text);

// Where the game is played. Saved and answered as the number: 1 the lake, 2 the sea.
enum class EcoSystem { Lake = 1, Sea = 2 };

constexpr std::int64_t toNumber(EcoSystem value) { return static_cast<std::int64_t>(value); }
std::optional<EcoSystem> ecoSystemFromNumber(std::int64_t number);
// "1", "2", as the ecosystem switch is called with.
std::string_view toString(EcoSystem value);
std::optional<EcoSystem> ecoSystemFromString(std::string_view text);

// The side a boat fights on in a fight's record.
enum class Side { Fisherman, Pirate };

// "F", "P".
std::string_view toString(Side value);
std::optional<Side> sideFromString(std::string_view text);
constexpr Side sideOf(Profession profession) {
  return profession == Profession::Pirate ? Side::Pirate : Side::Fisherman;
}
constexpr Side otherSide(Side side) { return side == Side::Pirate ? Side::Fisherman : Side::Pirate; }

// How a fight ended for the player.
enum class FightOutcome { Winner, Looser };

// "WINNER", "LOOSER".
std::string_view toString(FightOutcome value);
std::optional<FightOutcome> fightOutcomeFromString(std::string_view text);

// What an open order is: a listing, a bid, or a standing faucet bid of the game.
enum class OrderType { TokenSell, TokenBuy, Faucet };

// "TOKEN-SELL", "TOKEN-BUY", "FAUCET".
std::string_view toString(OrderType value);
std::optional<OrderType> orderTypeFromString(std::string_view text);

// Where an order stands: on a market (None), or in one of the shop's offers,
// the gold and silver draws and the stock offer. None also marks the time
// between two draws.
enum class Offer { None, Gold, Silver, Stock };

// "", "GOLD", "SILVER", "STOCK".
std::string_view toString(Offer value);
std::optional<Offer> offerFromString(std::string_view text);
// The draws take turns; the stock offer runs beside them.
constexpr Offer otherDraw(Offer draw) { return draw == Offer::Gold ? Offer::Silver : Offer::Gold; }

// The announcement of a settlement on its way to the player.
enum class MarketEvent { ListingClose, ListingCancel, BiddingClose, BiddingCancel, BoughtListing, BoughtBid, Stock };

// "LISTING-CLOSE", "LISTING-CANCEL", "BIDDING-CLOSE", "BIDDING-CANCEL",
// "BOUGHT-LISTING", "BOUGHT-BID", "STOCK".
std::string_view toString(MarketEvent value);
std::optional<MarketEvent> marketEventFromString(std::string_view text);

// A market action submitted and waiting for its confirmation.
enum class PendingKind { Sell, Buy, CancelSell, CancelBuy, AcceptSell, AcceptBuy };

// "SELL", "BUY", "CANCEL_SELL", "CANCEL_BUY", "ACCEPT_SELL", "ACCEPT_BUY".
std::string_view toString(PendingKind value);
std::optional<PendingKind> pendingKindFromString(std::string_view text);

// The four ores: iron, aluminium, copper, titanium.
enum class Ore { Fe, Al, Cu, Ti };

// "fe", "al", "cu", "ti".
std::string_view toString(Ore value);
std::optional<Ore> oreFromString(std::string_view text);

// The ammunition a weapon holds. Saved as the number: 0 anti-infantry, 1 armor-piercing.
enum class AmmoType { AntiInfantry = 0, ArmorPiercing = 1 };

constexpr std::int64_t toNumber(AmmoType value) { return static_cast<std::int64_t>(value); }
std::optional<AmmoType> ammoTypeFromNumber(std::int64_t number);

// Written as the texts (numbers) above into any form of JSON, so that no code
// goes out as the enumeration's number by mistake; read back from the save
// file, where a text (number) the game does not know fails the load.
#define BCR_CODE_JSON_DECLARE(Code, written) \
  template <typename JsonOut>                \
  void to_json(JsonOut& out, Code value) {   \
    out = written;                           \
  }                                          \
  void from_json(const nlohmann::json& in, Code& value);

BCR_CODE_JSON_DECLARE(Profession, std::string(toString(value)))
BCR_CODE_JSON_DECLARE(EcoSystem, toNumber(value))
BCR_CODE_JSON_DECLARE(Side, std::string(toString(value)))
BCR_CODE_JSON_DECLARE(FightOutcome, std::string(toString(value)))
BCR_CODE_JSON_DECLARE(OrderType, std::string(toString(value)))
BCR_CODE_JSON_DECLARE(Offer, std::string(toString(value)))
BCR_CODE_JSON_DECLARE(MarketEvent, std::string(toString(value)))
BCR_CODE_JSON_DECLARE(PendingKind, std::string(toString(value)))
BCR_CODE_JSON_DECLARE(AmmoType, toNumber(value))

#undef BCR_CODE_JSON_DECLARE

}  // namespace bcr
