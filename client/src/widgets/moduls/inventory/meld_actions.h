#pragma once

// What the meld dialogs do with the game library, for the two screens that
// meld: the inventory's item menu and the achievements page's meld cards.
// UI thread only; failures go to the error dialog.

#include <QString>

#include "helper/completion.h"

namespace MeldActions {

// A meld of `meldCode`: `iMeld`, the meld dialog over the root navigator's
// page, then on "success" `iMeldConfirm(code, "1")`, "meld_done.mp3" and one
// more achievement (which reloads the achievements and melds). The
// completion finishes with true once the meld was made, false otherwise.
Completion meldItem(const QString& meldCode);

}  // namespace MeldActions
