#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace bcr::keys {

inline constexpr std::size_t kWordCount = 2048;

// The BIP-39 English word list (english.txt, compiled in), sorted, index = word value.
const std::array<std::string_view, kWordCount>& englishWords();

}  // namespace bcr::keys
