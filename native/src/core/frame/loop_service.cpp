#include "core/frame/loop_service.h"

#include "core/core.h"
#include "core/envelope.h"
#include "core/records/loop_records.h"

namespace bcr::loop {

namespace {
constexpr std::int64_t kSaveClockEvery = 30;
}

std::string answer() {
  return Core::instance().locked([](Context& c) {
    Session& session = c.requireSession();
    const std::string content = records::loopContent(c, session).dump();
    // Keeps the simulation time, so that time passes while the program is closed.
    c.commitIfOlderThan(kSaveClockEvery);
    return envelopeOk(content);
  });
}

}  // namespace bcr::loop
