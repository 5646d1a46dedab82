#pragma once

#include <QStringList>
#include <QWidget>

#include "global_state.h"
#include "helper/completion.h"

// While true both passphrase fields hide their text; while true the repeat
// field shows "Passphrase does not match". Both live while a passphrase
// dialog is open and start afresh with the next one.
inline const CellDef<Cell<bool>> pwdVisibleProvider = simpleCell<bool>("pwdVisibleProvider", true, true);
inline const CellDef<Cell<bool>> pwdUnMatchProvider = simpleCell<bool>("pwdUnMatchProvider", false, true);

// The login's passphrase question; on a first run (`isNew`) it also asks for
// a user name and a repeat of the passphrase. Completes, only through a valid
// confirm, with the QStringList [passphrase, user name] (the user name ""
// when not `isNew`). Escape and taps outside do nothing.
Completion showPassphraseDialog(QWidget* context, bool isNew);

// The confirm rule (lengths in UTF-16 units, nothing trimmed): passphrase of
// at least 6; on a first run also equal to the repeat (case-sensitive) and a
// user name of at least 6.
bool passphraseEntriesValid(bool isNew, const QString& passphrase, const QString& repeat, const QString& userName);
