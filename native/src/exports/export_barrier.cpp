/*
 * Gives every export a single text to return. `keep` parks each answer in a per-thread buffer.
 * `failure` turns a refusal or an internal error into the fixed text that the call's result kind
 * expects. `beforeCall` lets test hooks replace an answer. The `call` template in the header reads
 * the arguments into `CallArgs`, asks `beforeCall`, runs the work and passes the result through
 * `keep`. Each thread's buffer is overwritten by that thread's next call.
 */
#include "exports/export_barrier.h"

#include <string.h>

#include "core/base/call_hooks.h"
#include "core/base/envelope.h"

namespace bcr::exports {

// If the assignment throws, an empty text is returned, because no exception may leave this
// noexcept barrier.
const char* keep(std::string text) noexcept {
  thread_local std::string buffer;
  try {
    buffer = std::move(text);
  } catch (...) {
    buffer.clear();
  }
  return buffer.c_str();
}

// Overwrites each argument's bytes in place before the strings release their storage.
CallArgs::~CallArgs() {
  for (std::string& value : values) explicit_bzero(value.data(), value.size());
}

namespace {

std::string failureText(ResultForm form, std::string_view reason, bool internal) {
  const std::string said = internal ? "Internal error: " + std::string(reason) : std::string(reason);
  switch (form) {
    case ResultForm::Envelope:
      return envelopeError(said, internal ? 99 : 1);
    case ResultForm::Ok:
      // An empty reason, a bare "OK" or a reason starting with '{' becomes "Refused.", so a
      // failure cannot be read as success or as a JSON answer.
      return said.empty() || said == "OK" || said[0] == '{' ? "Refused." : said;
    case ResultForm::Bool:
      return "FALSE";
    case ResultForm::View:
      return "ERROR: " + said;
    case ResultForm::PlayerId:
      return "0";
    case ResultForm::HomeCity:
      return "SAT-LAKE";
    case ResultForm::Resource:
    case ResultForm::Text:
    case ResultForm::Empty:
      return "";
    case ResultForm::Null:
      return "null";
    case ResultForm::Unread:
      return "ERROR";
  }
  return "ERROR";
}

}  // namespace

const char* failure(ResultForm form, std::string_view reason, bool internal) noexcept {
  try {
    return keep(failureText(form, reason, internal));
  } catch (...) {
    return keep(form == ResultForm::Envelope ? R"({"errorId":99,"errorDescription":"Internal error","Content":""})"
                                             : "ERROR");
  }
}

bool beforeCall(const char* symbol, const Args& args, std::string& answer) {
  if (auto injected = CallHooks::instance().before(symbol, args)) {
    answer = std::move(*injected);
    return true;
  }
  return false;
}

}  // namespace bcr::exports
