/*
 * Builds the two order-entry forms from one layout. Each public function fills a `FormTexts`.
 * `showForm` then places the title, asset row, optional availability line, price and quantity
 * fields and buttons on a DialogFrame. Nothing typed is checked here: the route's close value, a
 * string list whose first entry names the button, carries the choice to the caller.
 */
#include "widgets/moduls/market/listing_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "helper/app_fonts.h"
#include "helper/theme.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/form_field.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/quantity_editor.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/shell_strings.h"

namespace {

// `name` also prefixes each child's object name, e.g. "offerFormPrice".
struct FormTexts {
  QString name;
  QString title;
  QString image;
  QString label;
  QString available;  // "" for the offer form
  QString priceLabel;
  QString priceHint;
  QString quantityLabel;
};

// Every form text is bold, word-wrapped plain text in the accent colour, set through the palette's
// WindowText role.
QLabel* text(const QString& value, int pixelSize, const QString& objectName, QWidget* parent) {
  auto* label = new QLabel(value, parent);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setFont(AppFonts::font(AppFonts::baloo, pixelSize, QFont::Bold));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Theme::color(Theme::accent));
  label->setPalette(palette);
  return label;
}

QLineEdit* digitsField(const QString& objectName, const QString& hint, QWidget* parent) {
  QLineEdit* field = FormField::make(objectName, hint, parent);
  // The validator is parented to the field and goes with it.
  field->setValidator(new DigitsOnlyValidator(field));
  return field;
}

Completion showForm(QWidget* context, const FormTexts& t) {
  auto* frame = new DialogFrame(QSize(400, 375), {}, QMargins(20, 15, 20, 15), t.name);
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn(4);
  QLabel* title = text(t.title, 24, t.name + QStringLiteral("Title"), card);
  title->setAlignment(Qt::AlignCenter);
  column->addWidget(title);
  auto* row = new QHBoxLayout;
  auto* picture = new QLabel(card);
  picture->setObjectName(t.name + QStringLiteral("Image"));
  picture->setPixmap(ShellImages::scaledDown(ShellImages::image(t.image), QSize(80, 60)));
  row->addWidget(picture);
  row->addWidget(text(t.label, 18, t.name + QStringLiteral("Label"), card), 1);
  column->addLayout(row);
  // The offer form passes a null QString, which skips this line; an empty but non-null string
  // would still add an empty label.
  if (!t.available.isNull()) column->addWidget(text(t.available, 16, t.name + QStringLiteral("Available"), card));
  column->addStretch();
  column->addWidget(text(t.priceLabel, 16, t.name + QStringLiteral("PriceLabel"), card));
  QLineEdit* price = digitsField(t.name + QStringLiteral("Price"), t.priceHint, card);
  column->addWidget(price);
  column->addStretch();
  column->addWidget(text(t.quantityLabel, 16, t.name + QStringLiteral("QuantityLabel"), card));
  QLineEdit* quantity = digitsField(t.name + QStringLiteral("Quantity"), QStringLiteral("Enter quantity"), card);
  // Starts at 1, so a confirm without editing orders one token.
  quantity->setText(QStringLiteral("1"));
  column->addWidget(quantity);
  column->addStretch();
  auto* cancel = new ImageButton(QStringLiteral("assets/buttons/cancel.png"), ImageButton::dialogButtonWidth,
                                 t.name + QStringLiteral("Cancel"), card);
  auto* confirm = new ImageButton(QStringLiteral("assets/buttons/confirm.png"), ImageButton::dialogButtonWidth,
                                  t.name + QStringLiteral("Confirm"), card);
  column->addLayout(DialogCard::makeButtonRow({cancel, confirm}));
  // With no route opened, focus is not set and no button is wired.
  ModalRoute* route = DialogRoute::open(context, frame, t.name);
  if (route) {
    // Focus goes to the price, the field that starts empty.
    price->setFocus();
    QObject::connect(cancel, &QAbstractButton::clicked, route,
                     [route] { route->close(QStringList{QStringLiteral("cancel")}); });
    // Order matters: readers take the quantity from index 1 and the price from index 2.
    QObject::connect(confirm, &QAbstractButton::clicked, route, [route, quantity, price] {
      route->close(QStringList{QStringLiteral("success"), quantity->text(), price->text()});
    });
  }
  return DialogRoute::completionOf(route);
}

}  // namespace

// A missing quantity shows "Available quantity: 0"; a missing image or label becomes an empty
// string.
Completion showBidDialog(QWidget* context, const Item& item, const QString& title) {
  return showForm(context,
                  {QStringLiteral("listingForm"), title, item.Image.value_or(QString()), item.Label.value_or(QString()),
                   QStringLiteral("Available quantity: ") + QString::number(item.Quantity.value_or(0)),
                   appString(QStringLiteral("listing_header1")), QStringLiteral("Enter asking price (min 2200)"),
                   appString(QStringLiteral("listing_header2"))});
}

// The `available` text is a null string here, so this form has no availability line.
Completion showCreateOfferDialog(QWidget* context, const QString& image, const QString& label) {
  return showForm(context,
                  {QStringLiteral("offerForm"), appString(QStringLiteral("create_offer_dialog_header")), image, label,
                   QString(), appString(QStringLiteral("bidding_header1")),
                   QStringLiteral("Enter offering price (min 2200)"), appString(QStringLiteral("bidding_header2"))});
}
