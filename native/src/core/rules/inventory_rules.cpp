/*
 * Carries out the inventory's commands on the player's state: dropping, recycling, fitting storage
 * boxes, setting auto-release flags, melding and moving items between a boat and its city. Every
 * command that changes state goes through storeChange, which passes it to rules::change and edits
 * ch.next. meld only reads the session under the core's lock. Each command checks its arguments,
 * the store and the catalogue before it removes or adds anything, and a failed check throws a
 * Refusal carrying the message.
 */
#include "core/rules/inventory_rules.h"

#include <algorithm>

#include "core/base/envelope.h"
#include "core/base/errors.h"
#include "core/base/text_rules.h"
#include "core/model/progress.h"
#include "core/model/store_rules.h"
#include "core/records/inventory_records.h"
#include "core/rules/inventory_checks.h"
#include "core/rules/rule_change.h"

namespace bcr::rules::inventory {

namespace {

// A store takes at most five boxes. The count is checked before a box is added, so the fifth box
// is the last one accepted.
constexpr std::int64_t kMaxBoxes = 5;

// Runs one command of the inventory. A store change shows on the world map
// only through a boat's cargo flags, which the save itself looks after.
template <typename Work>
std::string storeChange(Work&& work) {
  return rules::change(std::forward<Work>(work), false);
}

// The store the player names and the item in it, for dropping and recycling.
struct Held {
  InventoryLocation& store;
  const catalogue::ItemDef& def;
  // The amount the store held when it was looked up, before any removal.
  std::int64_t quantity;
};

Held heldItem(GameState& state, const std::string& location, const std::string& code) {
  // The location goes through stores::resolve first. An unknown store, an unknown item, or none
  // held all give the same refusal naming both item and place.
  const std::string& where = stores::resolve(state, location);
  InventoryLocation* store = state.findLocation(where);
  const catalogue::ItemDef* def = catalogue::findItem(code);
  const std::int64_t held = store ? state.heldAt(where, code) : 0;
  if (!def || held == 0) throw Refusal(itemLabel(code) + " is not at " + placeLabel(state, where) + ".");
  return {*store, *def, held};
}

void requireHeld(const Held& held, std::int64_t wanted) {
  // Asking for more than is held refuses. For example, holding 3 and asking for 5 gives "You hold
  // only 3" followed by the label.
  if (held.quantity < wanted) {
    throw Refusal("You hold only " + std::to_string(held.quantity) + " " + held.def.label + ".");
  }
}

std::string setAutoReleaseFlag(const std::string& code, bool on) {
  return storeChange([&](Change& ch) {
    const catalogue::ItemDef* def = catalogue::findItem(code);
    // Only items the catalogue marks auto-releasable are accepted. A code listed in
    // autoReleaseLocked is left unchanged and still answers OK.
    if (!def || !def->autoReleasable) throw Refusal(itemLabel(code) + " is not a fish.");
    std::vector<std::string>& flags = ch.next.autoRelease;
    const auto& locked = ch.next.autoReleaseLocked;
    if (std::find(locked.begin(), locked.end(), code) != locked.end()) return std::string("OK");
    // Erasing first keeps the list free of duplicates: setting twice leaves one entry, and
    // unsetting a code that is absent does nothing.
    std::erase(flags, code);
    if (on) flags.push_back(code);
    return std::string("OK");
  });
}

}  // namespace

std::string dropItem(const std::string& location, const std::string& code, const std::string& quantity) {
  return storeChange([&](Change& ch) {
    // The quantity is parsed before the store is looked at, so a malformed quantity is refused
    // before an unknown item is.
    const std::int64_t wanted = text::quantityArgument(quantity);
    Held held = heldItem(ch.next, location, code);
    if (!held.def.rules.droppable) throw Refusal(held.def.label + " cannot be dropped.");
    requireHeld(held, wanted);
    ch.next.removeItem(held.store, code, wanted);
    return envelopeOk("");
  });
}

std::string recycleInventoryItem(const std::string& location, const std::string& code, const std::string& quantity) {
  return storeChange([&](Change& ch) {
    const std::int64_t wanted = text::quantityArgument(quantity);
    Held held = heldItem(ch.next, location, code);
    if (!held.def.rules.recyclable()) throw Refusal(held.def.label + " cannot be recycled.");
    requireHeld(held, wanted);
    const Ores& yield = held.def.rules.recycleYield;
    // The yield per unit is scaled by the quantity. For example, a yield of 2 fe for 3 items adds
    // 6 fe to the player's ores.
    ch.next.ores += Ores{yield.fe * wanted, yield.al * wanted, yield.cu * wanted, yield.ti * wanted};
    ch.next.removeItem(held.store, code, wanted);
    return std::string("OK");
  });
}

std::string equipCityInventoryBox(const std::string& location, const std::string& code) {
  return storeChange([&](Change& ch) {
    GameState& s = ch.next;
    const std::string& where = stores::resolve(s, location);
    InventoryLocation* store = s.findLocation(where);
    // Boxes fit only in a store whose code is also a catalogue city, so a boat's hold never takes
    // one.
    if (!store || !catalogue::findCity(where)) throw Refusal("Boxes can only be equipped in a city.");
    const catalogue::ItemDef* def = catalogue::findItem(code);
    if (!def || def->rules.boxCapacity <= 0) throw Refusal(itemLabel(code) + " is not a storage box.");
    if (s.heldAt(where, code) == 0) throw Refusal(def->label + " is not at " + placeLabel(s, where) + ".");
    if (store->boxes >= kMaxBoxes) throw Refusal("This store cannot grow any further.");
    // One box is used up, and its capacity is added to the store for good.
    s.removeItem(*store, code, 1);
    store->capacity += def->rules.boxCapacity;
    ++store->boxes;
    ++ch.events.newInventoryEvents;
    return std::string("OK");
  });
}

std::string setAutoRelease(const std::string& code) { return setAutoReleaseFlag(code, true); }

std::string unSetAutoRelease(const std::string& code) { return setAutoReleaseFlag(code, false); }

// Only previews a meld. It reads the session state, applies the same checks as meldConfirm, and
// answers with the recipe's info without changing anything.
std::string meld(const std::string& code) {
  return Core::instance().locked([&](Context& c) {
    const GameState& state = c.requireSession().state;
    refuseIf(meldRefused(state, code));
    // meldRefused has already rejected an unknown code, so this lookup finds the recipe.
    return envelopeOk(records::meldInfo(state, *catalogue::findMeld(code)).dump());
  });
}

std::string meldConfirm(const std::string& code, const std::string& quantity) {
  return storeChange([&](Change& ch) {
    GameState& s = ch.next;
    const catalogue::MeldDef* recipe = catalogue::findMeld(code);
    if (!recipe) throw Refusal("Unknown meld.");
    // Only a quantity given as exactly the text "1" is accepted.
    if (quantity != "1") throw Refusal("Invalid quantity.");
    refuseIf(meldRefused(s, code));
    InventoryLocation& home = *s.findLocation(s.home);
    for (const auto& ingredient : recipe->ingredients) s.removeItem(home, ingredient.code, ingredient.quantity);
    s.addItem(home, recipe->productCode, 1);
    // Space is checked after the ingredients leave and the product arrives, so the room the
    // ingredients free counts toward the product.
    if (usedHundredths(home) > home.capacity * 100) {
      throw Refusal("Not enough space at " + placeLabel(s, home.code) + ".");
    }
    // meldsDone records each recipe once, while meldCount counts every meld made.
    if (std::find(s.meldsDone.begin(), s.meldsDone.end(), code) == s.meldsDone.end()) s.meldsDone.push_back(code);
    ++s.meldCount;
    s.meldDay = stores::meldDayOf(ch.now);
    addExperience(s, ch.events, catalogue::findItem(code)->xpValue);
    gainAchievement(s, ch.events, "first-meld");
    return envelopeOk("");
  });
}

std::string transferInventoryItem(const std::string& from, const std::string& to, const std::string& code,
                                  const std::string& quantity) {
  return storeChange([&](Change& ch) {
    GameState& s = ch.next;
    // Either argument order is accepted, as long as the check finds a boat anchored in the other
    // side's city.
    const bool paired = stores::boatAnchoredIn(s, from, to) || stores::boatAnchoredIn(s, to, from);
    InventoryLocation* giver = s.findLocation(from);
    InventoryLocation* receiver = s.findLocation(to);
    if (!paired || !giver || !receiver) throw Refusal("Transfers need a boat and the city where it lies.");
    const std::int64_t wanted = text::quantityArgument(quantity);
    const std::int64_t held = s.heldAt(from, code);
    const catalogue::ItemDef* def = catalogue::findItem(code);
    if (!def || held < wanted) {
      throw Refusal("You hold only " + std::to_string(held) + " " + itemLabel(code) + ".");
    }
    // Room is measured in hundredths: used hundredths plus wanted times the item's volume must not
    // exceed capacity × 100. For example, a capacity of 10 allows 1000 hundredths.
    if (usedHundredths(*receiver) + wanted * def->volumeHundredths > receiver->capacity * 100) {
      throw Refusal("Not enough space at " + placeLabel(s, to) + ".");
    }
    s.removeItem(*giver, code, wanted);
    s.addItem(*receiver, code, wanted);
    return std::string("OK");
  });
}

}  // namespace bcr::rules::inventory
