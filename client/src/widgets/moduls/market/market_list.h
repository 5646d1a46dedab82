#pragma once

// The market page's city cell, `cityProviderMarket`, lives with the state
// cells: the badge counters read it too.
#include "models/providers/page_location_cells.h"
