#pragma once

#include <nlohmann/json.hpp>

// The commands of the test control (BCRSIM_Control). Compiled into the core,
// but reachable only through the test build's extra export.
namespace bcr::testing {

// Answers {"ok":true,...} or {"ok":false,"error":text}.
nlohmann::json runCommand(const nlohmann::json& command);

}  // namespace bcr::testing
