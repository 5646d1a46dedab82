#pragma once

#include <optional>
#include <string_view>

namespace bcr::resources {

// The bytes of one built-in resource, addressed by its relative path
// ("icons/fish.png", "strings/app_strings.json", "audio/lake_sound.mp3").
// Only paths of the built-in table are served; anything else gives nothing.
std::optional<std::string_view> find(std::string_view path);

}  // namespace bcr::resources
