#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/base/errors.h"
#include "core/core.h"

namespace bcr::rules {

// What a change of the game gives the rule that makes it: the copy of the
// game data it edits, the events it raises, the time and the draws.
struct Change {
  Context& context;
  GameState next;
  EventQueue events;
  std::int64_t now;
  bool shopChanged = false;  // the shop revision rises once the change is saved
};

// Queues the events a saved change raised.
void queueEvents(EventQueue& queue, EventQueue& raised);

// Saves the change's copy (marked dirty first when `markWorldDirty`), makes
// it the session's state and queues its events; the end of change().
void commitChange(Change& ch, bool markWorldDirty);

// Runs one command under the core's lock: `work(Change&)` edits a copy of the
// game data and returns the answer, or throws a Refusal and changes nothing.
// The copy is saved in one transaction (marked dirty first when
// `markWorldDirty`), and only then becomes the session's state and its events
// are queued, so a failed save leaves state and events as they were.
template <typename Work>
std::string change(Work&& work, bool markWorldDirty) {
  return Core::instance().locked([&](Context& c) {
    Change ch{c, c.requireSession().state, {}, c.now()};
    std::string answer = work(ch);
    commitChange(ch, markWorldDirty);
    return answer;
  });
}

// Throws the refusal when there is one.
inline void refuseIf(const std::optional<std::string>& refused) {
  if (refused) throw Refusal(*refused);
}

}  // namespace bcr::rules
