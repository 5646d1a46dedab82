#include "core/services/loop_service.h"

#include <optional>

#include "core/core.h"
#include "core/base/envelope.h"
#include "core/records/loop_records.h"

namespace bcr::loop {

namespace {
constexpr std::int64_t kSaveClockEvery = 30;
}

std::string answer() {
  return Core::instance().lockedOrQuick(
      [](Context& c) -> std::optional<std::string> {
        // While a change is being saved, the answer does not wait for it when
        // it has nothing to store: the clock is saved by a later answer.
        Session& session = c.requireSession();
        if (!session.chat.unsaved().empty()) return std::nullopt;
        return envelopeOk(records::loopContent(c, session).dump());
      },
      [](Context& c) {
        // Keeps the simulation time, so that time passes while the program is closed.
        // Saved before the answer takes its events, so a failed save loses none.
        c.commitIfOlderThan(kSaveClockEvery);
        // Every chat line the answer reports is stored first.
        c.storeChat();
        return envelopeOk(records::loopContent(c, c.requireSession()).dump());
      });
}

}  // namespace bcr::loop
