#pragma once

#include "models/providers/global_state.h"

// True while the chat panel is hidden and the page shows its info bar in its
// place; only then do incoming lines count on the chat badge and raise the
// new-message flag.
inline const CellDef<Cell<bool>> chatHiddenProvider = simpleCell("chatHiddenProvider", false);

// Whether the chat button and the panel's minimise control are offered;
// nothing sets it false.
inline const CellDef<Cell<bool>> canHideChatProvider = simpleCell("canHideChatProvider", true);
