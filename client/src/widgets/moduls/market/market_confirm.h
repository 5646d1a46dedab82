#pragma once

// The market's one confirmation, shared by the inventory's listing and offer,
// the order book and the accept dialogs: `mConfirm` on a compute worker
// behind the wait dialog, its envelope read on the UI thread.

#include <QString>
#include <QStringList>

#include <functional>

namespace MarketConfirm {

// Runs the confirmation, then `done(error)` on the UI thread: "" when the
// envelope reports success, else the refusal (the envelope's description,
// the whole answer when it is no envelope, or a text saying the worker could
// not run). `done` runs guarded.
void run(std::function<void(const QString& error)> done);

// The worker's operation: `mConfirm` through the calling worker's own facade
// (the argument is not used); the answer as it came.
QString marketConfirm(const QStringList& argument);

}  // namespace MarketConfirm
