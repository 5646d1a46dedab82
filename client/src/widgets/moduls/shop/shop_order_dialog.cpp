/*
 * Builds the order question as a modal route and returns the Completion of that route, which
 * resolves with the value the route closes with. Both buttons close with a
 * ShopActions::OrderResult; "yes" closes only when ShopActions::confirmAndReload calls back.
 */
#include "widgets/moduls/shop/shop_order_dialog.h"

#include <QPointer>
#include <QVBoxLayout>

#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/shop/shop_actions.h"

Completion showOrderDialog(QWidget* context, const Shared<ShopCart>& cart) {
  auto* frame = new DialogFrame(QSize(400, 200), {}, QMargins(20, 20, 20, 15), QStringLiteral("orderDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn();
  column->addWidget(DialogCard::makeHeader(appString(QStringLiteral("shop_order_dialog_confirm")),
                                           QStringLiteral("orderDialogQuestion"), card));
  column->addStretch();
  auto* no = new ImageButton(QStringLiteral("assets/buttons/no.png"), ImageButton::dialogButtonWidth,
                             QStringLiteral("orderDialogNo"), card);
  auto* yes = new ImageButton(QStringLiteral("assets/buttons/yes.png"), ImageButton::dialogButtonWidth,
                              QStringLiteral("orderDialogYes"), card);
  column->addLayout(DialogCard::makeButtonRow({no, yes}));
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("orderDialog"), false);
  // When the route does not open, no button is wired and the completion is taken from the null
  // route.
  if (route) {
    QObject::connect(no, &QAbstractButton::clicked, route, [route, cart] {
      route->close(QVariant::fromValue(ShopActions::OrderResult{QStringLiteral("cancel"), cart, 0, QString()}));
    });
    // Both buttons are disabled first, so a second click cannot start another confirmation while
    // one runs.
    QObject::connect(yes, &QAbstractButton::clicked, route, [route, no, yes] {
      no->setEnabled(false);
      yes->setEnabled(false);
      // The route can be gone by the time the callback comes; the QPointer turns such a late close
      // into nothing.
      QPointer<ModalRoute> open(route);
      ShopActions::confirmAndReload([open](const ShopActions::OrderResult& result) {
        if (open) open->close(QVariant::fromValue(result));
      });
    });
  }
  return DialogRoute::completionOf(route);
}
