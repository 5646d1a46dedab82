#pragma once

// Puts the shell's real dialogs, wait dialog, sounds and snackbar queue into
// the game-state code's dialog hooks (helper/dialog_hooks.h). Start-up calls
// it once, after the root navigator is attached.
void installShellHooks();
