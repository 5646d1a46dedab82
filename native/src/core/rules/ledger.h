#pragma once

// The money rules the market, shop and wallet commands share live in the
// model (core/model/ledger.h), below the simulation, so that the traders and
// the draws book their payments with the same helpers.
#include "core/model/ledger.h"
