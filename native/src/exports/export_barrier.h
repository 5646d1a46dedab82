#pragma once

#include <exception>
#include <string>

namespace bcr::exports {

// Keeps `text` in the calling thread's result buffer and returns a pointer to
// it; the pointer stays valid until the same thread's next call.
const char* keep(std::string text) noexcept;

// Reads an argument; a null pointer reads as "".
inline std::string arg(const char* text) { return text ? std::string(text) : std::string(); }

// Runs `work` (which returns the answer text) and turns any exception into
// the export's refusal text, so nothing but a text ever leaves the library.
template <typename Work>
const char* guarded(Work&& work, const char* refusal) noexcept {
  try {
    return keep(work());
  } catch (...) {
    return keep(refusal);
  }
}

}  // namespace bcr::exports
