#pragma once

#include <optional>
#include <string_view>

namespace bcr::resources {

// The bytes of one built-in resource, addressed by its relative path
// ("icons/fish.png", "strings/app_strings.json", "audio/lake_sound.mp3").
// Only paths of the built-in table are served; anything else gives nothing.
// Safe to call from any thread; takes no lock.
std::optional<std::string_view> find(std::string_view path);

// True when the path has the only form a resource path may have: segments of
// letters, digits, '_', '.' and '-', joined by single '/', none of them "."
// or "..". Rules out absolute paths, backslashes, drive letters, URLs and NUL.
bool isConfinedPath(std::string_view path);

}  // namespace bcr::resources
