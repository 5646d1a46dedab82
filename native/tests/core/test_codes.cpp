#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/model/codes.h"
#include "core/model/game_state.h"

namespace {

using nlohmann::json;
using namespace bcr;

// One code with the text it is saved and answered as. The texts are those of
// saved games: a change here is a change of the save file.
struct CodeCase {
  const char* family;
  std::string text;
  std::function<std::string()> written;      // toString, and the JSON written
  std::function<bool()> readBack;            // fromString gives the same value
  std::function<json()> savedForm;           // the value written as JSON
  std::function<bool(const json&)> loadsAs;  // the JSON read back gives the value
};

void PrintTo(const CodeCase& c, std::ostream* out) { *out << c.family << " " << c.text; }

template <typename Code>
CodeCase textCase(const char* family, Code value, std::string text,
                  std::optional<Code> (*fromString)(std::string_view)) {
  return {family,
          text,
          [value] { return std::string(toString(value)); },
          [value, text, fromString] { return fromString(text) == value; },
          [value] { return json(value); },
          [value](const json& saved) { return saved.get<Code>() == value; }};
}

std::vector<CodeCase> codeCases() {
  std::vector<CodeCase> cases = {
      textCase("profession", Profession::Fisherman, "FISHERMAN", &professionFromString),
      textCase("profession", Profession::Pirate, "PIRATE", &professionFromString),
      textCase("side", Side::Fisherman, "F", &sideFromString),
      textCase("side", Side::Pirate, "P", &sideFromString),
      textCase("fight outcome", FightOutcome::Winner, "WINNER", &fightOutcomeFromString),
      textCase("fight outcome", FightOutcome::Looser, "LOOSER", &fightOutcomeFromString),
      textCase("order type", OrderType::TokenSell, "TOKEN-SELL", &orderTypeFromString),
      textCase("order type", OrderType::TokenBuy, "TOKEN-BUY", &orderTypeFromString),
      textCase("order type", OrderType::Faucet, "FAUCET", &orderTypeFromString),
      textCase("offer", Offer::None, "", &offerFromString),
      textCase("offer", Offer::Gold, "GOLD", &offerFromString),
      textCase("offer", Offer::Silver, "SILVER", &offerFromString),
      textCase("offer", Offer::Stock, "STOCK", &offerFromString),
      textCase("market event", MarketEvent::ListingClose, "LISTING-CLOSE", &marketEventFromString),
      textCase("market event", MarketEvent::ListingCancel, "LISTING-CANCEL", &marketEventFromString),
      textCase("market event", MarketEvent::BiddingClose, "BIDDING-CLOSE", &marketEventFromString),
      textCase("market event", MarketEvent::BiddingCancel, "BIDDING-CANCEL", &marketEventFromString),
      textCase("market event", MarketEvent::BoughtListing, "BOUGHT-LISTING", &marketEventFromString),
      textCase("market event", MarketEvent::BoughtBid, "BOUGHT-BID", &marketEventFromString),
      textCase("market event", MarketEvent::Stock, "STOCK", &marketEventFromString),
      textCase("pending kind", PendingKind::Sell, "SELL", &pendingKindFromString),
      textCase("pending kind", PendingKind::Buy, "BUY", &pendingKindFromString),
      textCase("pending kind", PendingKind::CancelSell, "CANCEL_SELL", &pendingKindFromString),
      textCase("pending kind", PendingKind::CancelBuy, "CANCEL_BUY", &pendingKindFromString),
      textCase("pending kind", PendingKind::AcceptSell, "ACCEPT_SELL", &pendingKindFromString),
      textCase("pending kind", PendingKind::AcceptBuy, "ACCEPT_BUY", &pendingKindFromString),
  };
  // Codes saved as numbers: the ecosystem (whose switch is called with the
  // digit) and the ammunition.
  for (EcoSystem eco : {EcoSystem::Lake, EcoSystem::Sea}) {
    const std::string digit = std::to_string(toNumber(eco));
    cases.push_back(
        {"ecosystem", digit, [eco] { return std::string(toString(eco)); },
         [eco, digit] { return ecoSystemFromString(digit) == eco && ecoSystemFromNumber(toNumber(eco)) == eco; },
         [eco] { return json(eco); }, [eco](const json& saved) { return saved.get<EcoSystem>() == eco; }});
  }
  for (AmmoType ammo : {AmmoType::AntiInfantry, AmmoType::ArmorPiercing}) {
    const std::string digit = std::to_string(toNumber(ammo));
    cases.push_back({"ammunition", digit, [ammo] { return std::to_string(toNumber(ammo)); },
                     [ammo] { return ammoTypeFromNumber(toNumber(ammo)) == ammo; }, [ammo] { return json(ammo); },
                     [ammo](const json& saved) { return saved.get<AmmoType>() == ammo; }});
  }
  return cases;
}

class CodeTexts : public ::testing::TestWithParam<CodeCase> {};

// Each code goes out as its saved text and comes back as itself, through the
// text and through the save file's JSON.
TEST_P(CodeTexts, RoundTripThroughTextAndJson) {
  const CodeCase& c = GetParam();
  EXPECT_EQ(c.written(), c.text);
  EXPECT_TRUE(c.readBack());
  const json saved = c.savedForm();
  if (saved.is_string()) {
    EXPECT_EQ(saved.get<std::string>(), c.text);
  } else {
    EXPECT_EQ(std::to_string(saved.get<std::int64_t>()), c.text);
  }
  EXPECT_TRUE(c.loadsAs(json::parse(saved.dump())));
}

INSTANTIATE_TEST_SUITE_P(EveryCode, CodeTexts, ::testing::ValuesIn(codeCases()));

// Texts the game never writes are no code: other letter case, a misspelling,
// a text of another family, blanks.
TEST(UnknownCodes, TextsTheGameNeverWritesAreNoCode) {
  for (const char* text : {"pirate", "PIRATES", " PIRATE", "F"}) EXPECT_FALSE(professionFromString(text)) << text;
  for (const char* text : {"gold", "GOLD ", "TOKEN-SELL"}) EXPECT_FALSE(offerFromString(text)) << text;
  for (const char* text : {"", "0", "3", "01", "sea"}) EXPECT_FALSE(ecoSystemFromString(text)) << text;
  for (std::int64_t number : {0, 3, -1}) EXPECT_FALSE(ecoSystemFromNumber(number)) << number;
  for (std::int64_t number : {-1, 2}) EXPECT_FALSE(ammoTypeFromNumber(number)) << number;
  for (const char* text : {"", "SELL_CANCEL", "ACCEPT", "accept_buy", "LISTING-CLOSE"}) {
    EXPECT_FALSE(pendingKindFromString(text)) << text;
  }
}

// A pending market action of a kind the game does not know is refused with
// a message naming it, never taken for an accept or any other action.
TEST(UnknownCodes, PendingKindIsRefused) {
  for (const char* text : {"ACCEPT_SEL", "ACCEPT", "", "accept_buy"}) {
    try {
      (void)json(text).get<PendingKind>();
      ADD_FAILURE() << "read as a pending kind: " << text;
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(std::string("\"") + text + "\""), std::string::npos) << error.what();
    }
  }
}

// A saved game naming a code the game does not know fails to load rather
// than load as something else; one naming known codes loads them.
TEST(UnknownCodes, SavedGameFailsToLoad) {
  const json known = {{"profession", "PIRATE"}, {"ecoSystem", 2}};
  const GameState loaded = known.get<GameState>();
  EXPECT_EQ(loaded.profession, Profession::Pirate);
  EXPECT_EQ(loaded.ecoSystem, EcoSystem::Sea);
  for (const json& broken : {json{{"profession", "SAILOR"}}, json{{"ecoSystem", 3}},
                             json{{"orders", json::array({{{"type", "TOKEN-SWAP"}}})}}}) {
    EXPECT_THROW((void)broken.get<GameState>(), std::exception) << broken.dump();
  }
}

}  // namespace
