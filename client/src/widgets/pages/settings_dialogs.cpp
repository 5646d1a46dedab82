/*
 * Builds the two settings dialogs and the text of the second. showPassDialog asks for the
 * passphrase and closes its route with a one-entry list, "empty", "success" or "failure", which
 * the settings page reads. showWalletDialog reads the wallet rows and, when there are any, opens a
 * read-only box showing walletInfoText's seed and addresses.
 */
#include "widgets/pages/settings_dialogs.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "helper/theme.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/form_field.h"
#include "widgets/pages/settings_actions.h"

QString walletInfoText(const std::vector<SettingsWalletData>& rows) {
  // With two rows whose seeds are s1 and s2 and addresses a1 and a2, the text is "Seed:", s1,
  // "Addresses:", a1, a2, each followed by a blank line; only the first row's seed is shown.
  const QString blank = QStringLiteral("\n\n");
  QString text = QStringLiteral("Seed:") + blank;
  if (!rows.empty()) text += rows.front().BIP_39_SEED.value_or(QString()) + blank;
  text += QStringLiteral("Addresses:") + blank;
  for (const auto& row : rows) text += row.BCH_ADDR.value_or(QString()) + blank;
  return text;
}

Completion showPassDialog(QWidget* context) {
  auto* frame = new DialogFrame(QSize(400, 225), {}, QMargins(20, 20, 20, 15), QStringLiteral("passDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn();
  column->addWidget(
      DialogCard::makeHeader(QStringLiteral("Enter passphrase:"), QStringLiteral("passDialogHeader"), card));
  column->addSpacing(20);
  QLineEdit* field = FormField::make(QStringLiteral("passDialogField"), QStringLiteral("Enter passphrase:"), card);
  FormField::blockSelection(field);
  column->addWidget(field);
  column->addStretch();
  auto* confirm = new ImageButton(QStringLiteral("assets/buttons/confirm.png"), ImageButton::dialogButtonWidth,
                                  QStringLiteral("passDialogConfirm"), card);
  column->addWidget(confirm, 0, Qt::AlignHCenter);
  // visible is a reference to a cell in the global state, shared by the lambdas below.
  auto& visible = globalStateContainer().watchAcquire(card, passVisibleProvider);
  QAction* eye = FormField::addIcon(field, Glyph::VisibilityOff, QStringLiteral("passDialogEye"));
  const auto applyVisibility = [field, eye, &visible] {
    field->setEchoMode(visible.get() ? QLineEdit::Password : QLineEdit::Normal);
    FormField::setIcon(eye, visible.get() ? Glyph::VisibilityOff : Glyph::Visibility);
  };
  // Applied once now for the current value, then again by the deferred connection each time the
  // cell changes.
  applyVisibility();
  cells_detail::connectDeferred(card, visible, applyVisibility);
  // The eye only flips the cell; the field and icon update through the connection above.
  QObject::connect(eye, &QAction::triggered, card, [&visible] { visible.set(!visible.get()); });
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("passDialog"));
  // When no route opens, the caller gets a finished completion and no answer list.
  if (!route) return Completion::done();
  // An empty field closes without asking the library; otherwise a library failure also reads as
  // "failure", since checkPassphrase then gives false.
  const auto validate = [route, field] {
    const QString text = field->text();
    if (text.isEmpty()) return route->close(QStringList{QStringLiteral("empty")});
    const bool correct = SettingsActions::checkPassphrase(text);
    route->close(QStringList{correct ? QStringLiteral("success") : QStringLiteral("failure")});
  };
  // The button and Enter run the same check; with route as context both connections end when the
  // route goes.
  QObject::connect(confirm, &QAbstractButton::clicked, route, validate);
  QObject::connect(field, &QLineEdit::returnPressed, route, validate);
  // Focus is set on the next event loop turn, after the dialog has been opened and shown.
  QTimer::singleShot(0, field, [field] { field->setFocus(Qt::OtherFocusReason); });
  return route->completion();
}

namespace {
Completion openWalletInfo(QWidget* context, const QString& text) {
  // The wallet dialog is a fixed 600 by 600 card with narrower side margins than the passphrase
  // dialog.
  auto* frame = new DialogFrame(QSize(600, 600), {}, QMargins(10, 20, 10, 15), QStringLiteral("walletInfoDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn(10);
  column->addWidget(DialogCard::makeHeader(QStringLiteral("Info:"), QStringLiteral("walletInfoHeader"), card));
  auto* box = new QPlainTextEdit(card);
  box->setObjectName(QStringLiteral("walletInfoText"));
  box->setReadOnly(true);
  box->setPlainText(text);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box->setStyleSheet(
      QStringLiteral("QPlainTextEdit { background: white; color: %1; border: none; border-radius: 10px; }")
          .arg(Theme::css(Theme::accent)));
  // The box fills the card's width inside its padding, clear of the border.
  column->addWidget(box, 1);
  auto* close = new ImageButton(QStringLiteral("assets/buttons/close.png"), ImageButton::dialogButtonWidth,
                                QStringLiteral("walletInfoClose"), card);
  column->addWidget(close, 0, Qt::AlignHCenter);
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("walletInfoDialog"));
  // With no route, the close button is left unconnected.
  if (route) QObject::connect(close, &QAbstractButton::clicked, route, [route] { route->close(); });
  return DialogRoute::completionOf(route);
}
}  // namespace

Completion showWalletDialog(QWidget* context) {
  // An answer without rows opens nothing and reports nothing.
  const std::vector<SettingsWalletData> rows = SettingsActions::walletRows();
  // Nothing is opened when the query gives no rows, whether the player has none or the answer
  // could not be read.
  if (rows.empty()) return Completion::done();
  return openWalletInfo(context, walletInfoText(rows));
}
