#pragma once

#include <QStringList>
#include <QWidget>

#include "models/providers/global_state.h"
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

// The confirm rule, nothing trimmed: a passphrase of at least 6 UTF-16 units;
// on a first run also equal to the repeat (case-sensitive) and a user name
// that keeps the library's rule (UserNameRule). The answer is the "Notice"
// text for what is wrong, "" when the entries are valid: for the short form
// it speaks of the passphrase alone; for the first-run form it names the
// first rule the entries break (user name, length, repeat), so that it fits
// the notice's box.
QString loginNotice(bool isNew, const QString& passphrase, const QString& repeat, const QString& userName);
bool passphraseEntriesValid(bool isNew, const QString& passphrase, const QString& repeat, const QString& userName);
