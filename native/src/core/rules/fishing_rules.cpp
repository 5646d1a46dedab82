// The fishing trip: its start draws a catch, the player releases what they do
// not want, and its end keeps the rest at home.
#include <algorithm>
#include <random>

#include "core/base/envelope.h"
#include "core/base/errors.h"
#include "core/base/text_rules.h"
#include "core/model/progress.h"
#include "core/model/store_rules.h"
#include "core/records/inventory_records.h"
#include "core/rules/inventory_checks.h"
#include "core/rules/inventory_rules.h"
#include "core/rules/rule_change.h"
#include "core/rules/world_checks.h"

namespace bcr::rules::inventory {

namespace {

constexpr double kFindChance = 0.02;     // a message in a bottle
constexpr double kNothingChance = 0.25;  // nothing bit
constexpr double kGoldenChance = 0.03;   // a golden carp joins the catch
constexpr std::int64_t kMostPerKind = 8;
constexpr std::int64_t kKeenAnglerFish = 50;
constexpr const char* kLakeFish[] = {"salmon", "trout", "perch", "carp"};
constexpr const char* kSeaFish[] = {"pike", "eel", "cod", "tuna"};

bool released(const GameState& state, const std::string& code) {
  return std::find(state.autoRelease.begin(), state.autoRelease.end(), code) != state.autoRelease.end();
}

// Draws what bites: nothing, a find, or one to four kinds of the waters the
// player fishes.
std::vector<CatchEntry> drawCatch(const GameState& state, std::mt19937_64& rng) {
  std::uniform_real_distribution<double> chance(0.0, 1.0);
  const double roll = chance(rng);
  if (roll < kFindChance) return {{0, "bottle", 1, false, catalogue::findCatchEvent("bottle")->xpValue}};
  if (roll < kFindChance + kNothingChance) return {};
  std::vector<std::string> kinds;
  for (const char* code : state.ecoSystem == EcoSystem::Sea ? kSeaFish : kLakeFish) kinds.emplace_back(code);
  std::shuffle(kinds.begin(), kinds.end(), rng);
  kinds.resize(std::uniform_int_distribution<std::size_t>(1, 4)(rng));
  if (chance(rng) < kGoldenChance) kinds.back() = "golden-carp";
  std::vector<CatchEntry> entries;
  for (const std::string& code : kinds) {
    const std::int64_t quantity =
        code == "golden-carp" ? 1 : std::uniform_int_distribution<std::int64_t>(1, kMostPerKind)(rng);
    entries.push_back({0, code, quantity, true, 0});
  }
  return entries;
}

// The test control's catch, checked entry by entry.
std::vector<CatchEntry> scriptedCatch(const nlohmann::json& script) {
  std::vector<CatchEntry> entries;
  if (!script.is_array()) return entries;
  for (const auto& entry : script) {
    // "eventCode" as in the catch records the trip answers, or "code".
    const std::string code = entry.value("code", entry.value("eventCode", ""));
    if (!catalogue::findItem(code) && !catalogue::findCatchEvent(code)) throw Refusal("Unknown catch " + code + ".");
    const std::int64_t quantity = std::clamp<std::int64_t>(entry.value("quantity", std::int64_t{1}), 1, 12);
    entries.push_back({0, code, quantity, entry.value("isObtainable", true), 0});
  }
  return entries;
}

// Every fish kind that comes out of the water is known from then on, kept or
// released: the auto-release list offers exactly these.
void noteFishKinds(GameState& state, const std::vector<CatchEntry>& entries) {
  for (const CatchEntry& entry : entries) {
    const catalogue::ItemDef* def = catalogue::findItem(entry.code);
    if (def && def->type == catalogue::ItemType::Fish && !hasCode(state.fishKnown, entry.code)) {
      state.fishKnown.push_back(entry.code);
    }
  }
}

// Notes the kinds caught, leaves out auto-released ones, numbers the entries
// and prices them.
std::vector<CatchEntry> landed(GameState& state, std::vector<CatchEntry> entries) {
  noteFishKinds(state, entries);
  std::erase_if(entries, [&](const CatchEntry& e) { return released(state, e.code); });
  for (CatchEntry& entry : entries) {
    entry.eventId = state.nextEventId++;
    if (const catalogue::ItemDef* def = catalogue::findItem(entry.code)) {
      entry.xpValue = def->xpValue * entry.quantity;
    } else if (const catalogue::CatchEventDef* find = catalogue::findCatchEvent(entry.code)) {
      entry.xpValue = find->xpValue;
    }
  }
  return entries;
}

// Keeps what fits at home, in list order, and counts the fish kept.
bool keep(Change& ch, const std::vector<CatchEntry>& entries) {
  GameState& s = ch.next;
  InventoryLocation* home = s.findLocation(s.home);
  bool stored = false;
  for (const CatchEntry& entry : entries) {
    addExperience(s, ch.events, entry.xpValue);
    const catalogue::ItemDef* def = catalogue::findItem(entry.code);
    if (!def || !entry.obtainable || !home) continue;
    const std::int64_t kept = stores::unitsThatFit(*home, entry.code, entry.quantity);
    if (kept <= 0) continue;
    s.addItem(*home, entry.code, kept);
    stored = true;
    if (def->type != catalogue::ItemType::Fish) continue;
    s.fishCaught += kept;
    gainAchievement(s, ch.events, "first-catch");
    if (entry.code == "golden-carp") gainAchievement(s, ch.events, "golden-luck");
    if (s.fishCaught >= kKeenAnglerFish) gainAchievement(s, ch.events, "keen-angler");
  }
  if (stored) ++ch.events.newInventoryEvents;
  return stored;
}

}  // namespace

std::string sessionStart() {
  return rules::change(
      [](Change& ch) {
        GameState& s = ch.next;
        Context& c = ch.context;
        if (s.fishingCooldownUntil > ch.now) throw Refusal("The fish are not biting yet.");
        s.fishingCooldownUntil = ch.now + kFishingCooldown;
        s.fishing = {};
        std::vector<CatchEntry> entries;
        if (c.scriptedCatch) {
          const nlohmann::json script = nlohmann::json::parse(*c.scriptedCatch, nullptr, false);
          c.scriptedCatch.reset();
          entries = scriptedCatch(script);
        } else {
          entries = drawCatch(s, c.rng);
        }
        entries = landed(s, std::move(entries));
        if (entries.empty()) return std::string("null");
        const std::string answer = records::catchList(entries).dump();
        if (entries.size() == 1 && !entries[0].obtainable) {
          // A find alone is an event: its experience counts now, no catch opens.
          addExperience(s, ch.events, entries[0].xpValue);
          return answer;
        }
        s.fishing = {true, ch.now, std::move(entries)};
        return answer;
      },
      false);
}

std::string sessionRemoveItem(const std::string& eventId, const std::string& quantity) {
  return rules::change(
      [&](Change& ch) {
        FishingSession& session = ch.next.fishing;
        if (!session.open) throw Refusal("No fishing session is open.");
        const std::optional<std::int64_t> id = bcr::text::parseDecimal(eventId);
        auto entry = std::find_if(session.entries.begin(), session.entries.end(),
                                  [&](const CatchEntry& e) { return id && e.eventId == *id; });
        if (entry == session.entries.end()) throw Refusal("Unknown catch " + world::echo(eventId) + ".");
        const std::int64_t wanted = text::quantityArgument(quantity);
        if (wanted > entry->quantity) throw Refusal("Only " + std::to_string(entry->quantity) + " left.");
        entry->quantity -= wanted;
        if (entry->quantity == 0) session.entries.erase(entry);
        return envelopeOk("");
      },
      false);
}

std::string sessionEnd() {
  return rules::change(
      [](Change& ch) {
        if (!ch.next.fishing.open) throw Refusal("No fishing session is open.");
        const std::vector<CatchEntry> entries = std::move(ch.next.fishing.entries);
        ch.next.fishing = {};
        keep(ch, entries);
        return std::string("OK");
      },
      false);
}

}  // namespace bcr::rules::inventory
