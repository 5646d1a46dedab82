#pragma once

#include <cstdint>
#include <string_view>

#include "core/model/state_json.h"

namespace bcr {

// Amounts of the four ores: iron, aluminium, copper, titanium.
struct Ores {
  std::int64_t fe = 0;
  std::int64_t al = 0;
  std::int64_t cu = 0;
  std::int64_t ti = 0;

  // The amount of one ore by its code ("fe", "al", "cu", "ti"); 0 for others.
  std::int64_t of(std::string_view code) const;
  // The slot of one ore by its code; nullptr for others.
  std::int64_t* slot(std::string_view code);

  Ores& operator+=(const Ores& other);
  Ores& operator-=(const Ores& other);
  Ores half() const { return {fe / 2, al / 2, cu / 2, ti / 2}; }
  // True when every ore of `cost` is at hand.
  bool covers(const Ores& cost) const;
  bool operator==(const Ores&) const = default;
};

inline constexpr const char* kOreCodes[] = {"fe", "al", "cu", "ti"};

BCR_STATE_JSON_DECLARE(Ores)

}  // namespace bcr
