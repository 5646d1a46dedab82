#pragma once

#include <string>

// The views of the world and the fleet, as the exports answer them. Each runs
// under the core's lock and needs a session; without one it refuses "Not
// logged in.".
namespace bcr::views {

std::string world();     // M58 WorldLoop
std::string homeCity();  // M56

// The option and list views of cities, facilities and vehicles: every action
// closed and nothing to list until the world's rules come.
std::string cityOptions(const std::string& city);                               // M59
std::string facilityOptions(const std::string& city, const std::string& type);  // M60
std::string cityWorkItems(const std::string& city);                             // M65, M66
std::string vehicle(const std::string& code);                                   // M87 one Vechicle
std::string vehicleOptions(const std::string& code);                            // M61: every action closed for now
std::string vehicleEquipment(const std::string& code);                          // M83-M86: not available yet

}  // namespace bcr::views
