#pragma once

#include <string>

// The views of the market and the shop, as the exports answer them. Each runs
// under the core's lock and needs a session; without one it refuses "Not
// logged in.".
namespace bcr::views {

std::string market(const std::string& location);                                 // M43
std::string marketItems(const std::string& location, const std::string& asset);  // M44, "null" without orders
std::string shopOffer(const std::string& offer);  // M45 "GOLD", M46 "SILVER", M47 "STOCK"; "" without orders
std::string shop();                               // M21

}  // namespace bcr::views
