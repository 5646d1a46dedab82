#pragma once

#include <string>

// The views of the inventory, melds and achievements, as the exports answer
// them. Each runs under the core's lock and needs a session; without one it
// refuses "Not logged in.".
namespace bcr::views {

std::string inventory(const std::string& location);                             // M28, "null" without a store
std::string capacity(const std::string& location);                              // M82, "null" without a store
std::string itemOptions(const std::string& location, const std::string& code);  // M30
bool hasItem(const std::string& code);                                          // M35
std::string autoRelease();                                                      // M32
std::string achievements();                                                     // M88
std::string melds();                                                            // M89

}  // namespace bcr::views
