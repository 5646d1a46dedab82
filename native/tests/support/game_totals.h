#pragma once

// Everything the game holds, read from the test control's state dump, for
// the conservation checks of every domain that moves coins or items: the
// markets' totals (market_totals.h) widened by what left the game (coins and
// tokens sent to outside addresses), the parts fitted to boats, the boats
// themselves, the ores and the custom tokens.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>

#include "market_totals.h"

namespace game_totals {

struct Totals {
  std::int64_t coins = 0;  // balance, purse, fees, escrow, on their way, and sent away
  std::int64_t stocks = 0;
  std::map<std::string, std::int64_t> units;   // items by code, in stores, on the market and fitted
  std::map<std::string, std::int64_t> tokens;  // custom tokens by ticker, held and sent away
  std::map<std::string, std::int64_t> ores;
  std::int64_t boats = 0;
};

// Counts the parts fitted to a boat among `units`.
inline void addFittedParts(std::map<std::string, std::int64_t>& units, const nlohmann::json& boat) {
  if (!boat.at("engine").at("code").get<std::string>().empty()) ++units[boat.at("engine").at("code")];
  for (const char* slots : {"weapons", "hullPlates", "expansionPlates"}) {
    for (const auto& part : boat.at(slots)) ++units[part.at("code")];
  }
}

inline Totals of(const nlohmann::json& state) {
  const market_totals::Totals market = market_totals::of(state);
  Totals t;
  t.coins = market.coins + state.at("wallet").at("sentAway").get<std::int64_t>();
  t.stocks = market.stocks;
  t.units = market.units;
  for (const auto& boat : state.at("vehicles")) addFittedParts(t.units, boat);
  std::erase_if(t.units, [](const auto& entry) { return entry.second == 0; });
  for (const auto& token : state.at("tokens")) {
    if (token.at("ticker") != "STOCK") t.tokens[token.at("ticker")] += token.at("balance").get<std::int64_t>();
  }
  for (const auto& sent : state.at("wallet").value("tokensSentAway", nlohmann::json::array())) {
    const std::int64_t units = sent.at("balance");
    if (sent.at("ticker") == "STOCK") {
      t.stocks += units;
    } else {
      t.tokens[sent.at("ticker")] += units;
    }
  }
  for (const auto& [ore, amount] : state.at("ores").items()) t.ores[ore] = amount;
  t.boats = static_cast<std::int64_t>(state.at("vehicles").size());
  return t;
}

// Expects the same totals, naming what differs and `where`.
inline void expectSame(const Totals& actual, const Totals& expected, const std::string& where) {
  EXPECT_EQ(actual.coins, expected.coins) << where;
  EXPECT_EQ(actual.stocks, expected.stocks) << where;
  EXPECT_EQ(actual.units, expected.units) << where;
  EXPECT_EQ(actual.tokens, expected.tokens) << where;
  EXPECT_EQ(actual.ores, expected.ores) << where;
  EXPECT_EQ(actual.boats, expected.boats) << where;
}

}  // namespace game_totals
