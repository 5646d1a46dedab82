#include "core/views/world_views.h"

#include <algorithm>

#include "core/base/errors.h"
#include "core/model/catalogue.h"
#include "core/records/world_records.h"
#include "core/views/view_state.h"

namespace bcr::views {

namespace {

void requireCity(const std::string& city) {
  if (!catalogue::findCity(city)) throw Refusal("Unknown city.");
}

}  // namespace

std::string world() {
  return Core::instance().locked([](Context& c) { return records::world(c.requireSession().state, c.now()).dump(); });
}

std::string homeCity() {
  return withState([](const GameState& s) { return s.home; });
}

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

std::string vehicleEquipment(const std::string& code) {
  return withState([&](const GameState& s) -> std::string {
    if (!s.findVehicle(code)) throw Refusal("Unknown vehicle.");
    throw Refusal(kNotAvailableYet);
  });
}

}  // namespace bcr::views
