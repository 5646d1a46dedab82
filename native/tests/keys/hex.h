/*
 * Small helpers for the key tests: fromHex reads hex two digits per byte, toHex writes lowercase
 * hex, and repeat builds a space-separated phrase, so repeat("zoo", 2, "vote") gives "zoo zoo
 * vote".
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace keys_test {

inline std::vector<std::uint8_t> fromHex(std::string_view hex) {
  auto nibble = [](char c) -> std::uint8_t {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    return static_cast<std::uint8_t>(c - 'A' + 10);
  };
  std::vector<std::uint8_t> out;
  // The loop runs only while a full pair remains, so an odd final digit is dropped and "abc"
  // yields one byte.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>((nibble(hex[i]) << 4) | nibble(hex[i + 1])));
  }
  return out;
}

inline std::string toHex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (std::uint8_t b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

inline std::string repeat(std::string_view word, int times, std::string_view last) {
  std::string out;
  for (int i = 0; i < times; ++i) (out += word) += ' ';
  return out += last;
}

}  // namespace keys_test
