#pragma once

#include <QString>

#include <optional>

#include "global_state.h"

// The city whose market the market page shows; absent until the player picks
// one (the default location is then shown).
inline const CellDef<Cell<std::optional<QString>>> cityProviderMarket =
    simpleCell("cityProviderMarket", std::optional<QString>());
