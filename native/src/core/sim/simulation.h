#pragma once

#include <cstdint>

namespace bcr {

struct Context;

// Lazy ticking: every call first brings the simulation up to the clock,
// processing what fell due in time order. There is no simulation thread.
void advanceTo(Context& context, std::int64_t now);

}  // namespace bcr
