// Test control: compiled into the test build of the library only.
#include <nlohmann/json.hpp>

#include "bcr_1_0.h"
#include "core/base/call_hooks.h"
#include "core/testing/test_commands.h"
#include "exports/export_barrier.h"

using nlohmann::json;

namespace {

// The test build answers at once and logs every call.
[[maybe_unused]] const bool kTesting = (bcr::CallHooks::instance().enableTesting(), true);

}  // namespace

extern "C" BCR_API const char* BCRSIM_Control(const char* commandJson) {
  return bcr::exports::guarded(
      [&] {
        try {
          return bcr::testing::runCommand(json::parse(bcr::exports::arg(commandJson))).dump();
        } catch (const std::exception& e) {
          return json{{"ok", false}, {"error", e.what()}}.dump();
        }
      },
      R"({"ok":false,"error":"internal error"})");
}
