#include "core/frame/loop_service.h"

#include "core/core.h"
#include "core/envelope.h"
#include "core/records/loop_records.h"

namespace bcr::loop {

std::string answer() {
  return Core::instance().locked([](Context& c) {
    Session& session = c.requireSession();
    const std::string content = records::loopContent(c, session).dump();
    c.commit();  // keeps the simulation time, so time passes while the program is closed
    return envelopeOk(content);
  });
}

}  // namespace bcr::loop
