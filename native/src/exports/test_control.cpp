// Test control: compiled into the test build of the library only.
#include <nlohmann/json.hpp>

#include "bcr_1_0.h"
#include "core/core.h"
#include "exports/export_barrier.h"

using nlohmann::json;

namespace {

json runCommand(const json& command) {
  const std::string cmd = command.value("cmd", "");
  if (cmd == "reset") {
    bcr::Core::instance().reset(command.at("dataDir").get<std::string>());
    return {{"ok", true}};
  }
  return {{"ok", false}, {"error", "Unknown command: " + cmd}};
}

}  // namespace

extern "C" BCR_API const char* BCRSIM_Control(const char* commandJson) {
  return bcr::exports::guarded(
      [&] {
        try {
          return runCommand(json::parse(bcr::exports::arg(commandJson))).dump();
        } catch (const std::exception& e) {
          return json{{"ok", false}, {"error", e.what()}}.dump();
        }
      },
      R"({"ok":false,"error":"internal error"})");
}
