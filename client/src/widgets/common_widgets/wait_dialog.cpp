/*
 * Keeps one process-wide "please wait" card in a function-local static that every WaitDialog
 * object reads and writes. The constructor records the widget whose navigator hosts the card,
 * style sets the message, show pushes a non-dismissible route, and hide closes whatever route is
 * held. route is set as soon as the card is pushed, but showing only turns true after the modal
 * show delay, if the route is still open then. So a show that is still waiting already blocks a
 * second show, and hide can close it.
 */
#include "widgets/common_widgets/wait_dialog.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "helper/app_fonts.h"
#include "helper/theme.h"
#include "widgets/kit/dialog_card.h"
#include "widgets/kit/loading_image.h"
#include "widgets/kit/modal_timing.h"
#include "widgets/kit/navigator.h"
#include "widgets/kit/tight_label.h"

namespace {

// route is the pushed card and showing is the delayed "visible" flag; the two differ during the
// show delay.
struct WaitState {
  bool showing = false;
  QPointer<QWidget> opener;
  QPointer<ModalRoute> route;
  QString message;
  Completion pendingShow;
};

WaitState& state() {
  static WaitState module;
  return module;
}

QWidget* makeContent(const QString& message) {
  // The two lines of text and the 60 px picture nearly fill the small card:
  // the text keeps clear of the top edge, and the gap under it is a little
  // narrower, as the picture has a margin of its own.
  auto* card = new DialogCard(150, 150, QMargins(2, 12, 2, 4));
  card->setObjectName(QStringLiteral("waitDialog"));
  auto* column = new QVBoxLayout(card);
  column->setContentsMargins(card->contentsMargins());
  column->setSpacing(0);
  column->addStretch();
  auto* text =
      new TightLabel(message, Theme::headerFont(), DialogCard::textColor(), QStringLiteral("waitDialogMessage"), card);
  column->addWidget(text);
  column->addSpacing(14);
  column->addWidget(new LoadingImage(60, QStringLiteral("waitDialogImage"), card), 0, Qt::AlignHCenter);
  column->addStretch();
  return card;
}

}  // namespace

// Every new WaitDialog replaces the shared opener, so the next show uses the navigator of the most
// recently constructed object's context.
WaitDialog::WaitDialog(QWidget* context, ProgressDialogType) { state().opener = context; }

void WaitDialog::style() {
  if (state().showing) return;
  state().message = QStringLiteral("Please wait...");
}

Completion WaitDialog::show() {
  WaitState& module = state();
  // route is checked as well because during the delay showing is still false while the card is
  // already pushed.
  if (module.showing || module.route) return Completion::done(false);
  Navigator* navigator = Navigator::of(module.opener);
  if (!navigator) return Completion::done(false);
  RouteOptions options;
  options.dismissible = false;
  options.name = QStringLiteral("waitDialog");
  module.route = navigator->push(makeContent(module.message), options);
  Completion shown;
  module.pendingShow = shown;
  // The route is the timer's context, so the callback is dropped if the route object is destroyed
  // first. The check inside covers a route that hide closed or cleared during the delay.
  QTimer::singleShot(ModalTiming::showDelay, module.route, [shown] {
    WaitState& current = state();
    if (!current.route || current.route->isClosed()) return;
    current.showing = true;
    shown.complete(true);
  });
  // A route that went before the wait answers false.
  module.route->completion().then([shown](const QVariant&) { shown.complete(false); });
  return shown;
}

Completion WaitDialog::hide() {
  WaitState& module = state();
  // A hide with nothing open still resets showing, so the shared flag cannot stay stuck at true.
  if (!module.route || module.route->isClosed()) {
    module.showing = false;
    return Completion::done(false);
  }
  module.showing = false;
  QPointer<ModalRoute> route = module.route;
  // The route is cleared before close, so a pending show timer then finds no route and never sets
  // showing.
  module.route = nullptr;
  route->close();
  return Completion::done(true);
}

bool WaitDialog::isShowing() { return state().showing; }
