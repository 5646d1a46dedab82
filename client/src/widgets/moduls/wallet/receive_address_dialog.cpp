/*
 * Builds two wallet dialogs on a DialogFrame card, hands each to DialogRoute and returns that
 * route's Completion, so a caller can chain on how the dialog ended. The receive-address dialog
 * stacks a header, the selectable address, a copy button, the QR code and a close button in one
 * column, then opens the route and connects close to it. The reinitialize dialog puts one wrapped
 * question over the shared cancel and confirm row, and its confirm closes with a success list.
 */
#include "widgets/moduls/wallet/receive_address_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QStringList>

#include "helper/app_fonts.h"
#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/qr_code_view.h"
#include "widgets/kit/shell_strings.h"

Completion showReceiveAddressDialog(QWidget* context, const QString& address) {
  const QString name = QStringLiteral("receiveAddressDialog");
  auto* frame = new DialogFrame(QSize(525, 450), {}, QMargins(20, 15, 20, 15), name);
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn(6);
  column->addWidget(DialogCard::makeHeader(appString(QStringLiteral("wallet_scan_qr_dialog")),
                                           name + QStringLiteral("Header"), card));
  // The same `address` goes unchanged into this label, the clipboard lambda and the QR code, so
  // all three show the same text.
  QLabel* shown = DialogCard::makeText(address, 16, QFont::Normal, name + QStringLiteral("Text"), card, true);
  shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
  shown->setAlignment(Qt::AlignCenter);
  column->addWidget(shown);
  auto* copy = new ImageButton(QStringLiteral("assets/buttons/copy.png"), 40, name + QStringLiteral("Copy"), card);
  ButtonTooltip::attach(copy, QStringLiteral("Copy address"));
  QObject::connect(copy, &QAbstractButton::clicked, copy,
                   [address] { QGuiApplication::clipboard()->setText(address); });
  column->addWidget(copy, 0, Qt::AlignHCenter);
  auto* code = new QrCodeView(200, 10, name + QStringLiteral("QrCode"), card);
  code->setQR(address);
  column->addWidget(code, 0, Qt::AlignHCenter);
  column->addStretch();
  auto* close = new ImageButton(QStringLiteral("assets/buttons/close.png"), ImageButton::dialogButtonWidth,
                                name + QStringLiteral("Close"), card);
  column->addWidget(close, 0, Qt::AlignHCenter);
  // The close button is connected only when open returned a route; completionOf receives the
  // pointer as it came, null included.
  ModalRoute* route = DialogRoute::open(context, frame, name);
  // With route as the connection's context object, the connection is dropped when the route object
  // is destroyed.
  if (route) QObject::connect(close, &QAbstractButton::clicked, route, [route] { route->close(); });
  return DialogRoute::completionOf(route);
}

Completion showReinitializeDialog(QWidget* context) {
  const QString name = QStringLiteral("reinitializeDialog");
  auto* frame = new DialogFrame(QSize(425, 250), {}, QMargins(20, 20, 20, 15), name);
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn();
  QLabel* question = DialogCard::makeHeader(appString(QStringLiteral("wallet_reinitialization")),
                                            name + QStringLiteral("Question"), card);
  question->setFont(AppFonts::font(AppFonts::baloo, 24, QFont::Bold));
  question->setWordWrap(true);
  column->addWidget(question);
  // QVariant() as the cancel value means cancel completes with no value, while the token transfer
  // dialog sends ["cancel"]; startReinitialize acts only on a first entry of "success".
  return DialogRoute::openWithCancelConfirm(context, frame, column, QVariant(), [](ModalRoute* route) {
    route->close(QStringList{QStringLiteral("success")});
  });
}
