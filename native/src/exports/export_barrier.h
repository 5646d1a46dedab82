#pragma once

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"

namespace bcr::exports {

// Keeps `text` in the calling thread's result buffer and returns a pointer to
// it; the pointer stays valid until the same thread's next call.
const char* keep(std::string text) noexcept;

// The truth words of the library.
inline std::string boolWord(bool value) { return value ? "TRUE" : "FALSE"; }

// Reads an argument; a null pointer reads as "".
inline std::string arg(const char* text) { return text ? std::string(text) : std::string(); }

// The result kinds of the exports; each has its own failure form.
enum class ResultForm {
  Envelope,  // {"errorId":..,"errorDescription":"<reason>","Content":""}
  Ok,        // "OK", or the reason
  Bool,      // "FALSE"
  View,      // "ERROR: <reason>"
  PlayerId,  // "0"
  HomeCity,  // "SAT-LAKE"
  Resource,  // "" (zero bytes)
  Text,      // version and address: never fails in practice; "" otherwise
  Empty,     // ""
  Null,      // "null"
  Unread     // "ERROR"
};

// The failure form of `form` for a refusal (`internal` false) or an internal
// failure. Never throws; falls back to a fixed text.
const char* failure(ResultForm form, std::string_view reason, bool internal) noexcept;

using Args = std::vector<std::string>;

// The copies of a call's arguments, wiped when the call ends (some are
// passphrases).
struct CallArgs {
  Args values;
  CallArgs() = default;
  CallArgs(const CallArgs&) = delete;
  CallArgs& operator=(const CallArgs&) = delete;
  ~CallArgs();
};

// Test hooks (call log, injected answers) and the call's latency.
// Returns true and sets `answer` when an injected answer replaces the call.
bool beforeCall(const char* symbol, const Args& args, std::string& answer);

// Runs one export: reads its arguments, runs `work(args)` (which returns the
// answer text) and turns every exception into the call's failure form, so
// nothing but a text ever leaves the library. `symbol` is the export's own
// name, passed as `__func__` so that each export spells its name once:
//   BCR_API const char* M58(void) {
//     return call(__func__, ResultForm::View, {}, [](const Args&) { return views::world(); });
//   }
template <typename Work>
const char* call(const char* symbol, ResultForm form, std::initializer_list<const char*> raw, Work&& work) noexcept {
  try {
    CallArgs args;
    args.values.reserve(raw.size());
    for (const char* text : raw) args.values.push_back(arg(text));
    std::string answer;
    if (beforeCall(symbol, args.values, answer)) return keep(std::move(answer));
    return keep(work(static_cast<const Args&>(args.values)));
  } catch (const Refusal& refusal) {
    return failure(form, refusal.what(), false);
  } catch (const std::exception& error) {
    return failure(form, error.what(), true);
  } catch (...) {
    return failure(form, "unexpected failure", true);
  }
}

// A command whose rules come later: "Not logged in." or "not available yet",
// in the call's own failure form (`symbol` as for `call`).
const char* notYet(const char* symbol, ResultForm form, std::initializer_list<const char*> raw) noexcept;

// Turns an older-style guarded block into the same barrier (test control).
template <typename Work>
const char* guarded(Work&& work, const char* refusal) noexcept {
  try {
    return keep(work());
  } catch (...) {
    return keep(refusal);
  }
}

}  // namespace bcr::exports
