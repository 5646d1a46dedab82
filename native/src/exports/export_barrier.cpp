#include "exports/export_barrier.h"

namespace bcr::exports {

const char* keep(std::string text) noexcept {
  thread_local std::string buffer;
  try {
    buffer = std::move(text);
  } catch (...) {
    buffer.clear();
  }
  return buffer.c_str();
}

}  // namespace bcr::exports
