#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace bcr {
struct Context;
}

namespace bcr::testing {

// Named data sets of the test control, {"cmd":"scenario","name":...}, for the
// branches of the frame: tiers, meld counts, the fishing cooldown, several
// receive addresses, and the player at sea with a home city.
nlohmann::json loadScenario(Context& context, const std::string& name);

}  // namespace bcr::testing
