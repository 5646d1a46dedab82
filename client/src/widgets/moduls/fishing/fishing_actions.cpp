/*
 * Turns the answer to a fishing session start into a dialog and serves the fishing dialog with its
 * inventory and release logic. readCatch sorts an answer into one Catch kind and showCatch picks
 * the matching dialog. When the catch dialog closes, the inventory recorded by openCatch is
 * reloaded through prevInventoryLocationProvider. catchVolume, fitLine, entryOf, release and keep
 * are the pure and backend steps that FishingList and the dialog's buttons call on the shared
 * entry vector.
 */
#include "widgets/moduls/fishing/fishing_actions.h"

#include <QCoreApplication>

#include <algorithm>

#include "api/backend.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/global_state.h"
#include "helper/dialog_hooks.h"
#include "helper/guard.h"
#include "models/backend/envelope_reader.h"
#include "widgets/common_widgets/event_dialog.h"
#include "widgets/common_widgets/info_dialog.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/fishing/fishing-dialog.h"
#include "models/providers/inventory_data_provider.h"

namespace FishingActions {

namespace {

using Kind = Catch::Kind;

// Reads an answer other than "null"; throws on one that is neither an error
// envelope nor a list of catches. An answer that names `errorDescription`
// must be an envelope.
Catch decode(const QString& answer) {
  // A plain text search runs before any parsing. Only answers that mention errorDescription go
  // through the envelope reader; every other answer is parsed directly as a list.
  if (answer.contains(QLatin1String("errorDescription"))) {
    const EnvelopeAnswer envelope = readEnvelope(answer);
    // Catch{} defaults to Kind::Unreadable.
    if (envelope.outcome == EnvelopeOutcome::Malformed) return Catch{};
    // Envelope outcomes other than Malformed or Refused fall through and are parsed as a catch
    // list below.
    if (envelope.outcome == EnvelopeOutcome::Refused) return {Kind::Verdict, envelope.error, nullptr};
  }
  auto catches = fishingContentFromJson(answer);
  // An empty optional never equals false, so a single entry with no isObtainable value counts as
  // catches, not as an event.
  const bool event = catches->size() == 1 && catches->front().isObtainable == false;
  return {event ? Kind::Event : Kind::Catches, QString(), std::move(catches)};
}

void showNothing(QWidget* context) {
  showInfoDialog(context, appString(QStringLiteral("fish_dialog_no_fish_header")),
                 appString(QStringLiteral("fish_dialog_no_fish_message_line1")) + QLatin1Char('\n') +
                     appString(QStringLiteral("fish_dialog_no_fish_message_line2")));
}

void showVerdict(QWidget* context, const QString& verdict) {
  // The library's verdict on this player: it is shown, then the game ends.
  showInfoDialog(context, QStringLiteral("Notice"), verdict).then([](const QVariant&) {
    // This runs once the notice completes with any answer, and the application then exits with
    // code 0.
    dialogHooks().exitApplication(0);
  });
}

void showEvent(QWidget* context, const FishingContent& event) {
  QString description = event.EventDescription.value_or(QString());
  // For example, with xpValue 25, "#XP#" in the description becomes "XP: 25". A missing value
  // gives "XP: 0".
  description.replace(QStringLiteral("#XP#"), QStringLiteral("XP: ") + QString::number(event.xpValue.value_or(0)));
  showEventDialog(context, event.EventLabel.value_or(QString()), description, event.EventImageUrl.value_or(QString()));
}

void showCatches(QWidget* context, const SharedList<FishingContent>& catches) {
  // The dialog notes the location on show as it opens; once it closes, that
  // location's inventory is reloaded.
  dialogHooks().showFishingDialog(context, catches).then(QCoreApplication::instance(), [](const QVariant&) {
    // The application object is the context, so the reload still runs after the widget that opened
    // the dialog is gone. The location is read at close time, as written by openCatch.
    guarded("inventory reload after fishing",
            [] { FetchDataApi().getInventoryData(globalStateContainer().value(prevInventoryLocationProvider)); });
  });
}

}  // namespace

QString startSession(const QStringList&) { return Backend::backendFacade().Game.gSessionStart(); }

Catch readCatch(const QString& answer) {
  // The literal answer "null" is checked before decode, because it is neither an envelope nor a
  // list.
  if (answer == QLatin1String("null")) return {Kind::Nothing, QString(), nullptr};
  // If decode throws, attempt gives no value and the answer is treated as Unreadable.
  return attempt("fishing answer", [&] { return decode(answer); }).value_or(Catch{});
}

void showCatch(QWidget* context, const QString& answer) {
  guarded("fishing answer", [&] {
    const Catch read = readCatch(answer);
    switch (read.kind) {
      case Kind::Nothing:
        return showNothing(context);
      case Kind::Verdict:
        return showVerdict(context, read.verdict);
      case Kind::Event:
        // An Event always comes from a list of exactly one entry, so front() has an item to read.
        return showEvent(context, read.catches->front());
      case Kind::Catches:
        return showCatches(context, read.catches);
      case Kind::Unreadable:
        return;  // an answer that is no list of catches ends the tap without a dialog
    }
  });
}

void openCatch() {
  guarded("home inventory", [] {
    // The home city is asked for first. If that call fails, neither the recorded location nor the
    // inventory changes.
    const QString home = Backend::backendFacade().Game.gGetHomeCity();
    StateContainer& cells = globalStateContainer();
    const Shared<InventoryContent> shown = cells.value(inventoryDataProvider);
    // With no inventory on show, the recorded location is the empty string.
    cells.write(prevInventoryLocationProvider, shown ? shown->LocationCode.value_or(QString()) : QString());
    FetchDataApi().getInventoryData(home);
  });
}

double catchVolume(const std::vector<FishingContent>& entries) {
  double volume = 0;
  for (const FishingContent& entry : entries) {
    const double unit = entry.eventVolume.value_or(0);
    // For example, 3 units at 2.5 add 7.5. An entry whose unit volume is 0, negative or missing
    // adds nothing, whatever its quantity.
    if (unit > 0) volume += static_cast<double>(entry.quantity.value_or(0)) * unit;
  }
  return volume;
}

QString fitLine(double volume, const Shared<InventoryContent>& inventory) {
  if (!inventory) return QString();
  const double current = inventory->CurrentCapacity.value_or(0);
  const double maximum = inventory->MaxCapacity.value_or(0);
  // The catch fits when the total equals the maximum: 40 + 10 against 50 gives "". With 45.5, 50
  // and a volume of 5, the total is 50.5, so the line shows "Available: 4.50".
  if (current + volume <= maximum) return QString();
  return QStringLiteral("Inventory: ") + QString::number(current, 'f', 2) + QLatin1Char('/') +
         QString::number(maximum, 'f', 0) + QStringLiteral(" Required: ") + QString::number(volume, 'f', 2) +
         QStringLiteral(" Available: ") + QString::number(maximum - current, 'f', 2);
}

const FishingContent* entryOf(const std::vector<FishingContent>& entries, qint64 eventId) {
  for (const FishingContent& entry : entries) {
    // Comparing an optional with a number never matches an entry that has no eventId.
    if (entry.eventId == eventId) return &entry;
  }
  return nullptr;
}

bool release(std::vector<FishingContent>& entries, qint64 eventId, qint64 quantity) {
  // A thrown call gives no answer here, which is reported as false.
  const std::optional<QString> answer = attempt("release", [&] {
    return Backend::backendFacade().Game.gSessionRemoveItem(QString::number(eventId), static_cast<int>(quantity));
  });
  if (!answer || !readEnvelope(*answer).succeeded()) return false;
  auto first =
      std::find_if(entries.begin(), entries.end(), [&](const FishingContent& e) { return e.eventId == eventId; });
  // If the backend accepted the release but the id is no longer in the list, the list stays as it
  // is and the release still counts as done.
  if (first == entries.end()) return true;
  const qint64 held = first->quantity.value_or(0);
  if (held == quantity) {
    // Every entry with this id goes, not just the first one found.
    std::erase_if(entries, [&](const FishingContent& e) { return e.eventId == eventId; });
  } else if (quantity < held) {
    first->quantity = held - quantity;
  }
  return true;
}

bool keep(double volume) {
  const Shared<InventoryContent>& inventory = globalStateContainer().value(inventoryDataProvider);
  const double current = inventory ? inventory->CurrentCapacity.value_or(0) : 0;
  const double maximum = inventory ? inventory->MaxCapacity.value_or(0) : 0;
  // With no inventory on show, both current and maximum are 0, so only a volume of 0 can be kept.
  if (volume + current > maximum) {
    dialogHooks().showInfoDialog(QStringLiteral("Inventory full"), appString(QStringLiteral("inventory_full")));
    return false;
  }
  // A failure to end the session does not stop the keep: true still comes back and the dialog
  // closes.
  guarded("end of the session", [] { Backend::backendFacade().Game.gSessionEnd(); });
  return true;
}

}  // namespace FishingActions
