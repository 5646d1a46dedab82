#pragma once

#include <span>
#include <string_view>

namespace bcr::resources {

// One built-in resource: its served path and its bytes. The bytes live in the
// library's read-only data for the life of the process.
struct TableEntry {
  std::string_view path;
  std::string_view bytes;
};

// Every built-in resource, in manifest order (generated at build time from
// native/resources/manifest.txt).
std::span<const TableEntry> table();

}  // namespace bcr::resources
