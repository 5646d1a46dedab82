#pragma once

#include <string>

// The views of the wallet, as the exports answer them. Each runs under the
// core's lock and needs a session; without one it refuses "Not logged in.".
namespace bcr::views {

std::string wallet();          // M11
std::string tokenBalance();    // M10, "null" without tokens
std::string receiveAddress();  // M8

}  // namespace bcr::views
