#pragma once

#include <tuple>

#include "models/record_types.h"

// Amounts of the four ores, iron, aluminium, copper and titanium: the player's
// ores, and every price or yield in ore. Each record that holds them is its
// own class built on this one.
struct OreAmounts {
  OptInt fe;
  OptInt al;
  OptInt cu;
  OptInt ti;
};

inline constexpr auto oreAmountKeys =
    std::make_tuple("fe", &OreAmounts::fe, "al", &OreAmounts::al, "cu", &OreAmounts::cu, "ti", &OreAmounts::ti);
