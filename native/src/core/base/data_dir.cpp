#include "core/base/data_dir.h"

#include <cstdlib>

namespace bcr {

namespace {
const char* nonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return (value && *value) ? value : nullptr;
}
}  // namespace

std::filesystem::path defaultDataDir() {
  if (const char* dir = nonEmptyEnv("BCR_DATA_DIR")) return dir;
  if (const char* xdg = nonEmptyEnv("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "BrineCrest";
  const char* home = nonEmptyEnv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local" / "share" / "BrineCrest";
}

}  // namespace bcr
