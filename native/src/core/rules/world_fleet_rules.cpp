// The fleet's commands: equipment, repairs, journeys, professions and the end
// of fights.
#include <algorithm>
#include <random>

#include "core/base/errors.h"
#include "core/base/text_rules.h"
#include "core/model/catalogue.h"
#include "core/model/ledger.h"
#include "core/model/world_catalogue.h"
#include "core/records/world_option_records.h"
#include "core/rules/wallet_checks.h"
#include "core/rules/world_change.h"
#include "core/rules/world_checks.h"
#include "core/rules/world_rules.h"
#include "core/sim/world_sim.h"

namespace bcr::rules::world {

namespace w = bcr::world;

namespace {

// These are the chances of meeting an opponent on a journey when the context sets no
// encounterChance. They are chosen by the player's profession.
constexpr double kFishermanEncounterChance = 0.35;
constexpr double kPirateEncounterChance = 0.5;

VehicleState& boatOf(Change& ch, const std::string& code) {
  VehicleState* boat = ch.next.findVehicle(code);
  // The boat is looked up in ch.next, so the reference it returns is changed in place by the
  // command.
  if (!boat) throw Refusal("Unknown vehicle.");
  return *boat;
}

std::string itemName(const std::string& code) {
  const catalogue::ItemDef* def = catalogue::findItem(code);
  // Unknown codes are named through echo, never as raw player text.
  return def ? def->label : echo(code);
}

// Weapons and ammo share the weapons list, because ammo is loaded into a fitted weapon. The engine
// has its own field, and any other kind gets nullptr.
std::vector<FittedPart>* slotsOf(VehicleState& boat, w::SlotKind kind) {
  switch (kind) {
    case w::SlotKind::Weapon:
    case w::SlotKind::Ammo:
      return &boat.weapons;
    case w::SlotKind::Hull:
      return &boat.hullPlates;
    case w::SlotKind::Expansion:
      return &boat.expansionPlates;
    default:
      return nullptr;
  }
}

// The slot index argument: 1 to 7 (the engine: 1 only).
std::int64_t slotIndex(const std::string& text, w::SlotKind kind) {
  const std::optional<std::int64_t> index = bcr::text::parseDecimal(text);
  // Six kinds of slot accept any index from 1 to kMaxSlot, but the engine accepts only 1. A text
  // that does not parse is refused as out of range.
  const std::int64_t highest = kind == w::SlotKind::Engine ? 1 : w::kMaxSlot;
  if (!index || *index < 1 || *index > highest) throw Refusal("Slot index out of range.");
  return *index;
}

w::SlotKind slotKind(const std::string& slotType) {
  const w::SlotKind kind = w::slotKindOf(slotType);
  if (kind == w::SlotKind::None) throw Refusal("Unknown slot type.");
  return kind;
}

// The store of the city where the boat lies, whose parts it fits.
InventoryLocation& equipStore(Change& ch, const VehicleState& boat) {
  // Refusing first guarantees that findLocation below finds the city's store.
  refuseIf(equipPlaceRefused(ch.next, boat));
  return *ch.next.findLocation(boat.anchoredAt);
}

// Takes one unit of `code` out of a store; refuses when there is none.
void takeFromStore(Change& ch, InventoryLocation& store, const std::string& code) {
  // Only an entry with a positive quantity counts, so an entry left at zero still gives the "not
  // in the store" refusal.
  auto found = std::find_if(store.items.begin(), store.items.end(),
                            [&](const StoredItem& item) { return item.code == code && item.quantity > 0; });
  if (found == store.items.end()) {
    throw Refusal(itemName(code) + " is not in the store of " + catalogue::locationLabel(store.code) + ".");
  }
  ch.next.removeItem(store, code, 1);
  ++ch.events.newInventoryEvents;
}

void loadAmmo(Change& ch, VehicleState& boat, InventoryLocation& store, std::int64_t index, const std::string& code) {
  auto weapon =
      std::find_if(boat.weapons.begin(), boat.weapons.end(), [&](const FittedPart& p) { return p.slotId == index; });
  if (weapon == boat.weapons.end()) throw Refusal("No weapon in slot " + std::to_string(index) + ".");
  if (w::partKindOf(code) != w::SlotKind::Ammo) throw Refusal(itemName(code) + " does not fit this slot.");
  takeFromStore(ch, store, code);
  // Loading consumes one unit from the store and sets only the weapon's ammo type.
  weapon->ammoType = w::ammoTypeOf(code);
}

void fitPart(Change& ch, VehicleState& boat, InventoryLocation& store, w::SlotKind kind, std::int64_t index,
             const std::string& code) {
  if (w::partKindOf(code) != kind) throw Refusal(itemName(code) + " does not fit this slot.");
  takeFromStore(ch, store, code);
  // A newly fitted part starts with anti-infantry ammo, and a swap below keeps the old part's ammo
  // type instead.
  FittedPart part{code, index, AmmoType::AntiInfantry};
  if (kind == w::SlotKind::Engine) {
    // A replaced engine goes back into the store, and the new one takes its place.
    if (!boat.engine.code.empty()) ch.next.addItem(store, boat.engine.code, 1);
    boat.engine = part;
  } else {
    std::vector<FittedPart>& slots = *slotsOf(boat, kind);
    auto held = std::find_if(slots.begin(), slots.end(), [&](const FittedPart& p) { return p.slotId == index; });
    if (held != slots.end()) {
      ch.next.addItem(store, held->code, 1);  // a swap: the old part goes back to the store
      part.ammoType = held->ammoType;
      *held = part;
    } else {
      slots.push_back(part);
      // The slots are kept sorted by slotId after each insert.
      std::sort(slots.begin(), slots.end(), [](auto& a, auto& b) { return a.slotId < b.slotId; });
    }
  }
  // Room is checked after the old part has gone back to the store. A store pushed over capacity by
  // a swap refuses, and the whole change is dropped with it.
  if (usedHundredths(store) > store.capacity * 100) {
    throw Refusal("The store of " + catalogue::locationLabel(store.code) + " is full.");
  }
}

std::string repair(const std::string& code, bool paid) {
  return change([&](Change& ch) {
    VehicleState& boat = boatOf(ch, code);
    if (!paid) {
      refuseIf(freeRepairRefused(ch.next, boat));
      // A free repair only records its start time and the health it starts from.
      boat.repairStartedAt = ch.now;
      boat.repairFromHealth = boat.health;
      return std::string("OK");
    }
    refuseIf(paidRepairRefused(ch.next, boat));
    // The yard is paid like the shop: the coins go to the market's purse.
    const std::int64_t total = records::repairTotal(boat);
    ledger::debit(ch.next, "REPAIR", total, ch.now);
    // No network fee is booked, and the whole total goes to the market's purse.
    wallet::payMarket(ch.next, 0, total);
    ++ch.events.newPaymentEvents;
    boat.health = boat.maxHealth;
    boat.crewCount = w::kStartingCrew;  // new hands sign on with the yard's work
    return std::string("OK");
  });
}

// Sends a boat on its way, drawing whether and where it meets an opponent.
void sail(Change& ch, VehicleState& boat, const std::string& destination) {
  Context& c = ch.context;
  // The context may fix the chance, and otherwise the profession decides it.
  const double chance = c.encounterChance.value_or(
      ch.next.profession == Profession::Pirate ? kPirateEncounterChance : kFishermanEncounterChance);
  const bool meets = std::uniform_real_distribution<double>(0.0, 1.0)(c.rng) < chance;
  // An override is clamped as well. An encounterPercent of 80 becomes 65, and one of 10 becomes
  // 35.
  const std::int64_t percent = std::clamp<std::int64_t>(
      c.encounterPercent.value_or(std::uniform_int_distribution<std::int64_t>(35, 65)(c.rng)), 35, 65);
  // A percent of 0 means no encounter on this journey. A further number drawn from the rng is
  // handed to startJourney as well.
  worldsim::startJourney(boat, destination, ch.now, meets ? percent : 0, c.rng());
}

}  // namespace

void finishFight(const std::string& key) {
  // This runs outside rules::change on a copy of the state, which is committed only when
  // worldsim::finishFight reports it did something. Its events are queued after the commit.
  Core::instance().locked([&](Context& c) {
    Session& s = c.requireSession();
    GameState next = s.state;
    EventQueue raised;
    if (!worldsim::finishFight(next, raised, key, c.now())) return;
    c.commitState(std::move(next));
    queueEvents(s.events, raised);
  });
}

std::string equipVehicleSlot(const std::string& vehicleCode, const std::string& slotType, const std::string& index,
                             const std::string& itemCode) {
  return change([&](Change& ch) {
    VehicleState& boat = boatOf(ch, vehicleCode);
    InventoryLocation& store = equipStore(ch, boat);
    const w::SlotKind kind = slotKind(slotType);
    const std::int64_t slot = slotIndex(index, kind);
    if (kind == w::SlotKind::Ammo) {
      loadAmmo(ch, boat, store, slot, itemCode);
    } else {
      fitPart(ch, boat, store, kind, slot, itemCode);
    }
    worldsim::refit(ch.next, boat);
    return std::string("OK");
  });
}

std::string unEquipVehicleSlot(const std::string& vehicleCode, const std::string& slotType, const std::string& index,
                               const std::string& itemCode) {
  return change([&](Change& ch) {
    VehicleState& boat = boatOf(ch, vehicleCode);
    InventoryLocation& store = equipStore(ch, boat);
    const w::SlotKind kind = slotKind(slotType);
    // The engine can only be swapped by fitting another one, never removed.
    if (kind == w::SlotKind::Engine) throw Refusal("The engine cannot be removed.");
    const std::int64_t slot = slotIndex(index, kind);
    // Ammo has no slot list of its own, so asking to remove ammo always refuses with "holds no".
    std::vector<FittedPart>* slots = kind == w::SlotKind::Ammo ? nullptr : slotsOf(boat, kind);
    auto held = slots ? std::find_if(slots->begin(), slots->end(),
                                     [&](const FittedPart& p) { return p.slotId == slot && p.code == itemCode; })
                      : std::vector<FittedPart>::iterator{};
    if (!slots || held == slots->end()) {
      throw Refusal("Slot " + std::to_string(slot) + " holds no " + itemName(itemCode) + ".");
    }
    const catalogue::ItemDef* def = catalogue::findItem(itemCode);
    // Room is checked before the part goes back to the store. An item without a definition skips
    // the check.
    if (def && freeHundredths(store) < def->volumeHundredths) {
      throw Refusal("The store of " + catalogue::locationLabel(store.code) + " is full.");
    }
    ch.next.addItem(store, itemCode, 1);
    ++ch.events.newInventoryEvents;
    // The iterator is still valid here, because addItem changed only the store and not the boat's
    // slots.
    slots->erase(held);
    worldsim::refit(ch.next, boat);
    return std::string("OK");
  });
}

std::string startVehicleRepair(const std::string& vehicleCode) { return repair(vehicleCode, false); }

std::string startPaidVehicleRepair(const std::string& vehicleCode) { return repair(vehicleCode, true); }

std::string priceForVehicleRepair(const std::string& vehicleCode) {
  // Only reads the state under the lock, and changes and commits nothing.
  return Core::instance().locked([&](Context& c) {
    const GameState& state = c.requireSession().state;
    const VehicleState* boat = state.findVehicle(vehicleCode);
    if (!boat) throw Refusal("Unknown vehicle.");
    if (underWay(*boat) || inFight(state, *boat)) throw Refusal("The boat is at sea.");
    // Only hull damage is priced, so a boat missing only crew is refused here, since a paid repair
    // does not cover it.
    if (boat->health >= boat->maxHealth) throw Refusal("The boat is not damaged.");
    return records::repairPrice(*boat).dump();
  });
}

std::string beginJourney(const std::string& vehicleCode, const std::string& destination) {
  return change([&](Change& ch) {
    VehicleState& boat = boatOf(ch, vehicleCode);
    if (inFight(ch.next, boat)) throw Refusal("The boat is in a fight.");
    // These checks give their own sentences first, and the route is tested before embarkRefused
    // checks the repair and the health.
    if (underWay(boat) || boat.anchoredAt.empty()) throw Refusal("The boat is not at anchor.");
    if (!w::findRoute(boat.anchoredAt, destination).route) throw Refusal("No route to " + echo(destination) + ".");
    refuseIf(embarkRefused(ch.next, boat));
    sail(ch, boat, destination);
    return std::string("OK");
  });
}

std::string routeShips(const std::string& mode, const std::string& group) {
  return change([&](Change& ch) {
    if (mode != "last" && mode != "random") throw Refusal("Unknown mode.");
    int sent = 0;
    for (VehicleState& boat : ch.next.vehicles) {
      // An empty group takes every boat, and otherwise only the boats anchored at that place.
      if (!group.empty() && boat.anchoredAt != group) continue;
      // Boats that may not embark are skipped silently rather than refusing the command.
      if (embarkRefused(ch.next, boat)) continue;
      const std::vector<std::string> choices = w::destinationsFrom(boat.anchoredAt);
      if (choices.empty()) continue;
      // "last" falls back to the first destination unless the boat's lastStart can still be
      // reached from where it lies.
      std::string destination = choices.front();
      if (mode == "random") {
        // Each boat draws its own destination from the context's rng.
        destination = choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(ch.context.rng)];
      } else if (!boat.lastStart.empty() && w::findRoute(boat.anchoredAt, boat.lastStart).route) {
        destination = boat.lastStart;
      }
      sail(ch, boat, destination);
      ++sent;
    }
    // The command is refused only when no boat at all was sent.
    if (sent == 0) throw Refusal("No boat can sail.");
    return std::to_string(sent) + (sent == 1 ? " boat sent." : " boats sent.");
  });
}

std::string switchProfession(const std::string& professionCode) {
  return change([&](Change& ch) {
    const std::optional<Profession> wanted = professionFromString(professionCode);
    if (!wanted) throw Refusal("Unknown profession.");
    const Profession profession = *wanted;
    // Choosing the current profession is refused, with the sentence naming that profession.
    if (ch.next.profession == profession) {
      throw Refusal(profession == Profession::Pirate ? "You are already a pirate." : "You are already a fisherman.");
    }
    refuseIf(professionChangeRefused(ch.next));
    ch.next.profession = profession;
    // Every boat's image follows the new profession.
    for (VehicleState& boat : ch.next.vehicles) boat.image = w::boatImage(profession);
    return std::string("OK");
  });
}

}  // namespace bcr::rules::world
