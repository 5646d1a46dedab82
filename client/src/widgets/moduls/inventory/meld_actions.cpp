/*
 * Runs a meld as two library calls with a dialog between them. `meldItem` calls `iMeld`, parses
 * the answer into `MeldInfoData` and shows `showMeldDialog`. Only a "success" result leads to
 * `confirmMeld`. Failures are raised through `errorProvider`, and the completion finishes false
 * whenever a step fails.
 */
#include "widgets/moduls/inventory/meld_actions.h"

#include <chrono>

#include "api/backend.h"
#include "helper/dialog_hooks.h"
#include "models/backend/envelope_reader.h"
#include "models/backend/meld_info_data.h"
#include "models/providers/error_provider.h"
#include "models/providers/event_count_provider.h"
#include "widgets/moduls/inventory/meld_dialogs.h"

namespace MeldActions {

namespace {

Backend& facade() { return Backend::backendFacade(); }
void raise(const QString& text) { cells().read(errorProvider).raiseErrorWithParams(text); }

// The meld's second step, after the dialog said "success": true once made.
bool confirmMeld(const QString& meldCode) {
  // `done` stays false if the confirm answer carries error text or if `reported` stops the block.
  // The sound and the achievement count only follow an empty error.
  bool done = false;
  reported([&] {
    const QString error = readEnvelope(facade().Inventory.iMeldConfirm(meldCode, QStringLiteral("1"))).error;
    if (!error.isEmpty()) return raise(error);
    dialogHooks().playSound(QStringLiteral("meld_done.mp3"), std::chrono::milliseconds(0));
    cells().read(eventCountProvider).setAchievementCount(1);
    done = true;
  });
  return done;
}

}  // namespace

Completion meldItem(const QString& meldCode) {
  const Completion made;
  Shared<MeldInfoData> info;
  reported([&] {
    const EnvelopeAnswer answer = readEnvelope(facade().Inventory.iMeld(meldCode));
    if (!answer.succeeded()) return raise(answer.error);
    info = meldInfoDataFromJson(answer.content);
  });
  // `info` stays empty when `iMeld` did not succeed or its block was stopped, and then no dialog
  // opens.
  if (!info) {
    made.complete(false);
    return made;
  }
  showMeldDialog(nullptr, *info).then([made, meldCode](const QVariant& result) {
    // Because `&&` short-circuits, any result other than "success" finishes false without calling
    // `iMeldConfirm`.
    made.complete(result.toString() == QLatin1String("success") && confirmMeld(meldCode));
  });
  return made;
}

}  // namespace MeldActions
