#pragma once

#include <string>

#include "core/model/codes.h"

// The views of the market and the shop, as the exports answer them. Each runs
// under the core's lock and needs a session; without one it refuses "Not
// logged in.".
namespace bcr::views {

std::string market(const std::string& location);                                 // M43
std::string marketItems(const std::string& location, const std::string& asset);  // M44, "null" without orders
std::string shopOffer(Offer offer);  // M45 gold, M46 silver, M47 stock; "" without orders
std::string shop();                  // M21

}  // namespace bcr::views
