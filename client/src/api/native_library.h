#pragma once

// The low-level side of the game library binding: opening bcr_1_0 by its bare
// file name, looking functions up, calling them with UTF-8 texts and copying
// the answers. Used by the facade in backend.h only.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <initializer_list>

#include "api/native_symbol.h"

namespace native {

// The library's file name on this system.
inline constexpr const char* libraryFileName = "bcr_1_0.so";

// Opens the library through the system loader (bare file name); throws
// BackendError with the loader's message when it cannot.
void* openLibrary();

// Calls `symbol` (looked up into `slot` on first use; a failed look-up leaves
// the slot empty and throws) with the given texts, each passed as a fresh
// NUL-terminated UTF-8 buffer. Returns the library's result pointer, which
// stays valid until this thread's next call into the library.
const char* call(void* library, void*& slot, const char* symbol, std::initializer_list<QByteArray> args);

// Copies a result text, decoding UTF-8 strictly: invalid bytes throw.
QString decodeStrict(const char* text, const char* symbol);

}  // namespace native

// The library's functions of one facade (so of one thread), each looked up on
// its first call and kept; a failed look-up leaves its slot empty.
class NativeSlots {
 public:
  explicit NativeSlots(void* library) : m_library(library) {}

  // Calls `symbol` and copies its answer as strictly decoded text.
  QString text(native::Symbol symbol, std::initializer_list<QByteArray> args) {
    return native::decodeStrict(native::call(m_library, m_slots[symbol.slot()], symbol.name(), args), symbol.name());
  }
  // Calls `symbol` and never reads its answer.
  void callOnly(native::Symbol symbol, std::initializer_list<QByteArray> args) {
    native::call(m_library, m_slots[symbol.slot()], symbol.name(), args);
  }
  // Whether `symbol` has been looked up (for tests).
  bool isResolved(native::Symbol symbol) const { return m_slots[symbol.slot()] != nullptr; }

 private:
  void* m_library;
  std::array<void*, native::symbolNames.size()> m_slots{};
};
