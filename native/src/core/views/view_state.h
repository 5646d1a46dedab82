#pragma once

#include "core/core.h"

namespace bcr::views {

// Runs `read(const GameState&)` for the session under the core's lock,
// without waiting for a save being written (Core::reading); refuses "Not
// logged in." without a session.
template <typename Read>
auto withState(Read&& read) {
  return Core::instance().reading([&](const Context& c) { return read(c.requireSession().state); });
}

// The same, for a read that needs the simulation time: `read(state, now)`.
template <typename Read>
auto withStateAt(Read&& read) {
  return Core::instance().reading([&](const Context& c) { return read(c.requireSession().state, c.now()); });
}

}  // namespace bcr::views
