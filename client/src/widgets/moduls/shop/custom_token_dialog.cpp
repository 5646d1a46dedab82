/*
 * Opens the "Add custom token" modal: a DialogFrame whose card holds a header, a scrolling form
 * and cancel and confirm buttons. The chosen award is held in a global cell that lives as long as
 * the drop-down. Confirm validates the entry through ShopActions, shows each error under its field
 * and adds the token only when no error is left. The returned completion is the route's.
 */
#include "widgets/moduls/shop/custom_token_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "helper/app_fonts.h"
#include "helper/guard.h"
#include "helper/theme.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/form_field.h"
#include "widgets/kit/list_scroll_bar.h"
#include "widgets/kit/modal_route.h"
#include "widgets/moduls/shop/shop_actions.h"
#include "widgets/moduls/shop/shop_cells.h"

namespace {

// Keeps of an entry what the supply pattern allows: the matches of
// "\d*\.?\d*", one after another.
void filterSupply(QLineEdit* field) {
  // textEdited fires only on user edits and not on setText, so the rewrite below does not set off
  // this handler again.
  QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
    static const QRegularExpression allowed(QStringLiteral("\\d*\\.?\\d*"));
    QString kept;
    // Drops every character outside the matches: "1a2" matches "1", an empty string, "2" and an
    // empty string, so "12" is kept.
    for (const QRegularExpressionMatch& match : allowed.globalMatch(text)) kept += match.captured();
    if (kept != text) {
      // Moves the cursor back by the number of removed characters: typing "a" after "12" gives
      // text "12a" and cursor 3, which become "12" and cursor 2. The result is clamped at 0.
      const int cursor = field->cursorPosition() - static_cast<int>(text.size() - kept.size());
      field->setText(kept);
      field->setCursorPosition(std::max(0, cursor));
    }
  });
}

QLabel* errorLabel(const QString& objectName, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(objectName);
  // Plain text, so an error message is never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setFont(AppFonts::font(AppFonts::openSans, 12));
  label->setStyleSheet(QStringLiteral("color: #b00020;"));
  label->hide();
  return label;
}

void showError(QLabel* label, const QString& text) {
  label->setText(text);
  // An empty message hides the label, and the field below moves up into its space.
  label->setVisible(!text.isEmpty());
}

QString boxStyle() {
  return QStringLiteral("background: white; border: none; border-radius: 12px; padding: 4px 10px; color: %1;")
      .arg(Theme::css(Theme::accent));
}

// The drop-down paints its hint in the hint colour of the text fields until a
// value is chosen: the style sheet's text colour would paint it like a value.
void styleAward(QComboBox* box, const QColor& hint) {
  // An index below 0 means nothing is chosen yet, so the hint colour applies.
  const QColor colour = box->currentIndex() < 0 ? hint : QColor(Theme::accent);
  box->setStyleSheet(QStringLiteral("QComboBox { %1 color: rgba(%2, %3, %4, %5); }")
                         .arg(boxStyle())
                         .arg(colour.red())
                         .arg(colour.green())
                         .arg(colour.blue())
                         .arg(colour.alpha()));
}

// Raw pointers to widgets owned by the form. The struct is copied by value into the confirm
// handler.
struct Fields {
  QLineEdit* ticker;
  QLineEdit* name;
  QLineEdit* url;
  QLineEdit* supply;
  QComboBox* award;
  QPlainTextEdit* description;
  QLabel* tickerError;
  QLabel* nameError;
  QLabel* supplyError;
  QLabel* awardError;
  QLabel* descriptionError;
};

// The award comes from the cell, not from the drop-down's text.
ShopActions::CustomTokenEntry entryOf(const Fields& f, const std::optional<QString>& award) {
  return {f.ticker->text(), f.name->text(), f.url->text(), f.supply->text(), f.description->toPlainText(), award};
}

// The scroll area the form sits in, with the list's scroll bar.
QScrollArea* customTokenScroll(QWidget* card) {
  auto* scroll = new QScrollArea(card);
  scroll->setObjectName(QStringLiteral("customTokenScroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->verticalScrollBar()->setStyleSheet(listScrollBarStyle());
  return scroll;
}

// The award drop-down, showing its hint until a value is chosen.
QComboBox* customTokenAwardBox(QWidget* form, const QColor& hint) {
  auto* box = new QComboBox(form);
  box->setObjectName(QStringLiteral("customTokenAward"));
  box->setPlaceholderText(QStringLiteral("Award (BCH)"));
  box->addItems(ShopActions::awardChoices());
  // With no current item, the placeholder shows until the player picks an award.
  box->setCurrentIndex(-1);
  box->setFixedHeight(40);
  box->setFont(AppFonts::font(AppFonts::openSans, 14));
  styleAward(box, hint);
  return box;
}

// The description box, three lines high.
QPlainTextEdit* customTokenDescriptionBox(QWidget* form) {
  auto* box = new QPlainTextEdit(form);
  box->setObjectName(QStringLiteral("customTokenDescription"));
  box->setPlaceholderText(QStringLiteral("Description"));
  box->setFont(AppFonts::font(AppFonts::openSans, 14));
  // Three line spacings, plus 16 px for the padding and frame.
  box->setFixedHeight(3 * QFontMetrics(box->font()).lineSpacing() + 16);
  box->setStyleSheet(QStringLiteral("QPlainTextEdit { %1 }").arg(boxStyle()));
  // Tab moves focus to the next widget instead of typing a tab character.
  box->setTabChangesFocus(true);
  return box;
}

// The form's fields one under another, each but the URL with its error line.
Fields customTokenFields(QWidget* form) {
  auto* fields = new QVBoxLayout(form);
  fields->setContentsMargins(0, 0, 8, 0);
  fields->setSpacing(4);
  // Zero-initialised, so the URL field's error pointer stays null.
  Fields f{};
  // Adds the field and, given an error slot, a hidden error label named after the field, such as
  // "customTokenTickerError".
  const auto add = [&](QWidget* field, QLabel** error, const QString& name) {
    fields->addWidget(field);
    if (error) {
      *error = errorLabel(name + QStringLiteral("Error"), form);
      fields->addWidget(*error);
    }
  };
  f.ticker = FormField::make(QStringLiteral("customTokenTicker"), QStringLiteral("Token ticker"), form);
  add(f.ticker, &f.tickerError, QStringLiteral("customTokenTicker"));
  f.name = FormField::make(QStringLiteral("customTokenName"), QStringLiteral("Token name"), form);
  add(f.name, &f.nameError, QStringLiteral("customTokenName"));
  f.url = FormField::make(QStringLiteral("customTokenUrl"), QStringLiteral("Token URL (optional)"), form);
  add(f.url, nullptr, QString());
  f.supply = FormField::make(QStringLiteral("customTokenSupply"), QStringLiteral("Token supply"), form);
  f.supply->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  filterSupply(f.supply);
  add(f.supply, &f.supplyError, QStringLiteral("customTokenSupply"));
  // The hint colour is taken from a text field's placeholder, so the drop-down's hint matches the
  // fields.
  f.award = customTokenAwardBox(form, f.ticker->palette().color(QPalette::PlaceholderText));
  add(f.award, &f.awardError, QStringLiteral("customTokenAward"));
  f.description = customTokenDescriptionBox(form);
  add(f.description, &f.descriptionError, QStringLiteral("customTokenDescription"));
  // The stretch keeps the fields packed at the top when the form is taller than they are.
  fields->addStretch(1);
  return f;
}

// Shows each field's error under it; with none, adds the token.
void customTokenSubmit(const Fields& f, const std::optional<QString>& award, QWidget* caller, ModalRoute* route) {
  const ShopActions::CustomTokenEntry entry = entryOf(f, award);
  const ShopActions::CustomTokenErrors errors = ShopActions::validateCustomToken(entry);
  // All five labels are set on every submit, so errors that are gone disappear.
  showError(f.tickerError, errors.ticker);
  showError(f.nameError, errors.name);
  showError(f.supplyError, errors.supply);
  showError(f.awardError, errors.award);
  showError(f.descriptionError, errors.description);
  if (errors.any()) return;
  ShopActions::addCustomToken(caller, route, entry);
}

}  // namespace

Completion showCustomTokenDialog(QWidget* context) {
  // The frame is fixed at 550 × 525.
  auto* frame = new DialogFrame(QSize(550, 525), {}, QMargins(20, 15, 20, 15), QStringLiteral("customTokenDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn(6);
  column->addWidget(
      DialogCard::makeHeader(QStringLiteral("Add custom token"), QStringLiteral("customTokenTitle"), card));

  QScrollArea* scroll = customTokenScroll(card);
  // Created without a parent; setWidget then gives the scroll area ownership.
  auto* form = new QWidget;
  form->setObjectName(QStringLiteral("customTokenForm"));
  form->setStyleSheet(QStringLiteral("#customTokenForm { background: transparent; }"));
  // The unfilled viewport and the transparent form let the card's background show through.
  scroll->viewport()->setAutoFillBackground(false);
  const Fields f = customTokenFields(form);
  scroll->setWidget(form);
  column->addWidget(scroll, 1);

  auto* cancel = new ImageButton(QStringLiteral("assets/buttons/cancel.png"), ImageButton::dialogButtonWidth,
                                 QStringLiteral("customTokenCancel"), card);
  auto* confirm = new ImageButton(QStringLiteral("assets/buttons/confirm.png"), ImageButton::dialogButtonWidth,
                                  QStringLiteral("customTokenConfirm"), card);
  column->addLayout(DialogCard::makeButtonRow({cancel, confirm}));

  // The chosen award lives while the form's drop-down does.
  Cell<std::optional<QString>>& award = globalStateContainer().watchAcquire(f.award, ShopCells::selectedAwardProvider);
  // activated fires on a user choice; the stored text and the restyle switch the box from hint
  // colour to accent.
  QObject::connect(f.award, &QComboBox::activated, f.award,
                   [&award, box = f.award, hint = f.ticker->palette().color(QPalette::PlaceholderText)](int index) {
                     award.set(box->itemText(index));
                     styleAward(box, hint);
                   });

  // When open returns null, the buttons are left unconnected and the completion is taken from the
  // null route.
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("customTokenDialog"));
  if (route) {
    QObject::connect(cancel, &QAbstractButton::clicked, route, [route] { route->close(); });
    // QPointer, so data() hands null to addCustomToken if the context widget is gone by then.
    QPointer<QWidget> caller(context);
    // Fields are captured by copy and the award cell by reference. With the route as context, the
    // connection ends with the route.
    QObject::connect(confirm, &QAbstractButton::clicked, route, [route, caller, f, &award] {
      guarded("custom token", [&] { customTokenSubmit(f, award.get(), caller.data(), route); });
    });
  }
  return DialogRoute::completionOf(route);
}
