/*
 * Shows a yes/no question in a 400 x 250 dialog. "No" closes the dialog without a result. "Yes"
 * does not close it; it calls onYes with the calling widget and the route, so onYes decides when
 * and how to close.
 */
#include "widgets/common_widgets/confirm_dialog.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"

Completion showConfirmDialog(QWidget* context, const QString& question, ConfirmAction onYes) {
  auto* frame = new DialogFrame(QSize(400, 250), {}, QMargins(20, 20, 20, 15), QStringLiteral("confirmDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn();
  column->addWidget(DialogCard::makeHeader(question, QStringLiteral("confirmDialogQuestion"), card));
  column->addStretch();
  auto* no = new ImageButton(QStringLiteral("assets/buttons/no.png"), ImageButton::dialogButtonWidth,
                             QStringLiteral("confirmDialogNo"), card);
  auto* yes = new ImageButton(QStringLiteral("assets/buttons/yes.png"), ImageButton::dialogButtonWidth,
                              QStringLiteral("confirmDialogYes"), card);
  column->addLayout(DialogCard::makeButtonRow({no, yes}));
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("confirmDialog"));
  if (route) {
    QObject::connect(no, &QAbstractButton::clicked, route, [route] { route->close(); });
    // The QPointer makes onYes receive null if the calling widget was destroyed while the dialog
    // was open.
    QPointer<QWidget> caller(context);
    QObject::connect(yes, &QAbstractButton::clicked, route, [route, caller, onYes] {
      // With an empty onYes, tapping "Yes" does nothing and the dialog stays open.
      if (onYes) onYes(caller.data(), route);
    });
  }
  return DialogRoute::completionOf(route);
}
