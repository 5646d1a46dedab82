#pragma once

// The envelope the game library wraps many of its answers in, as a test
// scripts it.

#include <string>

#include <nlohmann/json.hpp>

// An answer envelope: a success when `error` is empty, else a refusal with
// `error` as its text (errorId 1); `content` is the answer's content as text
// (a record's JSON, a hash, or "" for none).
inline std::string envelope(const std::string& error, const std::string& content = "") {
  return nlohmann::json{{"errorId", error.empty() ? 0 : 1}, {"errorDescription", error}, {"Content", content}}.dump();
}
