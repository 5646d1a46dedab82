/*
 * Shows one process-wide progress strip as a modal route that cannot be dismissed. Every
 * ProgressDialog object writes into the same static ProgressState: `style` fills in the look, and
 * `show` pushes a ProgressBody onto the opener's navigator. `show` answers through a Completion
 * whether the strip really appeared after the show delay, and `hide` closes the route. `showing`
 * becomes true only when that delay passes with the route still open, and the route's completion
 * clears it unless a newer route has taken over.
 */
#include "progress_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "widgets/kit/loading_image.h"
#include "widgets/kit/modal_timing.h"
#include "widgets/kit/navigator.h"

namespace {

// The QPointer fields turn null once the opener widget or the route is destroyed, and `show` and
// `hide` test them for that.
struct ProgressState {
  bool showing = false;
  QPointer<QWidget> opener;
  QPointer<ModalRoute> route;
  QString message;
  QColor background = Qt::white;
  QFont messageFont;
  QColor messageColor = Qt::black;
  // Set by `style` or by `ensureLook`. While it is false, `show` first applies the default message
  // font.
  bool styled = false;
  Qt::LayoutDirection direction = Qt::LeftToRight;
};

ProgressState& state() {
  static ProgressState module;
  return module;
}

// The strip's body: padding 8, then gap, picture, gap, message, gap.
class ProgressBody : public QWidget {
 public:
  ProgressBody() {
    const ProgressState& module = state();
    setObjectName(QStringLiteral("progressDialog"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(450, 150);
    // The direction is the one given to the most recently constructed ProgressDialog, read when
    // `show` builds the body.
    setLayoutDirection(module.direction);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(0);
    row->addSpacing(8);
    row->addWidget(new LoadingImage(60, QStringLiteral("progressDialogImage"), this), 0,
                   Qt::AlignVCenter | Qt::AlignLeft);
    row->addSpacing(8);
    auto* text = new QLabel(module.message, this);
    text->setObjectName(QStringLiteral("progressDialogMessage"));
    // Plain text, so the message is never read as rich text.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->setFont(module.messageFont);
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, module.messageColor);
    text->setPalette(palette);
    row->addWidget(text, 1);
    row->addSpacing(8);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The widget's background is translucent, so only this rounded rectangle is painted and the
    // corners outside the radius stay see-through.
    painter.setBrush(state().background);
    painter.drawRoundedRect(rect(), ProgressDialog::cornerRadius, ProgressDialog::cornerRadius);
  }
};

// Supplies an 18 px demi-bold font when `style` was never called. Once any look has been set, it
// leaves that look alone.
void ensureLook() {
  ProgressState& module = state();
  if (module.styled) return;
  module.messageFont = QFont();
  module.messageFont.setPixelSize(18);
  module.messageFont.setWeight(QFont::DemiBold);
  module.styled = true;
}

}  // namespace

ProgressDialog::ProgressDialog(QWidget* context, ProgressDialogType, Qt::LayoutDirection direction) {
  state().opener = context;
  state().direction = direction;
}

void ProgressDialog::style(const QColor& background, const QFont& messageFont, const QColor& messageColor) {
  ProgressState& module = state();
  // A strip that is already visible keeps its message and look.
  if (module.showing) return;
  module.message = QStringLiteral("Please wait... Initializing");
  module.background = background;
  module.messageFont = messageFont;
  module.messageColor = messageColor;
  module.styled = true;
}

Completion ProgressDialog::show() {
  ProgressState& module = state();
  // A second `show` while a route is still alive, whether waiting or shown, answers false at once
  // instead of stacking strips.
  if (module.showing || module.route) return Completion::done(false);
  Navigator* navigator = Navigator::of(module.opener);
  // Nothing is pushed when there is no navigator above the opener, or when the opener has been
  // destroyed.
  if (!navigator) return Completion::done(false);
  ensureLook();
  RouteOptions options;
  options.dismissible = false;
  options.barrierColor = Qt::transparent;
  options.alignment = Qt::AlignLeft | Qt::AlignBottom;
  options.margin = 24;
  options.name = QStringLiteral("progressDialog");
  ModalRoute* route = navigator->push(new ProgressBody, options);
  module.route = route;
  Completion shown;
  // The strip no longer shows once its route has gone, however it went.
  route->completion().then([shown, guard = QPointer<ModalRoute>(route)](const QVariant&) {
    // Clears `showing` only when this route is still the current one or there is none. If `hide`
    // and a new `show` have already installed a newer route, this old route's late completion must
    // not mark the new strip hidden.
    if (state().route == guard || !state().route) state().showing = false;
    shown.complete(false);
  });
  // The timer is tied to the route, so it never fires after the route is destroyed. A route closed
  // during the wait never sets `showing`, and `shown` is completed false by the handler above.
  QTimer::singleShot(ModalTiming::showDelay, route, [shown, route] {
    if (route->isClosed()) return;
    state().showing = true;
    shown.complete(true);
  });
  return shown;
}

Completion ProgressDialog::hide() {
  ProgressState& module = state();
  QPointer<ModalRoute> route = module.route;
  // The state is cleared before closing, so the route's completion handler finds no current route.
  module.route = nullptr;
  module.showing = false;
  // Answers false when nothing is open to close, for example on a second `hide`.
  if (!route || route->isClosed()) return Completion::done(false);
  route->close();
  return Completion::done(true);
}

bool ProgressDialog::isShowing() { return state().showing; }
