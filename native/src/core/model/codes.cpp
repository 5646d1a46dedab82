/*
 * Converts each game code enumeration to and from its text using small constant tables, and reads
 * saved codes from JSON. Each table pairs every value of one family with its text, and the two
 * templates scan it in either direction. The first macro stamps out a `toString` and a
 * `...FromString` for each family from its table, and the second stamps out a `from_json` that
 * wraps `savedCode`. EcoSystem and AmmoType are read from numbers instead. Any code the tables do
 * not hold makes a load throw `std::invalid_argument` naming the family and the bad value.
 */
#include "core/model/codes.h"

#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace bcr {

namespace {

// Each family's values with their texts, in the order of the enumeration.
template <typename Code, std::size_t N>
using CodeTexts = std::array<std::pair<Code, std::string_view>, N>;

// Both lookups scan a table from the front and stop at the first match. Each value and each text
// should therefore appear once in its family, or the later entry can never be reached.
constexpr CodeTexts<Profession, 2> kProfessionTexts{
    {{Profession::Fisherman, "FISHERMAN"}, {Profession::Pirate, "PIRATE"}}};
// These texts serve `toString`/`ecoSystemFromString`; `ecoSystemFromNumber` walks the same table
// only for its list of values.
constexpr CodeTexts<EcoSystem, 2> kEcoSystemTexts{{{EcoSystem::Lake, "1"}, {EcoSystem::Sea, "2"}}};
constexpr CodeTexts<Side, 2> kSideTexts{{{Side::Fisherman, "F"}, {Side::Pirate, "P"}}};
constexpr CodeTexts<FightOutcome, 2> kFightOutcomeTexts{
    {{FightOutcome::Winner, "WINNER"}, {FightOutcome::Looser, "LOOSER"}}};
constexpr CodeTexts<OrderType, 3> kOrderTypeTexts{
    {{OrderType::TokenSell, "TOKEN-SELL"}, {OrderType::TokenBuy, "TOKEN-BUY"}, {OrderType::Faucet, "FAUCET"}}};
constexpr CodeTexts<Offer, 4> kOfferTexts{
    {{Offer::None, ""}, {Offer::Gold, "GOLD"}, {Offer::Silver, "SILVER"}, {Offer::Stock, "STOCK"}}};
constexpr CodeTexts<MarketEvent, 7> kMarketEventTexts{{{MarketEvent::ListingClose, "LISTING-CLOSE"},
                                                       {MarketEvent::ListingCancel, "LISTING-CANCEL"},
                                                       {MarketEvent::BiddingClose, "BIDDING-CLOSE"},
                                                       {MarketEvent::BiddingCancel, "BIDDING-CANCEL"},
                                                       {MarketEvent::BoughtListing, "BOUGHT-LISTING"},
                                                       {MarketEvent::BoughtBid, "BOUGHT-BID"},
                                                       {MarketEvent::Stock, "STOCK"}}};
constexpr CodeTexts<PendingKind, 6> kPendingKindTexts{{{PendingKind::Sell, "SELL"},
                                                       {PendingKind::Buy, "BUY"},
                                                       {PendingKind::CancelSell, "CANCEL_SELL"},
                                                       {PendingKind::CancelBuy, "CANCEL_BUY"},
                                                       {PendingKind::AcceptSell, "ACCEPT_SELL"},
                                                       {PendingKind::AcceptBuy, "ACCEPT_BUY"}}};
constexpr CodeTexts<Ore, 4> kOreTexts{{{Ore::Fe, "fe"}, {Ore::Al, "al"}, {Ore::Cu, "cu"}, {Ore::Ti, "ti"}}};

// Linear scan over at most seven entries; a value absent from the table yields a
// default-constructed `string_view`.
template <typename Code, std::size_t N>
std::string_view textIn(const CodeTexts<Code, N>& texts, Code value) {
  for (const auto& [code, text] : texts) {
    if (code == value) return text;
  }
  return {};
}

// The comparison is exact and case-sensitive, so "pirate" gives nullopt for Profession while
// "PIRATE" gives Profession::Pirate.
template <typename Code, std::size_t N>
std::optional<Code> codeIn(const CodeTexts<Code, N>& texts, std::string_view text) {
  for (const auto& [code, known] : texts) {
    if (known == text) return code;
  }
  return std::nullopt;
}

// Reads a saved code; a text the game does not know fails the load.
template <typename Code>
Code savedCode(const nlohmann::json& in, std::optional<Code> (*fromString)(std::string_view), const char* family) {
  // `get<std::string>` throws the library's type error when the JSON value is not a string, before
  // any lookup, so a number stored where a text belongs also fails the load.
  const std::string text = in.get<std::string>();
  const std::optional<Code> code = fromString(text);
  // Example: a profession saved as "SHARK" throws with the message `unknown profession code
  // "SHARK"`.
  if (!code) throw std::invalid_argument(std::string("unknown ") + family + " code \"" + text + "\"");
  return *code;
}

template <typename Code>
Code savedNumber(const nlohmann::json& in, std::optional<Code> (*fromNumber)(std::int64_t), const char* family) {
  // Example: an ecosystem saved as 3 finds no match in `ecoSystemFromNumber` and throws "unknown
  // ecosystem number 3"; a JSON string here throws the library's type error instead.
  const std::int64_t number = in.get<std::int64_t>();
  const std::optional<Code> code = fromNumber(number);
  if (!code) throw std::invalid_argument(std::string("unknown ") + family + " number " + std::to_string(number));
  return *code;
}

}  // namespace

// toString and fromString of a family from its table.
#define BCR_CODE_TEXTS(Code, family, texts)                              \
  std::string_view toString(Code value) { return textIn(texts, value); } \
  std::optional<Code> family##FromString(std::string_view text) { return codeIn(texts, text); }

// For example, `BCR_CODE_TEXTS(Side, side, kSideTexts)` defines `toString(Side)` and
// `sideFromString`, matching the declarations in codes.h.
BCR_CODE_TEXTS(Profession, profession, kProfessionTexts)
BCR_CODE_TEXTS(EcoSystem, ecoSystem, kEcoSystemTexts)
BCR_CODE_TEXTS(Side, side, kSideTexts)
BCR_CODE_TEXTS(FightOutcome, fightOutcome, kFightOutcomeTexts)
BCR_CODE_TEXTS(OrderType, orderType, kOrderTypeTexts)
BCR_CODE_TEXTS(Offer, offer, kOfferTexts)
BCR_CODE_TEXTS(MarketEvent, marketEvent, kMarketEventTexts)
BCR_CODE_TEXTS(PendingKind, pendingKind, kPendingKindTexts)
BCR_CODE_TEXTS(Ore, ore, kOreTexts)

#undef BCR_CODE_TEXTS

std::optional<EcoSystem> ecoSystemFromNumber(std::int64_t number) {
  // The match uses the enumeration's number rather than the text: 1 gives Lake, 2 gives Sea, and
  // any other number gives nullopt.
  for (const auto& [code, text] : kEcoSystemTexts) {
    if (toNumber(code) == number) return code;
  }
  return std::nullopt;
}

std::optional<AmmoType> ammoTypeFromNumber(std::int64_t number) {
  // AmmoType has no text table, so its values are listed here by hand. A value added to the
  // enumeration can only be read back once it is added to this list.
  for (AmmoType code : {AmmoType::AntiInfantry, AmmoType::ArmorPiercing}) {
    if (toNumber(code) == number) return code;
  }
  return std::nullopt;
}

#define BCR_CODE_JSON(Code, family, label) \
  void from_json(const nlohmann::json& in, Code& value) { value = savedCode<Code>(in, &family##FromString, label); }

// Ore gets no `from_json` here; EcoSystem and AmmoType get theirs below, read from numbers.
BCR_CODE_JSON(Profession, profession, "profession")
BCR_CODE_JSON(Side, side, "fight side")
BCR_CODE_JSON(FightOutcome, fightOutcome, "fight outcome")
BCR_CODE_JSON(OrderType, orderType, "order type")
BCR_CODE_JSON(Offer, offer, "offer")
BCR_CODE_JSON(MarketEvent, marketEvent, "market event")
BCR_CODE_JSON(PendingKind, pendingKind, "pending market action")

#undef BCR_CODE_JSON

void from_json(const nlohmann::json& in, EcoSystem& value) {
  // Even though EcoSystem has texts, the save holds its number, matching the `to_json` declared in
  // codes.h.
  value = savedNumber<EcoSystem>(in, &ecoSystemFromNumber, "ecosystem");
}

void from_json(const nlohmann::json& in, AmmoType& value) {
  value = savedNumber<AmmoType>(in, &ammoTypeFromNumber, "ammunition");
}

}  // namespace bcr
