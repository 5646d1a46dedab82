/*
 * Looks up one of the four ore amounts by its code and does field-by-field arithmetic and
 * comparison on them. A single template helper serves both the const reader and the mutable slot.
 */
#include "core/model/ores.h"

#include <optional>

#include "core/model/codes.h"

namespace bcr {

namespace {

// The amount of one ore by its code in `ores`, const or not; nullptr for other codes.
template <typename Amounts>
auto oreSlot(Amounts& ores, std::string_view code) -> decltype(&ores.fe) {
  // Unrecognised codes yield nullptr, so of() returns 0 and slot() returns nullptr.
  const std::optional<Ore> ore = oreFromString(code);
  if (!ore) return nullptr;
  switch (*ore) {
    case Ore::Fe:
      return &ores.fe;
    case Ore::Al:
      return &ores.al;
    case Ore::Cu:
      return &ores.cu;
    case Ore::Ti:
      return &ores.ti;
  }
  // Reached only for an enum value outside the four cases.
  return nullptr;
}

}  // namespace

std::int64_t Ores::of(std::string_view code) const {
  // Called with a const Ores, so decltype makes the helper return a const pointer.
  const std::int64_t* held = oreSlot(*this, code);
  return held ? *held : 0;
}

std::int64_t* Ores::slot(std::string_view code) { return oreSlot(*this, code); }

Ores& Ores::operator+=(const Ores& o) {
  fe += o.fe;
  al += o.al;
  cu += o.cu;
  ti += o.ti;
  return *this;
}

Ores& Ores::operator-=(const Ores& o) {
  // Subtraction has no floor, so amounts may go below zero; covers() tells beforehand whether they
  // stay at or above it.
  fe -= o.fe;
  al -= o.al;
  cu -= o.cu;
  ti -= o.ti;
  return *this;
}

// Equal amounts count as covered: fe 3 covers a cost of fe 3.
bool Ores::covers(const Ores& cost) const { return fe >= cost.fe && al >= cost.al && cu >= cost.cu && ti >= cost.ti; }

}  // namespace bcr
