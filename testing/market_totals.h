#pragma once

// What the markets hold altogether, read from the test control's state dump,
// for the conservation checks of the tests and the benchmarks: every coin,
// every unit of each asset and every stock, wherever it is (the player's
// balance and stores, the traders' purse and goods, the fees, the open
// orders' escrow, the settlements on their way).

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace market_totals {

struct Totals {
  std::int64_t coins = 0;
  std::int64_t fees = 0;  // part of `coins`: what the network fees took
  std::int64_t stocks = 0;
  std::map<std::string, std::int64_t> units;
  bool operator==(const Totals&) const = default;
};

inline Totals of(const nlohmann::json& state) {
  Totals t;
  const nlohmann::json& book = state.at("market");
  t.fees = book.at("fees");
  t.coins = state.at("balanceSat").get<std::int64_t>() + book.at("purse").get<std::int64_t>() + t.fees;
  t.stocks = book.at("stockReserve");
  for (const auto& store : state.at("inventories")) {
    for (const auto& item : store.at("items")) t.units[item.at("code")] += item.at("quantity").get<std::int64_t>();
  }
  for (const auto& goods : book.at("goods")) t.units[goods.at(0)] += goods.at(1).get<std::int64_t>();
  for (const auto& o : state.at("orders")) {
    const std::string offer = o.at("offer");
    if (offer == "STOCK") {
      t.stocks += o.at("quantity").get<std::int64_t>();
    } else if (!offer.empty()) {
      t.stocks += o.at("stockQuantity").get<std::int64_t>();
    } else if (o.at("type") == "TOKEN-SELL") {
      t.units[o.at("assetCode")] += o.at("quantity").get<std::int64_t>();
    } else {
      t.coins += o.at("price").get<std::int64_t>();
    }
  }
  for (const auto& s : book.at("settlements")) {
    t.coins += s.at("coins").get<std::int64_t>();
    t.stocks += s.at("stocks").get<std::int64_t>();
    if (s.at("units").get<std::int64_t>() > 0) t.units[s.at("assetCode")] += s.at("units").get<std::int64_t>();
  }
  for (const auto& token : state.at("tokens")) {
    if (token.at("ticker") == "STOCK") t.stocks += token.at("balance").get<std::int64_t>();
  }
  std::erase_if(t.units, [](const auto& entry) { return entry.second == 0; });
  return t;
}

}  // namespace market_totals
