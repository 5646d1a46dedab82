#pragma once

// The locations the inventory and market pages show. The pages write them;
// the badge counters read them to reload the view of the location in sight.

#include <QString>

#include <optional>

#include "models/providers/global_state.h"

// The location whose inventory the inventory page shows; absent until the
// player picks one (the default location is then shown).
inline const CellDef<Cell<std::optional<QString>>> cityProvider = simpleCell("cityProvider", std::optional<QString>());

// The city whose market the market page shows; absent until the player picks
// one (the default location is then shown).
inline const CellDef<Cell<std::optional<QString>>> cityProviderMarket =
    simpleCell("cityProviderMarket", std::optional<QString>());
