#pragma once

#include <QString>

#include <optional>

#include "global_state.h"

// The location whose inventory the inventory page shows; absent until the
// player picks one (the default location is then shown).
inline const CellDef<Cell<std::optional<QString>>> cityProvider = simpleCell("cityProvider", std::optional<QString>());
