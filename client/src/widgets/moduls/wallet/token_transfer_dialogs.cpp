/*
 * Builds the two dialogs of a token transfer. The options dialog gives OptionGridDialog a factory
 * that turns each TokenBalance into a PictureTile whose tap reports the token's id through the
 * grid's pick callback, together with the acquired selectedTokenProvider cell. The transfer dialog
 * shows one token's details above an address field and a QuantityEditor bound to
 * tokenCountProvider. Confirm puts only the typed address into the result, and the quantity stays
 * in the cell for the caller to read.
 */
#include "widgets/moduls/wallet/token_transfer_dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <memory>

#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/form_field.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/option_grid_dialog.h"
#include "widgets/kit/picture_tile.h"
#include "widgets/kit/quantity_editor.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/kit/tile_grid.h"
#include "widgets/moduls/wallet/wallet_cells.h"

namespace {

// Missing optional fields fall back to 0 or empty strings, so a token without a tokenId gets the
// object name "tokenOption_" and picks an empty id.
PictureTile* tokenTile(const TokenBalance& token, const std::function<void(const QString&)>& pick, QWidget* parent) {
  PictureTile::Look look;
  look.radius = 20;
  look.pictureShare = 0.7;
  look.bold = true;
  look.largest = 12;
  look.smallest = 11;
  look.maxLines = 2;
  look.labelShare = 0.8;
  look.number = QString::number(token.balance.value_or(0));
  const QString id = token.tokenId.value_or(QString());
  return new PictureTile(
      QStringLiteral("tokenOption_") + id, token.imageUrl.value_or(QString()), token.name.value_or(QString()), look,
      [pick, id] { pick(id); }, parent);
}

}  // namespace

Completion showTokenOptionsDialog(QWidget* context, const SharedList<TokenBalance>& tokens) {
  OptionGridDialog::Spec spec{QStringLiteral("tokenOptions"), appString(QStringLiteral("select_token_transfer_header")),
                              appString(QStringLiteral("select_token_transfer_line1"))};
  spec.lineInArea = true;
  spec.gridInset = 15;
  // The acquired selectedTokenProvider cell goes in with the tile factory, and the lambda builds
  // the tiles when the grid asks for them.
  return OptionGridDialog::open(context, spec, cells().acquire(selectedTokenProvider),
                                [tokens](TileGrid* grid, const std::function<void(const QString&)>& pick) {
                                  QList<QWidget*> tiles;
                                  // A null token list gives an empty grid.
                                  if (!tokens) return tiles;
                                  for (const TokenBalance& token : *tokens) tiles.append(tokenTile(token, pick, grid));
                                  return tiles;
                                });
}

Completion showWalletTokenTransferDialog(QWidget* context, const TokenBalance& token) {
  const QString name = QStringLiteral("tokenTransferDialog");
  // A missing balance counts as 0, which is also the upper bound handed to the quantity editor
  // below.
  const qint64 balance = token.balance.value_or(0);
  auto* frame = new DialogFrame(QSize(450, 450), {}, QMargins(25, 15, 25, 15), name);
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn(4);
  QLabel* title = DialogCard::makeText(QStringLiteral("Token transfer"), 24, QFont::Bold,
                                       name + QStringLiteral("Title"), card, true);
  title->setAlignment(Qt::AlignCenter);
  column->addWidget(title);
  auto* row = new QHBoxLayout;
  auto* picture = new QLabel(card);
  picture->setObjectName(name + QStringLiteral("Picture"));
  picture->setPixmap(ShellImages::scaledDown(ShellImages::image(token.imageUrl.value_or(QString())), QSize(120, 60)));
  row->addStretch();
  row->addWidget(picture);
  row->addWidget(DialogCard::makeText(token.name.value_or(QString()), 18, QFont::Normal, name + QStringLiteral("Name"),
                                      card, true));
  row->addStretch();
  column->addLayout(row);
  column->addWidget(DialogCard::makeText(QStringLiteral("Quantity: ") + QString::number(balance), 16, QFont::Bold,
                                         name + QStringLiteral("Balance"), card, true));
  QLabel* ticker = DialogCard::makeText(token.ticker.value_or(QString()), 16, QFont::Normal,
                                        name + QStringLiteral("Ticker"), card, true);
  ticker->setTextInteractionFlags(Qt::TextSelectableByMouse);
  column->addWidget(ticker);
  QLineEdit* address =
      FormField::make(name + QStringLiteral("Address"), QStringLiteral("Enter receiver address"), card);
  column->addWidget(address);
  // watchAcquire ties the count cell to the frame, so the cell stays held while the dialog is open
  // and is let go with it.
  Cell<qint64>& count = cells().watchAcquire(frame, tokenCountProvider);
  auto* editor = new QuantityEditor(count, balance, 26, name, card);
  column->addWidget(editor);
  const Completion closed = DialogRoute::openWithCancelConfirm(
      context, frame, column, QStringList{QStringLiteral("cancel")}, [address](ModalRoute* route) {
        route->close(QStringList{QStringLiteral("success"), address->text()});
      });
  // Focus is given after openWithCancelConfirm has placed the frame in its route.
  address->setFocus();
  return closed;
}
