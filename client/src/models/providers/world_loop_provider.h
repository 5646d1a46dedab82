#pragma once

#include "models/providers/global_state.h"
#include "models/game/world_loop.h"
#include "models/providers/record_holder.h"

// The world; the screens that change or show it (the top bar, the map, the
// control center) replace the state with the decoded answer of gGetWorld.
class WorldLoopNotifier final : public RecordHolder<WorldLoop> {
 public:
  explicit WorldLoopNotifier(StateContainer&) : RecordHolder(std::make_shared<const WorldLoop>()) {}
};

inline const CellDef<WorldLoopNotifier> worldLoopProvider = holderCell<WorldLoopNotifier>("worldLoopProvider");
