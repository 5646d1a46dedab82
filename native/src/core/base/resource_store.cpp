/*
 * Serves built-in resource bytes by relative path. find() rejects any path that is not confined,
 * then looks it up in a map built once from table(); the map's views point into the table's static
 * data.
 */
#include "core/base/resource_store.h"

#include <string>
#include <unordered_map>

#include "resource_table.h"

namespace bcr::resources {

namespace {

bool isPathCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
}

// Empty segments rule out a leading '/', a trailing '/' and '//'.
bool isConfinedSegment(std::string_view segment) {
  if (segment.empty() || segment == "." || segment == "..") return false;
  for (char c : segment) {
    if (!isPathCharacter(c)) return false;
  }
  return true;
}

// Built once, on first use (thread-safe static initialisation); read-only after.
const std::unordered_map<std::string_view, std::string_view>& index() {
  static const auto* map = [] {
    auto* built = new std::unordered_map<std::string_view, std::string_view>();
    // When two entries share a path, the later one wins.
    for (const TableEntry& entry : table()) built->insert_or_assign(entry.path, entry.bytes);
    return built;
  }();
  return *map;
}

}  // namespace

bool isConfinedPath(std::string_view path) {
  if (path.empty()) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    const std::string_view segment =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // "icons/fish.png" passes as "icons" then "fish.png"; "a/../b" stops at "..".
    if (!isConfinedSegment(segment)) return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

std::optional<std::string_view> find(std::string_view path) {
  if (!isConfinedPath(path)) return std::nullopt;
  const auto& map = index();
  const auto found = map.find(path);
  if (found == map.end()) return std::nullopt;
  return found->second;
}

}  // namespace bcr::resources
