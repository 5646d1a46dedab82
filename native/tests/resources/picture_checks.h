#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

// A picture the client names, at the size it cuts or draws it by.
struct ExpectedPicture {
  const char* path;
  std::uint32_t width;
  std::uint32_t height;
};

// Empty when the resource table serves `picture.path` as a whole PNG of its
// size; otherwise what is wrong with it.
std::string sizeMismatch(const ExpectedPicture& picture);

// The number of frames of a GIF, when the bytes are a complete GIF
// (header, blocks, trailer).
std::optional<int> countGifFrames(std::string_view bytes);

}  // namespace picture_checks
