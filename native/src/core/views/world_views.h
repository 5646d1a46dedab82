#pragma once

#include <string>

// The views of the world and the fleet, as the exports answer them. Each runs
// under the core's lock and needs a session; without one it refuses "Not
// logged in.".
namespace bcr::views {

std::string world();     // M58 WorldLoop
std::string homeCity();  // M56

// The option and list views of cities, facilities and vehicles. A city,
// facility or vehicle that does not exist answers "{}" (every flag absent, so
// nothing allowed); the lists answer "[]".
std::string cityOptions(const std::string& city);                               // M59
std::string facilityOptions(const std::string& city, const std::string& type);  // M60
std::string researchItems(const std::string& city);                             // M65
std::string factoryItems(const std::string& city);                              // M66
std::string vehicle(const std::string& code);                                   // M87 one Vechicle
std::string vehicleOptions(const std::string& code);                            // M61
// M83 "weapon", M84 "hull", M85 "expansion", M86 "engine".
std::string vehicleEquipment(const std::string& code, const std::string& slotType);
std::string newsFeed();  // M81: "null" while no city has a research centre

}  // namespace bcr::views
