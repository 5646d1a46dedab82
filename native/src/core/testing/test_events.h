#pragma once

#include <nlohmann/json.hpp>

namespace bcr {
struct Context;
}

namespace bcr::testing {

// Queues one loop event, {"cmd":"event","kind":...}, making the data it names
// readable first (a payment is in the wallet view before it is announced).
nlohmann::json queueEvent(Context& context, const nlohmann::json& command);

}  // namespace bcr::testing
