#include "core/records/inventory_records.h"

#include <algorithm>

#include "core/model/catalogue.h"

namespace bcr::records {

namespace {

Json item(const StoredItem& stored) {
  const catalogue::ItemDef* def = catalogue::findItem(stored.code);
  Json out = objectWithRoom(10);
  out["ID"] = stored.id;
  out["Code"] = stored.code;
  if (!def) {
    out["Label"] = stored.code;
    out["Quantity"] = stored.quantity;
    return out;
  }
  out["Label"] = def->label;
  out["Description"] = def->description;
  out["Image"] = def->image();
  out["Quantity"] = stored.quantity;
  out["Tier"] = static_cast<std::int64_t>(def->tier);
  out["XpValue"] = def->xpValue;
  out["Type"] = catalogue::toString(def->type);
  out["Volume"] = volumeReal(def->volumeHundredths);
  return out;
}

}  // namespace

Json inventory(const InventoryLocation& location) {
  Json items = Json::array();
  for (const auto& stored : location.items) {
    if (stored.quantity > 0) items.push_back(item(stored));
  }
  return Json{{"LocationCode", location.code},
              {"LocationLabel", catalogue::locationLabel(location.code)},
              {"MaxCapacity", static_cast<double>(location.capacity)},
              {"CurrentCapacity", volumeReal(usedHundredths(location))},
              {"Items", std::move(items)}};
}

Json capacity(const InventoryLocation& location) {
  return Json{{"CurrentCapacity", volumeReal(usedHundredths(location))},
              {"MaxCapacity", static_cast<double>(location.capacity)}};
}

Json autoRelease(const GameState& state) {
  Json out = Json::array();
  for (const auto& def : catalogue::items()) {
    if (!def.autoReleasable) continue;
    const bool set = std::find(state.autoRelease.begin(), state.autoRelease.end(), def.code) != state.autoRelease.end();
    out.push_back(Json{{"Code", def.code}, {"Label", def.label}, {"Image", def.image()}, {"IsAutoReleaseSet", set}});
  }
  return out;
}

}  // namespace bcr::records
