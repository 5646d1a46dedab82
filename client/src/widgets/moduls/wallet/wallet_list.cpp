/*
 * Builds the wallet page's list: a SortableTable over a RecordTableModel of transactions, a gap
 * widget under it, a divider and a bar of four command buttons that run WalletActions start
 * functions with the list as context. A header click emits sortRequested, which goes to
 * WalletActions::sortTable; that writes the arrow cells and publishes a sorted view. The watches
 * on those cells and on walletDataProvider call refresh, which swaps the model's rows only when
 * the list pointer changed and puts the arrow where the cells say. Each row's buttons pin its
 * transaction to the information bar or open it in the browser.
 */
#include "widgets/moduls/wallet/wallet_list.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLocale>
#include <QTransform>
#include <QVBoxLayout>

#include "helper/app_fonts.h"
#include "helper/currency_helper.h"
#include "helper/date_text.h"
#include "helper/theme.h"
#include "models/providers/preferences.h"
#include "models/providers/wallet_data_provider.h"
#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/kit/glyph.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/kit/sortable_table.h"
#include "widgets/moduls/wallet/wallet_actions.h"
#include "widgets/moduls/wallet/wallet_cells.h"

namespace {

// One fixed English (United States) locale, built on first use, so token quantities group digits
// with commas whatever the system locale is: 12345 becomes "12,345.00".
const QLocale& enUs() {
  static const QLocale locale(QLocale::English, QLocale::UnitedStates);
  return locale;
}

constexpr Qt::Alignment atEnd = Qt::AlignRight | Qt::AlignVCenter;

const QIcon& arrow(bool incoming) {
  // Both icons are built once from the same outbound glyph; the incoming one has another colour
  // and is turned by 180 degrees.
  static const QIcon outgoing(glyphPixmap(Glyph::Outbound, QColor(0xF4, 0x43, 0x36), 20));
  static const QIcon received(
      glyphPixmap(Glyph::Outbound, QColor(0x8B, 0xC3, 0x4A), 20).transformed(QTransform().rotate(180)));
  return incoming ? received : outgoing;
}

QString shortHash(const Transaction& tx) {
  const QString hash = tx.TxHash.value_or(QString());
  // A missing or empty hash shows as "..." alone.
  return hash.left(5) + QStringLiteral("...") + hash.right(5);
}
QString dateText(const Transaction& tx) { return DateText::date(tx.TxDate.value_or(0)); }
QString tokenQuantity(const Transaction& tx) {
  // The quantity is a whole number, so ".00" is appended after the grouped digits.
  return enUs().toString(tx.TokenQuantity.value_or(0)) + QStringLiteral(".00");
}

std::vector<TableColumn<Transaction>> columns() {
  using Column = TableColumn<Transaction>;
  std::vector<Column> list;
  // The order of this list sets the indices keyKind in wallet_actions.cpp relies on: 1 hash, 2
  // date, 3 type, 4 value, 5 token, 6 token qt, with 0 and 7 unsortable.
  list.push_back(Column(QString(), [](const Transaction&) { return QString(); })
                     .unsortable()
                     .fixedWidth(40)
                     .decorated([](const Transaction& tx) { return arrow(tx.TxType == QStringLiteral("RECEIVE")); }));
  list.push_back(Column(QStringLiteral("Tx Hash"), shortHash).aligned(atEnd));
  list.push_back(Column(QStringLiteral("Date"), dateText));
  list.push_back(Column(QStringLiteral("Type"), [](const Transaction& tx) { return tx.TxType.value_or(QString()); }));
  list.push_back(Column(QStringLiteral("Value"),
                        [](const Transaction& tx) { return CurrencyHelper::getStringValue(tx.Value.value_or(0)); })
                     .aligned(atEnd)
                     .selectableText());
  list.push_back(
      Column(QStringLiteral("Token"), [](const Transaction& tx) { return tx.TokenTicker.value_or(QString()); })
          .aligned(atEnd)
          .selectableText());
  list.push_back(Column(QStringLiteral("Token qt"), tokenQuantity).aligned(atEnd).selectableText());
  list.push_back(Column(QString()).unsortable().fixedWidth(80));
  return list;
}

SortableTable::Look tableLook() {
  SortableTable::Look look;
  look.fill = Qt::white;
  look.text = Theme::color(Theme::accent);
  look.headerFont = AppFonts::font(AppFonts::baloo, 18, QFont::Bold);
  look.cellFont = AppFonts::font(AppFonts::baloo, 12);
  look.placeholder = appString(QStringLiteral("empty_table_header"));
  look.placeholderFont = AppFonts::font(AppFonts::baloo, 18, QFont::Normal, true);
  look.rowHeight = 36;
  return look;
}

struct Command {
  const char* name;
  const char* caption;
  const char* image;
  void (*run)(QWidget* context);
};

ImageButton* commandButton(const Command& command, QWidget* parent) {
  auto* button =
      new ImageButton(QString::fromLatin1(command.image), QSize(80, 80), QString::fromLatin1(command.name), parent);
  ButtonTooltip::attach(button, QString::fromLatin1(command.caption));
  // The run pointer is copied into the lambda and called with parent, the WalletList, as the
  // dialogs' context; with parent as the connection context, the connection goes away with the
  // list.
  QObject::connect(button, &QAbstractButton::clicked, parent, [parent, run = command.run] { run(parent); });
  return button;
}

}  // namespace

// m_model is given to m_table, so the class must declare m_model before m_table: members are built
// in declaration order, not in the order of this list.
WalletList::WalletList(QWidget* parent)
    : QWidget(parent),
      m_model(new RecordTableModel<Transaction>(columns(), this)),
      m_table(new SortableTable(m_model, tableLook(), QStringLiteral("walletTable"), this)),
      m_column(new QVBoxLayout(this)),
      m_gap(new QWidget(this)) {
  setObjectName(QStringLiteral("walletList"));
  m_column->setContentsMargins(0, 0, 0, 0);
  m_column->setSpacing(0);
  auto* tableBox = new QVBoxLayout;
  tableBox->setContentsMargins(10, 10, 10, 10);
  tableBox->addWidget(m_table);
  m_column->addLayout(tableBox, 1);
  // Stretch 1 for the table box against 3 for the gap: while the gap shows, the table gets a
  // quarter of the free height, and refresh hides the gap once there are rows.
  m_column->addWidget(m_gap, 3);
  auto* divider = new QFrame(this);
  divider->setObjectName(QStringLiteral("walletDivider"));
  divider->setFrameShape(QFrame::HLine);
  m_column->addWidget(divider);
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("walletCommandBar"));
  bar->setFixedHeight(80);
  auto* buttons = new QHBoxLayout(bar);
  buttons->setContentsMargins(10, 0, 10, 0);
  buttons->addWidget(commandButton({"walletReinitialize", "Reinitialize wallet", "assets/icons/wallet-reinitialize.png",
                                    WalletActions::startReinitialize},
                                   this));
  buttons->addStretch();
  buttons->addWidget(commandButton(
      {"walletTokenTransfer", "Token transfer", "assets/icons/token-sell.png", WalletActions::startTokenTransfer},
      this));
  buttons->addWidget(commandButton(
      {"walletCoinTransfer", "Coin transfer", "assets/icons/payment-addresses.png", WalletActions::startCoinTransfer},
      this));
  buttons->addWidget(commandButton(
      {"walletAddress", "Wallet address", "assets/icons/mnemonic-string.png", WalletActions::showQRDialog}, this));
  m_column->addWidget(bar);

  // The buttons are made per row on request; with no rows or a row out of range there are none.
  m_table->setRowActions([this](int row) {
    std::vector<RowAction> actions;
    const auto& rows = m_model->rows();
    if (!rows || row < 0 || row >= static_cast<int>(rows->size())) return actions;
    const Transaction& tx = (*rows)[static_cast<size_t>(row)];
    // A missing ID counts as 0 and a missing hash as empty, both for the actions and for their
    // object names.
    const qint64 id = tx.ID.value_or(0);
    const QString hash = tx.TxHash.value_or(QString());
    const QString suffix = QString::number(id);
    actions.push_back({QStringLiteral("walletRowInfo_") + suffix, QStringLiteral("Info"),
                       QStringLiteral("assets/buttons/information-i.png"),
                       [id] { WalletActions::pinTransaction(id); }});
    actions.push_back({QStringLiteral("walletRowBrowse_") + suffix, QStringLiteral("Open in browser"),
                       QStringLiteral("assets/buttons/open-in-browser.png"),
                       [hash] { WalletActions::openInBrowser(hash); }});
    return actions;
  });
  connect(m_table, &SortableTable::sortRequested, this,
          [](int column, bool ascending) { WalletActions::sortTable(column, ascending); });

  const auto redraw = [this] { refresh(); };
  // Acquiring the sort cells here keeps them held while the list shows, so the arrow position
  // outlives each sort, and a change redraws.
  cells().watchAcquire(this, walletColumnIndexProvider, redraw);
  cells().watchAcquire(this, walletIsAscendingProvider, redraw);
  // selectedTokenProvider is held with no callback, only so the token choice cell lives while the
  // list shows.
  cells().watchAcquire(this, selectedTokenProvider);
  watch(this, cells().read(walletDataProvider), redraw);
  // A change of preferences only repaints the viewport; rows and sort state stay as they are.
  watch(this, cells().read(sharedPrefsProvider), [this] { m_table->viewport()->update(); });
  refresh();
}

void WalletList::refresh() {
  const Shared<WalletData>& wallet = cells().value(walletDataProvider);
  const SharedList<Transaction> rows = wallet ? wallet->Transactions : nullptr;
  // Rows are compared by pointer, so setRows runs only when the view brings another list, as after
  // sortTable publishes its sorted copy.
  if (rows != m_model->rows()) m_model->setRows(rows);
  m_table->setSortState(cells().acquire(walletColumnIndexProvider)->get(),
                        cells().acquire(walletIsAscendingProvider)->get());
  // Without rows the table takes a quarter of the height and the gap the rest.
  m_gap->setVisible(!rows || rows->empty());
}
