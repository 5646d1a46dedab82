#include "widgets/moduls/fishing/fishing_actions.h"

#include <QCoreApplication>

#include "api/backend.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/global_state.h"
#include "helper/dialog_hooks.h"
#include "helper/guard.h"
#include "models/backend/a_loop.h"
#include "widgets/common_widgets/event_dialog.h"
#include "widgets/common_widgets/info_dialog.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/fishing/fishing-dialog.h"

namespace FishingActions {

namespace {

using Kind = Catch::Kind;

// Reads an answer other than "null"; throws on one that is neither an error
// envelope nor a list of catches.
Catch decode(const QString& answer) {
  if (answer.contains(QLatin1String("errorDescription"))) {
    const auto envelope = aLoopFromJson(answer);
    if (envelope->hasError()) return {Kind::Verdict, *envelope->errorDescription, nullptr};
  }
  auto catches = fishingContentFromJson(answer);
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
    dialogHooks().exitApplication(0);
  });
}

void showEvent(QWidget* context, const FishingContent& event) {
  QString description = event.EventDescription.value_or(QString());
  description.replace(QStringLiteral("#XP#"), QStringLiteral("XP: ") + QString::number(event.xpValue.value_or(0)));
  showEventDialog(context, event.EventLabel.value_or(QString()), description, event.EventImageUrl.value_or(QString()));
}

void showCatches(QWidget* context, const SharedList<FishingContent>& catches) {
  // The dialog notes the location on show as it opens; once it closes, that
  // location's inventory is reloaded.
  dialogHooks().showFishingDialog(context, catches).then(QCoreApplication::instance(), [](const QVariant&) {
    guarded("inventory reload after fishing",
            [] { FetchDataApi().getInventoryData(globalStateContainer().value(prevInventoryLocationProvider)); });
  });
}

}  // namespace

QString startSession(const QStringList&) { return Backend::backendFacade().Game.gSessionStart(); }

Catch readCatch(const QString& answer) {
  if (answer == QLatin1String("null")) return {Kind::Nothing, QString(), nullptr};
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
        return showEvent(context, read.catches->front());
      case Kind::Catches:
        return showCatches(context, read.catches);
      case Kind::Unreadable:
        return;  // an answer that is no list of catches ends the tap without a dialog
    }
  });
}

void loadHomeInventory() {
  guarded("home inventory", [] { FetchDataApi().getInventoryData(Backend::backendFacade().Game.gGetHomeCity()); });
}

}  // namespace FishingActions
