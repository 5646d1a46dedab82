#include "core/records/world_records.h"

#include "core/model/catalogue.h"

namespace bcr::records {

namespace {

Json base(const std::string& code, std::int64_t level, const std::string& label, const std::string& image) {
  return Json{{"code", code}, {"level", level}, {"label", label}, {"image", image}};
}

Json city(const catalogue::CityDef& def, const GameState& state) {
  return Json{{"base", base(def.code, 1, def.label, catalogue::cityImage(def))},
              {"isHomeCity", state.home == def.code},
              {"facilities", Json::array()}};
}

}  // namespace

Json world(const GameState& state) {
  Json cities = Json::array();
  for (const auto& def : catalogue::cities()) cities.push_back(city(def, state));
  return Json{{"proffesion", {{"code", state.profession}}},
              {"cities", std::move(cities)},
              {"vechicles", Json::array()},
              {"canChangeProffesion", false},
              {"canSeeNewsFeed", false}};
}

}  // namespace bcr::records
