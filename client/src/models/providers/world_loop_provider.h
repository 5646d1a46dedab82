#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "models/codes.h"
#include "models/game/world_loop.h"
#include "models/providers/global_state.h"
#include "models/providers/record_holder.h"

// The world; the screens that change or show it (the top bar, the map, the
// control center) replace the state with the decoded answer of gGetWorld.
class WorldLoopNotifier final : public RecordHolder<WorldLoop> {
 public:
  explicit WorldLoopNotifier(StateContainer&) : RecordHolder(std::make_shared<const WorldLoop>()) {}
};

inline const CellDef<WorldLoopNotifier> worldLoopProvider = holderCell<WorldLoopNotifier>("worldLoopProvider");

// The facility of `type` in `city`, if it has one.
std::optional<Facility> facilityOf(const WorldCity& city, Type type);
// The facility of `type` in the city `cityCode` of the world held now, and
// its level; none when the city or the facility is gone from it.
std::optional<Facility> worldFacility(const QString& cityCode, Type type);
std::optional<std::int64_t> worldFacilityLevel(const QString& cityCode, Type type);
