/*
 * Builds the auto-release settings dialog as a DialogFrame card: header, body text, the
 * AutoReleaseList and a close button are stacked in one column with stretches between them, and
 * the card is then opened as a modal route over the context.
 */
#include "widgets/common_widgets/autorelease_dialog.h"

#include <QVBoxLayout>

#include "widgets/common_widgets/autorelease_list.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/shell_strings.h"

Completion showAutoReleaseDialog(QWidget* context) {
  auto* frame = new DialogFrame(QSize(600, 500), {}, QMargins(20, 15, 20, 15), QStringLiteral("autoReleaseDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn(0);
  column->addWidget(DialogCard::makeHeader(appString(QStringLiteral("autorelease_header")),
                                           QStringLiteral("autoReleaseHeader"), card));
  column->addStretch();
  column->addWidget(DialogCard::makeBody(appString(QStringLiteral("autorelease_content")), 14, true, Qt::AlignCenter,
                                         QStringLiteral("autoReleaseContent"), card));
  column->addStretch();
  // The list reads and follows the settings provider itself, so the dialog passes it nothing.
  column->addWidget(new AutoReleaseList(card));
  column->addStretch();
  auto* close = new ImageButton(QStringLiteral("assets/buttons/close.png"), ImageButton::dialogButtonWidth,
                                QStringLiteral("autoReleaseClose"), card);
  column->addWidget(close, 0, Qt::AlignHCenter);
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("autoReleaseDialog"));
  // DialogRoute::open may give no route, so the close button is wired only when one exists.
  if (route) QObject::connect(close, &QAbstractButton::clicked, route, [route] { route->close(); });
  return DialogRoute::completionOf(route);
}
