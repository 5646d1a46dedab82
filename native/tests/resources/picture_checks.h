#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Structural checks of picture bytes, without an image library: enough to
// know a picture is whole and how large it is.
namespace picture_checks {

struct PngInfo {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int colourType = 0;
};

// The PNG's size and colour type when the bytes are a complete PNG: signature,
// IHDR first, at least one IDAT, IEND last, every chunk's CRC right.
std::optional<PngInfo> readPng(std::string_view bytes);

// The number of frames of a GIF, when the bytes are a complete GIF
// (header, blocks, trailer).
std::optional<int> countGifFrames(std::string_view bytes);

}  // namespace picture_checks
