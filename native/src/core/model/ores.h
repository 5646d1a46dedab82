#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

namespace bcr {

// Amounts of the four ores: iron, aluminium, copper, titanium.
struct Ores {
  std::int64_t fe = 0;
  std::int64_t al = 0;
  std::int64_t cu = 0;
  std::int64_t ti = 0;

  // The amount of one ore by its code ("fe", "al", "cu", "ti"); 0 for others.
  std::int64_t of(std::string_view code) const;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Ores, fe, al, cu, ti)

}  // namespace bcr
