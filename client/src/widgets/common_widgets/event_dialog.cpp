/*
 * Builds an event box with a header, a justified italic message and a picture, plus a close cross
 * over the card's corner. The frame is opened as a route over the context, only the cross is wired
 * here to close it, and the completion comes from that route.
 */
#include "widgets/common_widgets/event_dialog.h"

#include <QVBoxLayout>

#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/shell_images.h"

Completion showEventDialog(QWidget* context, const QString& header, const QString& message, const QString& imagePath) {
  // The outer margins of 5 at the top and 8 at the right match the offsets given to addCornerCross
  // below, leaving room for the cross to stand past the card's edge.
  auto* frame =
      new DialogFrame(QSize(400, 375), QMargins(0, 5, 8, 0), QMargins(20, 20, 20, 20), QStringLiteral("eventDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn();
  column->addWidget(DialogCard::makeHeader(header, QStringLiteral("eventDialogHeader"), card));
  column->addWidget(DialogCard::makeBody(message, 14, true, Qt::AlignJustify | Qt::AlignTop,
                                         QStringLiteral("eventDialogMessage"), card));
  auto* picture = new QLabel(card);
  picture->setObjectName(QStringLiteral("eventDialogImage"));
  picture->setAlignment(Qt::AlignCenter);
  // The picture is scaled down to fit 360 x 200 and centred in a label fixed at 200 px high.
  picture->setPixmap(ShellImages::scaledDown(ShellImages::image(imagePath), QSize(360, 200)));
  picture->setFixedHeight(200);
  column->addWidget(picture);
  column->addStretch();
  ImageButton* cross = frame->addCornerCross(30, 5, 8, QStringLiteral("eventDialogClose"));
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("eventDialog"));
  if (route) QObject::connect(cross, &QAbstractButton::clicked, route, [route] { route->close(); });
  return DialogRoute::completionOf(route);
}
