// Coins and items are moved, never made or lost, by every domain that moves
// them: a long seeded mix of each domain's calls (refused ones among them)
// leaves everything the game holds as it was, except for what the rules
// themselves bring in or take out (a purchase delivered, a catch kept, a
// meld's ingredients and product, a token issued, ammunition loaded), which
// the test books from the answers as it goes.
#include <algorithm>
#include <random>
#include <vector>

#include "support/game_totals.h"
#include "support/stand_in_test.h"

namespace {

using nlohmann::json;

// A valid test-network address that is not the player's (a key hash of 0x11 bytes).
constexpr const char* kForeign = "bchtest:qqg3zyg3zyg3zyg3zyg3zyg3zyg3zyg3zyarjfagm9";

class Conservation : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    freezeClock(26);
    login();
    control({{"cmd", "market"}, {"traders", false}, {"offers", false}});
    control({{"cmd", "encounters"}, {"chance", 0}});
  }

  // A scenario's world without its facilities: mines and factories bring
  // ore and goods in as the clock moves, which is no domain's under test.
  void scenario(const char* name) {
    ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", name}}).value("ok", false)) << name;
    set("/cities", json::array());
  }
  void set(const std::string& pointer, const json& value) {
    ASSERT_TRUE(control({{"cmd", "set"}, {"pointer", pointer}, {"value", value}}).value("ok", false)) << pointer;
  }
  // What the game holds now becomes what it must go on holding.
  void rebase() { m_expected = game_totals::of(state()); }
  // After each call: everything as booked.
  void check(const std::string& where) { game_totals::expectSame(game_totals::of(state()), m_expected, where); }

  std::size_t pick(std::size_t n) { return static_cast<std::size_t>(m_rng() % n); }
  template <typename T, std::size_t N>
  const T& any(const T (&list)[N]) {
    return list[pick(N)];
  }
  void advance(std::int64_t seconds) { control({{"cmd", "clock"}, {"advance", seconds}}); }
  static std::string refusalOf(const std::string& envelopeText) {
    return json::parse(envelopeText).at("errorDescription");
  }

  game_totals::Totals m_expected;
  std::mt19937_64 m_rng{2026};
};

// Free and paid repairs, their prices and refusals, with the clock moving:
// a paid repair's coins go to the yard, none is lost.
TEST_F(Conservation, RepairsMoveCoinsToTheYardOnly) {
  scenario("sea-branches");
  set("/profession", "PIRATE");  // a fisherman's boats bring fish home from their journeys
  set("/balanceSat", 400'000);
  rebase();
  int paid = 0;
  for (int step = 0; step < 400; ++step) {
    const json boats = state().at("vehicles");
    const std::size_t index = pick(boats.size());
    const std::string code = boats.at(index).at("code");
    switch (pick(6)) {
      case 0:
        set("/vehicles/" + std::to_string(index) + "/health", static_cast<std::int64_t>(pick(100)));
        break;
      case 1:
        call("M73", code);
        break;
      case 2:
      case 3:
        paid += call("M75", code) == "OK" ? 1 : 0;
        break;
      case 4:
        call("M74", code);
        break;
      default:
        advance(static_cast<std::int64_t>(pick(120)));
        break;
    }
    check("repairs, step " + std::to_string(step));
  }
  EXPECT_GT(paid, 3) << "paid repairs were made";
  EXPECT_EQ(state().at("balanceSat").get<std::int64_t>() < 400'000, true);
}

// The cart, checkout (a vessel among the lines) and buying with ore: what is
// paid goes to the fees and the purse, and exactly the lines paid arrive.
TEST_F(Conservation, TheShopDeliversExactlyWhatIsPaidFor) {
  scenario("at-sea");
  set("/balanceSat", 120'000'000);
  set("/inventories/1/capacity", 400);
  set("/ores", json{{"fe", 200}, {"al", 100}, {"cu", 40}, {"ti", 90}});
  rebase();
  const char* coinCodes[] = {"boat", "motor-boat", "vessel", "cannon-mk1", "bait", "box-small", "kraken", "rope"};
  const char* oreCodes[] = {"hull-plate-mk1", "engine-mk1", "rope", "cannon-mk2", "boat", "kraken"};
  json oreOffers = json::object();
  for (const json& offer : json::parse(call("M21")).value("OreItems", json::array()))
    oreOffers[offer.at("Code").get<std::string>()] = offer;
  int checkouts = 0;
  int orePurchases = 0;
  for (int step = 0; step < 500; ++step) {
    switch (pick(5)) {
      case 0:
      case 1:
        call("M24", any(coinCodes), pick(5) == 0 ? "2" : "1");
        break;
      case 2:
        call("M25", any(coinCodes));
        break;
      case 3: {
        const json cart = json::parse(json::parse(call("M23")).at("Content").get<std::string>());
        if (refusalOf(call("M26")) != "") break;
        ++checkouts;
        for (const json& line : cart.value("Items", json::array())) {
          if (line.at("code") != "vessel") {
            ++m_expected.units[line.at("code")];
            continue;
          }
          ++m_expected.boats;  // a new boat, with the engine it sails with
          game_totals::addFittedParts(m_expected.units, state().at("vehicles").back());
        }
        break;
      }
      default: {
        const std::string code = any(oreCodes);
        if (call("M22", code) != "OK") break;
        ++orePurchases;
        ++m_expected.units[code];
        m_expected.ores[oreOffers.at(code).at("PriceTicker")] -= oreOffers.at(code).at("Price").get<std::int64_t>();
        break;
      }
    }
    check("shop, step " + std::to_string(step));
  }
  EXPECT_GT(checkouts, 5);
  EXPECT_GT(orePurchases, 3);
}

// Fishing trips, drawn and scripted, with releases: what is kept is exactly
// what the trip landed less what was released, and no coin moves.
TEST_F(Conservation, FishingKeepsExactlyTheCatchNotReleased) {
  set("/inventories/0/capacity", 100'000);
  rebase();
  struct Entry {
    std::string code;
    std::int64_t quantity;
    bool obtainable;
  };
  std::map<std::int64_t, Entry> open;
  const json scripted = json::array({{{"code", "pike"}, {"quantity", 5}}, {{"code", "golden-carp"}, {"quantity", 1}}});
  int kept = 0;
  for (int step = 0; step < 400; ++step) {
    switch (pick(4)) {
      case 0: {
        advance(61);
        if (pick(3) == 0) control({{"cmd", "catch"}, {"answer", scripted}});
        const json caught = json::parse(call("M27"));
        if (!caught.is_array()) break;
        if (caught.size() == 1 && caught[0].at("isObtainable") == false) break;  // a find: no trip opens
        open.clear();
        for (const json& e : caught)
          open[e.at("eventId")] = {e.at("eventCode"), e.at("quantity"), e.at("isObtainable")};
        break;
      }
      case 1:
      case 2: {
        if (open.empty()) {
          call("M39", "1", "1");
          break;
        }
        auto entry = open.begin();
        std::advance(entry, static_cast<std::ptrdiff_t>(pick(open.size())));
        const std::int64_t units = 1 + static_cast<std::int64_t>(pick(3));
        if (refusalOf(call("M39", std::to_string(entry->first), std::to_string(units))) != "") break;
        entry->second.quantity -= units;
        if (entry->second.quantity == 0) open.erase(entry);
        break;
      }
      default:
        if (call("M42") != "OK") break;
        for (const auto& [id, e] : open) {
          if (e.obtainable) m_expected.units[e.code] += e.quantity;
        }
        kept += open.empty() ? 0 : 1;
        open.clear();
        break;
    }
    std::erase_if(m_expected.units, [](const auto& u) { return u.second == 0; });
    check("fishing, step " + std::to_string(step));
  }
  EXPECT_GT(kept, 10);
}

// Melds of every recipe, refused and made, over several days: each made
// meld takes exactly its ingredients and gives exactly one product.
TEST_F(Conservation, AMeldTurnsItsIngredientsIntoItsProduct) {
  set("/inventories/0/capacity", 100'000);
  set("/inventories/0/items", json::array({{{"id", 900}, {"code", "salmon"}, {"quantity", 80}},
                                           {{"id", 901}, {"code", "trout"}, {"quantity", 40}},
                                           {{"id", 902}, {"code", "rope"}, {"quantity", 60}},
                                           {{"id", 903}, {"code", "scrap-metal"}, {"quantity", 60}},
                                           {{"id", 904}, {"code", "old-anchor"}, {"quantity", 10}},
                                           {{"id", 905}, {"code", "cannon-mk1"}, {"quantity", 6}},
                                           {{"id", 906}, {"code", "boat"}, {"quantity", 2}}}));
  set("/nextItemId", 1000);
  rebase();
  std::map<std::string, json> recipes;
  for (const json& meld : json::parse(call("M89"))) {
    const std::string code = meld.at("asset").at("code");
    const json prepared = json::parse(call("M37", code));
    ASSERT_EQ(prepared.at("errorDescription"), "") << code;
    recipes[code] = json::parse(prepared.at("Content").get<std::string>()).at("InventoryItems");
  }
  ASSERT_EQ(recipes.size(), 5u);
  std::vector<std::string> products;
  for (const auto& [code, items] : recipes) products.push_back(code);
  products.push_back("kraken");
  int made = 0;
  for (int step = 0; step < 300; ++step) {
    const std::string code = products[pick(products.size())];
    switch (pick(4)) {
      case 0:
        call("M37", code);
        break;
      case 1:
        if (pick(3) == 0) advance(86'400);
        break;
      default:
        if (refusalOf(call("M38", code, pick(6) == 0 ? "2" : "1")) != "") break;
        ++made;
        for (const json& ingredient : recipes.at(code)) {
          m_expected.units[ingredient.at("AssetCode")] -= ingredient.at("RqQuantity").get<std::int64_t>();
        }
        ++m_expected.units[code];
        std::erase_if(m_expected.units, [](const auto& u) { return u.second == 0; });
        break;
    }
    check("melds, step " + std::to_string(step));
  }
  EXPECT_GT(made, 10);
}

// Goods moved between boats and the cities where they lie, parts fitted and
// taken off: nothing appears or vanishes, but for the ammunition loaded.
TEST_F(Conservation, TransfersAndFittingsOnlyMoveGoods) {
  scenario("at-sea");
  set("/inventories/1/items", json::array({{{"id", 900}, {"code", "salmon"}, {"quantity", 20}},
                                           {{"id", 901}, {"code", "rope"}, {"quantity", 30}},
                                           {{"id", 902}, {"code", "cannon-mk2"}, {"quantity", 2}},
                                           {{"id", 903}, {"code", "hull-plate-mk1"}, {"quantity", 3}},
                                           {{"id", 904}, {"code", "anti-infantry-ammo"}, {"quantity", 8}}}));
  set("/nextItemId", 1000);
  rebase();
  const std::pair<const char*, const char*> ways[] = {{"AL", "V1"}, {"V1", "AL"}, {"V1", "CU"}, {"SAT-LAKE", "V1"}};
  const char* goods[] = {"salmon", "rope", "cannon-mk2", "hull-plate-mk1", "anti-infantry-ammo", "kraken"};
  const char* quantities[] = {"1", "2", "5", "0", "x"};
  struct Fit {
    const char* slot;
    const char* index;
    const char* code;
  };
  const Fit fits[] = {{"weapon", "2", "cannon-mk2"},   {"hull", "2", "hull-plate-mk1"},
                      {"hull", "1", "hull-plate-mk1"}, {"ammo", "2", "anti-infantry-ammo"},
                      {"weapon", "1", "cannon-mk2"},   {"weapon", "9", "rope"}};
  int moved = 0;
  for (int step = 0; step < 400; ++step) {
    const Fit& fit = any(fits);
    switch (pick(4)) {
      case 0:
      case 1: {
        const auto& [from, to] = any(ways);
        moved += lib().call("M41", from, to, any(goods), any(quantities)) == "OK" ? 1 : 0;
        break;
      }
      case 2:
        if (lib().call("M71", "V1", fit.slot, fit.index, fit.code) != "OK") break;
        if (std::string(fit.slot) == "ammo") --m_expected.units[fit.code];  // loaded, it is used up
        break;
      default:
        lib().call("M72", "V1", fit.slot, fit.index, fit.code);
        break;
    }
    std::erase_if(m_expected.units, [](const auto& u) { return u.second == 0; });
    check("transfers, step " + std::to_string(step));
  }
  EXPECT_GT(moved, 20);
}

// Coins, custom tokens and stocks sent to the player's own address and to
// others, tokens issued: what leaves the game is counted as it leaves.
TEST_F(Conservation, TheWalletCountsWhatLeavesTheGame) {
  set("/balanceSat", 3'000'000'000);
  set("/tokens", json::array({{{"tokenId", std::string(64, '5')},
                               {"name", "Stocks"},
                               {"ticker", "STOCK"},
                               {"imageUrl", "tokens/stock.png"},
                               {"balance", 60},
                               {"decimals", 0}}}));
  rebase();
  const std::string own = call("M8");
  const char* amounts[] = {"546", "545", "0", "1000", "x", "99999999999999999999999", "123456"};
  int issued = 0;
  int sent = 0;
  for (int step = 0; step < 400; ++step) {
    const std::string to = pick(3) == 0 ? own : std::string(kForeign);
    switch (pick(4)) {
      case 0:
        call("M6", to, any(amounts));
        break;
      case 1: {
        const std::string ticker = "TKN" + std::to_string(issued);
        const std::int64_t supply = 3 + static_cast<std::int64_t>(pick(40));
        const std::string answer = call("M93", ticker, "Harbour gulls", "", std::to_string(supply),
                                        "Feathers of the harbour gulls.", "7000000");
        if (answer.front() != '{' || call("M93c") != "OK") break;
        m_expected.tokens[ticker] += supply;
        ++issued;
        break;
      }
      default: {
        const json held = json::parse(call("M10"));
        if (!held.is_array()) break;
        const json& token = held[pick(held.size())];
        const std::string units = std::to_string(pick(6));
        sent += refusalOf(call("M7", to, token.at("tokenId"), units)) == "" ? 1 : 0;
        break;
      }
    }
    check("wallet, step " + std::to_string(step));
  }
  EXPECT_GT(issued, 5);
  EXPECT_GT(sent, 20);
  const json away = state().at("wallet").at("tokensSentAway");
  EXPECT_TRUE(std::any_of(away.begin(), away.end(), [](const json& t) { return t.at("ticker") == "STOCK"; }))
      << "stocks left the game too";
}

}  // namespace
