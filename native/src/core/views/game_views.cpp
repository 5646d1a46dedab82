/*
 * Answers the player's views and a few small state changes for the exports, each run inside the
 * core's lock on the session's state. Reads go through the local withState, which hands the state
 * to the reader. Changes copy the state, edit the copy and pass it to commitState, so the session
 * keeps its old state until that commit. The option views here answer fixed all-false flags.
 * Lookups by code either refuse or answer "null" or "" when nothing matches.
 */
#include "core/views/game_views.h"

#include <algorithm>

#include "core/core.h"
#include "core/errors.h"
#include "core/model/catalogue.h"
#include "core/records/fight_records.h"
#include "core/records/inventory_records.h"
#include "core/records/progress_records.h"
#include "core/records/market_records.h"
#include "core/records/shop_records.h"
#include "core/records/wallet_records.h"
#include "core/records/world_records.h"

namespace bcr::views {

namespace {

// Runs `read(GameState&)` for the session under the lock.
template <typename Read>
auto withState(Read&& read) {
  // Whatever the reader returns comes back out through locked, so the reader's result type is the
  // view's result type.
  return Core::instance().locked([&](Context& c) { return read(c.requireSession().state); });
}

// An empty location stands for the home city; findLocation gives null when no store exists there,
// and the callers turn that into "null".
const InventoryLocation* resolve(const GameState& state, const std::string& location) {
  return state.findLocation(location.empty() ? state.home : location);
}

// Checks the code against the catalogue only, not against what the player has built in that city.
void requireCity(const std::string& city) {
  if (!catalogue::findCity(city)) throw Refusal("Unknown city.");
}

}  // namespace

// Takes the lock only to run requireSession, which refuses when no session is open.
void requireLogin() {
  Core::instance().locked([](Context& c) { c.requireSession(); });
}

// The login check runs first, so a caller without a session gets the login refusal rather than
// "not available yet".
void notAvailableYet() {
  requireLogin();
  throw Refusal(kNotAvailableYet);
}

// Calls locked directly instead of withState because the world record also needs the simulation
// time from the context.
std::string world() {
  return Core::instance().locked([](Context& c) { return records::world(c.requireSession().state, c.now()).dump(); });
}

std::string homeCity() {
  return withState([](const GameState& s) { return s.home; });
}

// Answers true at most once per dirty mark: the flag is cleared by committing a copy, and a clean
// state commits nothing, so later calls answer false until something marks the world dirty again.
bool takeWorldDirty() {
  return Core::instance().locked([](Context& c) {
    if (!c.requireSession().state.worldDirty) return false;
    GameState next = c.requireSession().state;
    next.worldDirty = false;
    c.commitState(std::move(next));
    return true;
  });
}

// Only "1" and "2" are accepted; any other text maps to 0 and is refused. For example, "2" with
// the home at kLakeHome is lowered to 1.
void setEcoSystem(const std::string& value) {
  Core::instance().locked([&](Context& c) {
    const GameState& state = c.requireSession().state;
    int wanted = value == "1" ? 1 : value == "2" ? 2 : 0;
    if (wanted == 0) throw Refusal("Unknown ecosystem.");
    // The sea opens only once the player has a home city there.
    if (wanted == 2 && state.home == kLakeHome) wanted = 1;
    // No commit when nothing would change, e.g. asking for 2 at the lake home while the ecosystem
    // is already 1.
    if (state.ecoSystem == wanted) return;
    GameState next = state;
    next.ecoSystem = wanted;
    c.commitState(std::move(next));
  });
}

std::string inventory(const std::string& location) {
  return withState([&](const GameState& s) {
    const InventoryLocation* found = resolve(s, location);
    return found ? records::inventory(*found).dump() : std::string("null");
  });
}

std::string capacity(const std::string& location) {
  return withState([&](const GameState& s) {
    const InventoryLocation* found = resolve(s, location);
    return found ? records::capacity(*found).dump() : std::string("null");
  });
}

// Both arguments are ignored, but the lock and session check still run, so a caller without a
// session is refused before the fixed flags are answered.
std::string itemOptions(const std::string&, const std::string&) {
  return withState([](const GameState&) {
    return Json{{"isDroppable", false},   {"isListable", false},       {"isBidable", false},
                {"IsRecycleable", false}, {"isAutoReleaseSet", false}, {"isMeldable", false},
                {"isEquipable", false},   {"melds", Json::array()},    {"isAutoReleasable", false}}
        .dump();
  });
}

// Any held quantity above zero in total counts as having the item.
bool hasItem(const std::string& code) {
  return withState([&](const GameState& s) { return s.totalHeld(code) > 0; });
}

std::string autoRelease() {
  return withState([](const GameState& s) { return records::autoRelease(s).dump(); });
}

std::string achievements() {
  return withState([](const GameState& s) { return records::achievements(s).dump(); });
}

std::string melds() {
  return withState([](const GameState& s) { return records::melds(s).dump(); });
}

// The lake home has a market although it is not a catalogue city; any other code must name a
// catalogue city or the view refuses.
std::string market(const std::string& location) {
  return withState([&](const GameState& s) {
    const std::string code = location.empty() ? s.home : location;
    if (code != kLakeHome && !catalogue::findCity(code)) throw Refusal("There is no market here.");
    return records::marketView(s, code).dump();
  });
}

std::string shop() {
  return withState([](const GameState& s) { return records::shop(s).dump(); });
}

std::string wallet() {
  return withState([](const GameState& s) { return records::walletData(s).dump(); });
}

// tokenBalances can yield no list, which is answered as the text "null" rather than an empty
// array.
std::string tokenBalance() {
  return withState([](const GameState& s) {
    const auto list = records::tokenBalances(s);
    return list ? list->dump() : std::string("null");
  });
}

std::string marketItems(const std::string& location, const std::string& asset) {
  return withState([&](const GameState& s) {
    const auto list = records::marketItems(s, location.empty() ? s.home : location, asset);
    return list ? list->dump() : std::string("null");
  });
}

// Without a record for that offer the answer is an empty text, not "null".
std::string shopOffer(const std::string& offer) {
  return withState([&](const GameState& s) {
    const auto record = records::shopOffer(s, offer);
    return record ? record->dump() : std::string();
  });
}

// Answers the last address in the session's list, or an empty text when the session holds none.
std::string receiveAddress() {
  return Core::instance().locked([](Context& c) {
    const Session& session = c.requireSession();
    return session.addresses.empty() ? std::string() : session.addresses.back();
  });
}

std::string fightLog(const std::string& key) {
  return withState([&](const GameState& s) {
    const FightRecord* fight = s.findFight(key);
    return fight ? records::fightLog(*fight).dump() : std::string();
  });
}

std::string combatSpoils(const std::string& key) {
  return withState([&](const GameState& s) {
    const FightRecord* fight = s.findFight(key);
    return fight ? records::combatSpoils(*fight).dump() : std::string("[]");
  });
}

// Works on a copy of the state and commits it only after the fight is marked finished. Marking an
// already finished fight returns without any commit, and an unknown key is refused.
void finishFight(const std::string& key) {
  Core::instance().locked([&](Context& c) {
    GameState state = c.requireSession().state;
    auto fight = std::find_if(state.fights.begin(), state.fights.end(), [&](auto& f) { return f.key == key; });
    if (fight == state.fights.end()) throw Refusal("Unknown fight.");
    if (fight->finished) return;
    fight->finished = true;
    // Keep the latest finished fights readable for their reports.
    constexpr std::size_t kKeptFinished = 50;
    // count_if yields a signed difference, hence the cast of the limit. With 50 finished fights
    // and one more just finished, the count is 51 and exactly one is erased.
    while (std::count_if(state.fights.begin(), state.fights.end(), [](auto& f) { return f.finished; }) >
           static_cast<std::ptrdiff_t>(kKeptFinished)) {
      // Erases the first finished fight in list order, which may be the one just marked;
      // unfinished fights are never removed. The iterator `fight` is not used after this loop,
      // since erasing invalidates it.
      state.fights.erase(std::find_if(state.fights.begin(), state.fights.end(), [](auto& f) { return f.finished; }));
    }
    c.commitState(std::move(state));
  });
}

// An unknown city is refused; a known one always gets the same all-false flags, whatever the
// player has there.
std::string cityOptions(const std::string& city) {
  return withState([&](const GameState&) {
    requireCity(city);
    return Json{{"canAddMine", false},
                {"canAddFactory", false},
                {"canAddResearchCentre", false},
                {"canOpenInventory", false},
                {"canOpenMarket", false}}
        .dump();
  });
}

// Refuses both an unknown city and a known city where no facility of that type has been built.
std::string facilityOptions(const std::string& city, const std::string& type) {
  return withState([&](const GameState& s) -> std::string {
    requireCity(city);
    const CityState* built = s.findCity(city);
    const bool exists = built && std::any_of(built->facilities.begin(), built->facilities.end(),
                                             [&](const FacilityState& f) { return f.type == type; });
    if (!exists) throw Refusal("There is no such facility.");
    return Json{{"canDismantle", false},  {"canUpgrade", false},   {"canAssignNewWork", false},
                {"canCancelWork", false}, {"canViewStats", false}, {"canSetAutoWork", false},
                {"isAutoWorkSet", false}}
        .dump();
  });
}

// A known city always answers an empty list; an unknown one is refused.
std::string cityWorkItems(const std::string& city) {
  return withState([&](const GameState&) {
    requireCity(city);
    return std::string("[]");
  });
}

std::string vehicle(const std::string& code) {
  return withState([&](const GameState& s) {
    const VehicleState* found = s.findVehicle(code);
    if (!found) throw Refusal("Unknown vehicle.");
    return records::vehicle(s, *found).dump();
  });
}

// Only the health figures come from the boat; every action flag is false and the route list is
// empty.
std::string vehicleOptions(const std::string& code) {
  return withState([&](const GameState& s) {
    const VehicleState* found = s.findVehicle(code);
    if (!found) throw Refusal("Unknown vehicle.");
    return Json{{"canEquip", false},
                {"canOpenInventory", false},
                {"canEmbark", false},
                {"canRepair", false},
                {"canPayForRepair", false},
                {"canViewStats", false},
                {"maxHealth", found->maxHealth},
                {"currentHealth", found->health},
                {"embarkableRoutes", Json::array()}}
        .dump();
  });
}

// An unknown vehicle is refused first; a known one is then refused as not available yet.
std::string vehicleEquipment(const std::string& code) {
  return withState([&](const GameState& s) -> std::string {
    if (!s.findVehicle(code)) throw Refusal("Unknown vehicle.");
    throw Refusal(kNotAvailableYet);
  });
}

}  // namespace bcr::views
