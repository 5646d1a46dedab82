/*
 * Builds the message box as a column on a DialogFrame card: header, gap, centred message, then a
 * stretch that pushes the close button to the bottom. It is then opened as a modal route over
 * `context`.
 */
#include "widgets/common_widgets/info_dialog.h"

#include <QPointer>
#include <QVBoxLayout>

#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"

Completion showInfoDialog(QWidget* context, const QString& header, const QString& message) {
  auto* frame = new DialogFrame(QSize(400, 250), {}, QMargins(20, 20, 20, 15), QStringLiteral("infoDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn();
  column->addWidget(DialogCard::makeHeader(header, QStringLiteral("infoDialogHeader"), card));
  column->addSpacing(20);
  column->addWidget(DialogCard::makeBody(message, 16, true, Qt::AlignCenter, QStringLiteral("infoDialogMessage"), card,
                                         DialogCard::LineHeight::Tight));
  column->addStretch();
  auto* close = new ImageButton(QStringLiteral("assets/buttons/close.png"), ImageButton::dialogButtonWidth,
                                QStringLiteral("infoDialogClose"), card);
  column->addWidget(close, 0, Qt::AlignHCenter);
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("infoDialog"));
  // The route is the connection's context, so the link ends with the route. With no route, the
  // button is left unconnected.
  if (route) QObject::connect(close, &QAbstractButton::clicked, route, [route] { route->close(); });
  return DialogRoute::completionOf(route);
}
