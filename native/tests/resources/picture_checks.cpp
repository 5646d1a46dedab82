/*
 * Reads PNG and GIF structure using only the standard library. readPng walks the PNG chunk list
 * and checks each chunk's CRC-32, and countGifFrames walks the GIF block list. sizeMismatch looks
 * a picture up in the resource store and compares the size readPng reads against the expected one.
 */
#include "picture_checks.h"

#include <array>
#include <string>

#include "core/base/resource_store.h"

namespace picture_checks {

namespace {

// The table-driven CRC-32 that PNG chunks carry: the 256-entry table is built once, then each byte
// updates the register through one lookup, with the standard inversion at start and end.
std::uint32_t crc32(std::string_view data) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char byte : data) c = table[(c ^ byte) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Reads the most significant byte first, as PNG stores its integers: bytes 00 00 00 0D give 13.
std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint8_t byteAt(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

// Skips a run of GIF data sub-blocks; false when the bytes end inside it.
bool skipSubBlocks(std::string_view bytes, std::size_t& at) {
  // Each sub-block is a length byte followed by that many bytes. A zero length ends the run and
  // leaves at just past it; if at passes the end first, the run was cut short.
  while (at < bytes.size()) {
    const std::size_t length = byteAt(bytes, at);
    ++at;
    if (length == 0) return true;
    at += length;
  }
  return false;
}

}  // namespace

std::optional<PngInfo> readPng(std::string_view bytes) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.substr(0, 8) != kSignature) return std::nullopt;
  std::size_t at = 8;
  PngInfo info;
  bool sawHeader = false;
  bool sawData = false;
  // Each chunk is a 4-byte length, a 4-byte type, the data bytes and a 4-byte CRC over type and
  // data: 12 + length bytes in all.
  while (at + 12 <= bytes.size()) {
    const std::uint32_t length = bigEndian32(bytes, at);
    // at + 12 <= size holds here, so the subtraction cannot wrap. A length of 20 with 30 bytes
    // left is refused, since 30 - 12 = 18.
    if (length > bytes.size() - at - 12) return std::nullopt;
    const std::string_view type = bytes.substr(at + 4, 4);
    if (crc32(bytes.substr(at + 4, 4 + length)) != bigEndian32(bytes, at + 8 + length)) return std::nullopt;
    if (!sawHeader) {
      if (type != "IHDR" || length != 13) return std::nullopt;
      info.width = bigEndian32(bytes, at + 8);
      info.height = bigEndian32(bytes, at + 12);
      // The colour type is IHDR data byte 9, after width, height and bit depth.
      info.colourType = byteAt(bytes, at + 17);
      sawHeader = true;
    }
    if (type == "IDAT") sawData = true;
    at += 12 + length;
    // IEND must close the bytes exactly; trailing bytes, or no IDAT before it, make the PNG not
    // whole.
    if (type == "IEND") return (sawData && at == bytes.size()) ? std::optional<PngInfo>(info) : std::nullopt;
  }
  return std::nullopt;
}

std::optional<int> countGifFrames(std::string_view bytes) {
  if (bytes.size() < 13 || (bytes.substr(0, 6) != "GIF89a" && bytes.substr(0, 6) != "GIF87a")) return std::nullopt;
  std::size_t at = 13;
  const std::uint8_t flags = byteAt(bytes, 10);
  // A set top bit means a global palette follows the 13-byte header, with 3 bytes for each of
  // 2^(n+1) entries: low bits 7 give 3 * 256 = 768 bytes.
  if (flags & 0x80u) at += 3u * (1u << ((flags & 0x07u) + 1));
  int frames = 0;
  while (at < bytes.size()) {
    const std::uint8_t introducer = byteAt(bytes, at);
    if (introducer == 0x3B) return frames;  // trailer
    if (introducer == 0x21) {               // extension: label, then sub-blocks
      at += 2;
      if (!skipSubBlocks(bytes, at)) return std::nullopt;
    } else if (introducer == 0x2C) {  // image: descriptor, local palette, LZW size, data
      if (at + 10 > bytes.size()) return std::nullopt;
      const std::uint8_t imageFlags = byteAt(bytes, at + 9);
      at += 10;
      if (imageFlags & 0x80u) at += 3u * (1u << ((imageFlags & 0x07u) + 1));
      at += 1;
      if (!skipSubBlocks(bytes, at)) return std::nullopt;
      ++frames;
    } else {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::string sizeMismatch(const ExpectedPicture& picture) {
  const auto bytes = bcr::resources::find(picture.path);
  if (!bytes) return std::string("not served: ") + picture.path;
  const auto png = readPng(*bytes);
  if (!png) return std::string("not a whole PNG: ") + picture.path;
  if (png->width != picture.width || png->height != picture.height) {
    return std::string(picture.path) + " is " + std::to_string(png->width) + "x" + std::to_string(png->height) +
           ", not " + std::to_string(picture.width) + "x" + std::to_string(picture.height);
  }
  return {};
}

}  // namespace picture_checks
