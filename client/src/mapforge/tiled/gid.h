#pragma once

#include <cstdint>

#include "spritecore/image_flip.h"

namespace mapforge::tiled {

// A cell's global tile id as Tiled writes it: the tile's gid in the low bits
// and, in the three highest bits of the 32, how the cell turns the tile.
inline constexpr std::int64_t flippedHorizontallyFlag = 0x80000000;
inline constexpr std::int64_t flippedVerticallyFlag = 0x40000000;
inline constexpr std::int64_t flippedDiagonallyFlag = 0x20000000;

struct CellGid {
  std::int64_t gid = 0;  // the flags masked off
  spritecore::ImageFlip flip;
};

inline CellGid splitGid(std::int64_t written) {
  constexpr std::int64_t flags = flippedHorizontallyFlag | flippedVerticallyFlag | flippedDiagonallyFlag;
  return {written & ~flags,
          {(written & flippedHorizontallyFlag) != 0, (written & flippedVerticallyFlag) != 0,
           (written & flippedDiagonallyFlag) != 0}};
}

}  // namespace mapforge::tiled
