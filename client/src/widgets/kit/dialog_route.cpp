/*
 * Opens dialogs as routes pushed on the navigator found from a widget, and wraps forms in a
 * cancel-and-confirm ending. When no navigator is found, the functions that return a Completion
 * give one that is already finished, so callers can chain on it either way.
 */
#include "widgets/kit/dialog_route.h"

#include "helper/guard.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/navigator.h"

namespace DialogRoute {

ModalRoute* open(QWidget* context, QWidget* content, const QString& name, bool dismissible) {
  Navigator* navigator = Navigator::of(context);
  if (!navigator) {
    qWarning("No root navigator to open the dialog '%s' on", qPrintable(name));
    // No route takes the content here, so it is deleted to avoid leaking it.
    delete content;
    return nullptr;
  }
  RouteOptions options;
  options.dismissible = dismissible;
  options.name = name;
  return navigator->push(content, options);
}

Completion openWithCancelConfirm(QWidget* context, DialogFrame* frame, QVBoxLayout* column, const QVariant& cancelValue,
                                 std::function<void(ModalRoute* route)> onConfirm, Qt::Alignment buttons) {
  const QString name = frame->objectName();
  DialogCard* card = frame->card();
  auto* cancel = new ImageButton(QStringLiteral("assets/buttons/cancel.png"), ImageButton::dialogButtonWidth,
                                 name + QStringLiteral("Cancel"), card);
  auto* confirm = new ImageButton(QStringLiteral("assets/buttons/confirm.png"), ImageButton::dialogButtonWidth,
                                  name + QStringLiteral("Confirm"), card);
  column->addStretch();
  column->addLayout(DialogCard::makeButtonRow({cancel, confirm}, buttons));
  // Opened with dismissible left at its default of true.
  ModalRoute* route = open(context, frame, name);
  // Without a route the buttons stay unconnected, and the frame, already deleted by open, is not
  // touched again.
  if (route) {
    // The route is the context of both connections, so they end when the route object is
    // destroyed.
    QObject::connect(cancel, &QAbstractButton::clicked, route, [route, cancelValue] { route->close(cancelValue); });
    QObject::connect(confirm, &QAbstractButton::clicked, route, [route, onConfirm = std::move(onConfirm)] {
      guarded("dialog confirm", [&] { onConfirm(route); });
    });
  }
  return completionOf(route);
}

Completion completionOf(ModalRoute* route) { return route ? route->completion() : Completion::done(); }

}  // namespace DialogRoute
