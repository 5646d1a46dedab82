/*
 * Checks and collects a login passphrase. loginNotice holds the confirm rule, and the form's
 * confirm step reuses it. PassphraseForm builds the fields on the card and watches two global
 * cells: one for showing or hiding the passphrases, one for the mismatch hint. The confirm button
 * and the return key in any field both run validateForm. It either shows the rule's notice in an
 * info dialog, leaving the form open, or closes the route with [passphrase, user name].
 * showPassphraseDialog builds the form before the route exists and hands it the route afterwards,
 * so until then a confirm closes nothing.
 */
#include "widgets/common_widgets/passphrase_dialog.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "helper/app_fonts.h"
#include "helper/user_name_rule.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/form_field.h"
#include "widgets/common_widgets/info_dialog.h"
#include "widgets/kit/shell_strings.h"

// The checks run in a fixed order and the first failure wins. For example, on a first run with a
// valid user name, "abc12" (5 units) gets the length notice even if the repeat differs. When not
// `isNew`, the user name and repeat are ignored.
QString loginNotice(bool isNew, const QString& passphrase, const QString& repeat, const QString& userName) {
  constexpr int minimum = 6;
  const bool longEnough = passphrase.size() >= minimum;
  if (!isNew)
    return longEnough ? QString() : QStringLiteral("A passphrase has at least 6 characters. Please type yours again.");
  if (UserNameRule::check(userName) != UserNameRule::Problem::None) return UserNameRule::ruleText();
  if (!longEnough) return QStringLiteral("A passphrase has at least 6 characters.");
  if (passphrase != repeat) return QStringLiteral("The two passphrases must be the same.");
  return QString();
}

// Valid exactly when loginNotice has nothing to say.
bool passphraseEntriesValid(bool isNew, const QString& passphrase, const QString& repeat, const QString& userName) {
  return loginNotice(isNew, passphrase, repeat, userName).isEmpty();
}

namespace {

// The dialog's fields, its two cells and its confirm step.
class PassphraseForm : public QObject {
 public:
  // The form is a child of the card, so it lives as long as the card. The cells are acquired with
  // the card as owner, and their callbacks re-apply them on change. The two apply calls must
  // follow build, because they touch the fields; they give the new fields the cells' current
  // values.
  PassphraseForm(DialogCard* card, QWidget* context, bool isNew) : QObject(card), m_context(context), m_isNew(isNew) {
    StateContainer& container = globalStateContainer();
    m_visible = &container.watchAcquire(card, pwdVisibleProvider, [this] { applyVisibility(); });
    m_unmatch = &container.watchAcquire(card, pwdUnMatchProvider, [this] { applyHint(); });
    build(card);
    applyVisibility();
    applyHint();
  }

  void setRoute(ModalRoute* route) { m_route = route; }
  // On a first run the user name comes first in the column, so it gets the focus.
  QLineEdit* firstFocus() const { return m_isNew ? m_userName : m_passphrase; }

 private:
  void build(DialogCard* card) {
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(card->contentsMargins());
    column->setSpacing(0);
    auto* header = DialogCard::makeHeader(QStringLiteral("Login:"), QStringLiteral("passphraseDialogHeader"), card);
    column->addWidget(header);
    column->addSpacing(20);
    if (m_isNew) {
      column->addWidget(
          DialogCard::makeBody(appString(QStringLiteral("login_information")), 16, false, Qt::AlignLeft | Qt::AlignTop,
                               QStringLiteral("passphraseDialogInformation"), card, DialogCard::LineHeight::Tight));
      column->addSpacing(30);
      m_userName = FormField::make(QStringLiteral("passphraseDialogUserName"), QStringLiteral("Enter username:"), card);
      FormField::addIcon(m_userName, Glyph::Person, QStringLiteral("passphraseDialogPersonIcon"));
      column->addWidget(m_userName);
      column->addSpacing(4);
      auto* rule = new TightLabel(UserNameRule::ruleText(), AppFonts::font(AppFonts::openSans, 12),
                                  DialogCard::textColor(), QStringLiteral("passphraseDialogUserNameRule"), card);
      rule->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      rule->setLineHeight(0);
      column->addWidget(rule);
      column->addSpacing(16);
    }
    // Only the passphrase field exists on the short form. m_userName, m_repeat and m_hint stay
    // null there, which is why every later use checks them.
    m_passphrase =
        passphraseField(QStringLiteral("passphraseDialogPassphrase"), QStringLiteral("Enter passphrase:"), card);
    column->addWidget(m_passphrase);
    if (m_isNew) {
      column->addSpacing(30);
      m_repeat = passphraseField(QStringLiteral("passphraseDialogRepeat"), QStringLiteral("Repeat passphrase:"), card);
      column->addWidget(m_repeat);
      m_hint = new QLabel(card);
      // A fixed height keeps the column from moving when the hint text appears or empties.
      m_hint->setFixedHeight(17);
      m_hint->setObjectName(QStringLiteral("passphraseDialogMismatch"));
      m_hint->setFont(AppFonts::font(AppFonts::openSans, 12));
      m_hint->setStyleSheet(QStringLiteral("color: #C62828;"));
      column->addWidget(m_hint);
      // The mismatch cell follows edits of the repeat field, compared with the passphrase text at
      // that moment.
      QObject::connect(m_repeat, &QLineEdit::textChanged, this,
                       [this](const QString& text) { m_unmatch->set(text != m_passphrase->text()); });
      column->addSpacing(3);
    } else {
      column->addSpacing(30);
    }
    column->addStretch();
    auto* confirm = new ImageButton(QStringLiteral("assets/buttons/confirm.png"), ImageButton::dialogButtonWidth,
                                    QStringLiteral("passphraseDialogConfirm"), card);
    column->addWidget(confirm, 0, Qt::AlignHCenter);
    QObject::connect(confirm, &QAbstractButton::clicked, this, [this] { validateForm(); });
    // On the short form the null fields in this list are skipped.
    for (QLineEdit* field : {m_userName, m_passphrase, m_repeat}) {
      if (field) QObject::connect(field, &QLineEdit::returnPressed, this, [this] { validateForm(); });
    }
  }

  QLineEdit* passphraseField(const QString& name, const QString& hint, QWidget* parent) {
    QLineEdit* field = FormField::make(name, hint, parent);
    FormField::blockSelection(field);
    QAction* eye = FormField::addIcon(field, Glyph::VisibilityOff, name + QStringLiteral("Eye"));
    // Every eye toggles the one shared cell, so both fields show or hide together.
    QObject::connect(eye, &QAction::triggered, this, [this] { m_visible->set(!m_visible->get()); });
    m_eyes.append(eye);
    return field;
  }

  void applyVisibility() {
    // A true cell means hidden (its default), shown with the VisibilityOff glyph.
    const bool hidden = m_visible->get();
    for (QLineEdit* field : {m_passphrase, m_repeat}) {
      if (field) field->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
    }
    for (QAction* eye : m_eyes) FormField::setIcon(eye, hidden ? Glyph::VisibilityOff : Glyph::Visibility);
  }

  void applyHint() {
    if (m_hint) m_hint->setText(m_unmatch->get() ? QStringLiteral("Passphrase does not match") : QString());
  }

  void validateForm() {
    const QString passphrase = m_passphrase->text();
    const QString repeat = m_repeat ? m_repeat->text() : QString();
    const QString userName = m_userName ? m_userName->text() : QString();
    const QString notice = loginNotice(m_isNew, passphrase, repeat, userName);
    // The notice opens over the remembered context and the form stays open for another try.
    if (!notice.isEmpty()) {
      showInfoDialog(m_context, QStringLiteral("Notice"), notice);
      return;
    }
    // m_route is a QPointer, so a route already gone is skipped. The user name is sent only on a
    // first run, otherwise "".
    if (m_route) m_route->close(QStringList{passphrase, m_isNew ? userName : QString()});
  }

  QPointer<QWidget> m_context;
  bool m_isNew;
  Cell<bool>* m_visible = nullptr;
  Cell<bool>* m_unmatch = nullptr;
  QLineEdit* m_userName = nullptr;
  QLineEdit* m_passphrase = nullptr;
  QLineEdit* m_repeat = nullptr;
  QLabel* m_hint = nullptr;
  QList<QAction*> m_eyes;
  QPointer<ModalRoute> m_route;
};

}  // namespace

Completion showPassphraseDialog(QWidget* context, bool isNew) {
  // The first-run card is 525 px high for the extra fields and rule text; the short one is 225 px.
  auto* frame =
      new DialogFrame(QSize(400, isNew ? 525 : 225), {}, QMargins(20, 20, 20, 15), QStringLiteral("passphraseDialog"));
  auto* form = new PassphraseForm(frame->card(), context, isNew);
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("passphraseDialog"), false);
  if (!route) return Completion::done();
  form->setRoute(route);
  // Focus is set now, then once more after the event loop has run. The timer has the field as
  // context and the QPointer is checked, so a field destroyed meanwhile is left alone.
  QPointer<QLineEdit> focus = form->firstFocus();
  focus->setFocus(Qt::OtherFocusReason);
  QTimer::singleShot(0, focus, [focus] {
    if (focus) focus->setFocus(Qt::OtherFocusReason);
  });
  return route->completion();
}
