#pragma once

#include "api/backend.h"

// The parts of the facade the record tests call directly.
inline auto& game() { return Backend::backendFacade().Game; }
inline auto& inventory() { return Backend::backendFacade().Inventory; }
inline auto& market() { return Backend::backendFacade().Market; }
