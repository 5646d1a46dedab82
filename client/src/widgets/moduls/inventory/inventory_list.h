#pragma once

// The inventory page's location cell, `cityProvider`, lives with the state
// cells: the badge counters read it too.
#include "models/providers/page_location_cells.h"
