/*
 * Shows errors in a modal card, and provides an invisible listener that opens that card whenever
 * the global error flag is raised. showErrorDialog builds the frame, opens it as a route over the
 * context and wires the close button to that route. ErrorDialog reacts to the flag, clears it, and
 * hands the current error to showErrorDialog without waiting for the result.
 */
#include "widgets/common_widgets/error_dialog.h"

#include <QVBoxLayout>

#include "models/providers/global_state.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/shell_strings.h"

Completion showErrorDialog(QWidget* context, const Error& error) {
  auto* frame = new DialogFrame(QSize(400, 400), {}, QMargins(20, 20, 20, 15), QStringLiteral("errorDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn();
  column->addWidget(DialogCard::makeHeader(appString(QStringLiteral("error_dialog_header")),
                                           QStringLiteral("errorDialogHeader"), card));
  // A missing description gives an empty body rather than failing.
  column->addWidget(DialogCard::makeBody(error.errorDescription.value_or(QString()), 14, true,
                                         Qt::AlignJustify | Qt::AlignTop, QStringLiteral("errorDialogMessage"), card));
  column->addStretch();
  auto* close = new ImageButton(QStringLiteral("assets/buttons/close.png"), ImageButton::dialogButtonWidth,
                                QStringLiteral("errorDialogClose"), card);
  column->addWidget(close, 0, Qt::AlignHCenter);
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("errorDialog"));
  // Without a route the button stays unconnected, and the completion is built from the null route.
  if (route) QObject::connect(close, &QAbstractButton::clicked, route, [route] { route->close(); });
  return DialogRoute::completionOf(route);
}

ErrorDialog::ErrorDialog(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("errorDialogListener"));
  setFixedSize(0, 0);
  StateContainer& container = globalStateContainer();
  listen(this, container.read(errorFlagProvider), [this](bool raised) {
    if (!raised) return;
    StateContainer& cells = globalStateContainer();
    // The flag goes back to false before the box opens, so the next raise is again a change from
    // false to true that the listener sees.
    cells.write(errorFlagProvider, false);
    showErrorDialog(this, cells.value(errorProvider));
  });
}
