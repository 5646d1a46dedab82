/*
 * Shows one record of shop orders in a SortableTable and acts on its rows. The Form supplies the
 * record's getter and setter and the two sort cells; a sort and a completed bid each build a new
 * record with withItems and hand it to `replaceRecord`, and the table redraws through the watched
 * cells rather than by itself. The column list from orderColumns and the key list in sortKey must
 * stay in the same order, since the table's column index picks the key.
 */
#include "widgets/moduls/shop/shop_order_table.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

#include "helper/app_fonts.h"
#include "helper/currency_helper.h"
#include "helper/date_text.h"
#include "helper/dialog_hooks.h"
#include "helper/guard.h"
#include "helper/theme.h"
#include "models/providers/error_provider.h"
#include "models/providers/preferences.h"
#include "widgets/kit/detail_header.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/market/accept_dialogs.h"
#include "widgets/moduls/market/market_detail_actions.h"

namespace {

using Column = TableColumn<ShopMarketItem>;

// A missing value shows as 0.
QString number(const OptInt& value) { return QString::number(value.value_or(0)); }

// Without the stocks column Price is column 2 and Actions 3; with it Price is 3 and Actions 4.
std::vector<Column> orderColumns(bool stocksColumn) {
  std::vector<Column> columns{
      Column(QStringLiteral("Buy"), [](const ShopMarketItem& o) { return DateText::date(o.txDate.value_or(0)); }),
      Column(QStringLiteral("Qty"), [](const ShopMarketItem& o) { return number(o.tokenQuantity); })
          .aligned(Qt::AlignCenter)
          .fixedWidth(60)};
  if (stocksColumn) {
    columns.push_back(Column(QStringLiteral("Stocks included"), [](const ShopMarketItem& o) {
                        return number(o.stockQuantity);
                      }).aligned(Qt::AlignCenter));
  }
  columns.push_back(Column(QStringLiteral("Price"), [](const ShopMarketItem& o) {
                      return CurrencyHelper::getStringValue(o.price);
                    }).aligned(Qt::AlignRight | Qt::AlignVCenter));
  columns.push_back(Column(QStringLiteral("Actions")).unsortable().fixedWidth(90));
  return columns;
}

// A copy of `record` whose orders are `items`.
Shared<ShopMarketItems> withItems(const ShopMarketItems& record, std::vector<ShopMarketItem> items) {
  // Every other field is copied from `record`; only the items pointer is new, so the old record's
  // list is left as it was.
  auto copy = std::make_shared<ShopMarketItems>(record);
  copy->items = std::make_shared<const std::vector<ShopMarketItem>>(std::move(items));
  return copy;
}

}  // namespace

// The initializers read `m_form`, which works because it is declared before every other member;
// both sort cell definitions must be set, as they are dereferenced here.
ShopOrderTable::ShopOrderTable(Form form, QWidget* parent)
    : QWidget(parent),
      m_form(std::move(form)),
      m_model(new RecordTableModel<ShopMarketItem>(orderColumns(m_form.stocksColumn), this)),
      m_header(new DetailHeader(m_form.name, this)),
      m_column(cells().acquire(*m_form.sortColumn)),
      m_ascending(cells().acquire(*m_form.sortAscending)) {
  setObjectName(m_form.name + QStringLiteral("ListDetail"));
  connect(m_header->backButton(), &QAbstractButton::clicked, this, [this] { Q_EMIT backRequested(); });

  SortableTable::Look look;
  look.fill = Theme::color(Theme::tableAmber);
  look.text = Qt::white;
  look.oddRowTint = Theme::color(Theme::tableAmberTint);
  look.headerFont = AppFonts::font(AppFonts::baloo, 18, QFont::Bold);
  look.cellFont = AppFonts::font(AppFonts::baloo, 12);
  m_table = new SortableTable(m_model, look, m_form.name + QStringLiteral("Table"), this);
  // Row actions are asked for per row, so they follow whatever rows the model holds at the time.
  m_table->setRowActions([this](int row) { return rowActions(row); });
  connect(m_table, &SortableTable::sortRequested, this,
          [this](int column, bool ascending) { guarded("shop table sort", [&] { sortTable(column, ascending); }); });

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  column->addWidget(m_header);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(10, 0, 10, 10);
  body->addWidget(m_table);
  column->addLayout(body, 1);

  // The record's own cell is not watched here; StockListDetail adds that watch for its form.
  const auto redraw = [this] { refresh(); };
  watch(this, *m_column, redraw);
  watch(this, *m_ascending, redraw);
  watch(this, cells().read(sharedPrefsProvider), redraw);
  refresh();
}

ShopOrderTable::~ShopOrderTable() = default;

// The keys follow the sortable columns in order. Stock form example: index 2 gives price, and
// index 3 (Actions) is past the three keys and gives nullptr.
const OptInt MarketOrder::*ShopOrderTable::sortKey(int columnIndex) const {
  std::vector<const OptInt MarketOrder::*> keys{&MarketOrder::txDate, &MarketOrder::tokenQuantity};
  if (m_form.stocksColumn) keys.push_back(&MarketOrder::stockQuantity);
  keys.push_back(&MarketOrder::price);
  if (columnIndex < 0 || columnIndex >= static_cast<int>(keys.size())) return nullptr;
  return keys[static_cast<size_t>(columnIndex)];
}

void ShopOrderTable::sortTable(int columnIndex, bool ascending) {
  // The cells are set before the checks, so a click on Actions still moves the sort state even
  // though no order is moved.
  m_column->set(columnIndex);
  m_ascending->set(ascending);
  const Shared<ShopMarketItems> record = m_form.record();
  const OptInt MarketOrder::*key = sortKey(columnIndex);
  if (!record || !record->items || !key) return;
  std::vector<ShopMarketItem> items = *record->items;
  // The stable sort keeps orders with equal keys in record order, and a missing key counts as 0;
  // descending swaps the operands, so equal keys still compare as not less.
  std::stable_sort(items.begin(), items.end(), [key, ascending](const ShopMarketItem& a, const ShopMarketItem& b) {
    const qint64 left = (a.*key).value_or(0);
    const qint64 right = (b.*key).value_or(0);
    return ascending ? left < right : right < left;
  });
  // The sorted copy goes back into the record's cell, whose watcher then triggers the redraw.
  m_form.replaceRecord(withItems(*record, std::move(items)));
}

std::vector<RowAction> ShopOrderTable::rowActions(int row) {
  // A row past the model's end gets no buttons.
  if (row >= m_model->rowCount()) return {};
  // The order is copied so the buttons act on the row as it was when they were built, even if the
  // model changes later.
  const ShopMarketItem order = m_model->at(row);
  const qint64 id = order.ID.value_or(0);
  const QString name = m_table->objectName();
  const QPointer<ShopOrderTable> self(this);
  // Object names carry the order's id, e.g. "stockTableInfo_42" for order 42 of the stock form.
  return {{name + QStringLiteral("Info_") + QString::number(id), QStringLiteral("Info"),
           QStringLiteral("assets/buttons/information-i.png"),
           [self, order] {
             // Once the table is destroyed the button does nothing.
             if (!self) return;
             MarketInfoBarItem card;
             card.id = order.ID.value_or(0);
             card.txDate = order.txDate.value_or(0);
             card.tokenQuantity = order.tokenQuantity.value_or(0);
             card.txHash = order.txHash.value_or(QString());
             // The card takes the picture and label of the last record that had them, not the
             // form's fixed picture and title.
             card.assetImgUrl = self->m_image;
             card.assetLabel = self->m_label;
             card.price = order.price.value_or(0);
             card.openedFromShop = true;
             Q_EMIT self->infoRequested(card);
           }},
          {name + QStringLiteral("Bid_") + QString::number(id), QStringLiteral("Bid"),
           QStringLiteral("assets/buttons/bid.png"), [self, id] {
             if (self) self->accept(id);
           }}};
}

void ShopOrderTable::accept(qint64 id) {
  reported([&] {
    // When the accept yields no submission, no dialog opens.
    const std::optional<MarketDetailActions::AcceptedSubmit> submitted = MarketDetailActions::submitAccept(true, id);
    if (!submitted) return;
    const Shared<ShopMarketItems> record = m_form.record();
    if (!record || !record->items) return;
    const auto found = std::find_if(record->items->begin(), record->items->end(),
                                    [id](const ShopMarketItem& item) { return item.ID == id; });
    // The order is gone from the record (a load came between): no dialog.
    if (found == record->items->end()) return;
    const Shared<TokenSaleAcceptTx> deal = MarketDetailActions::dealOf(*submitted);
    const QPointer<ShopOrderTable> self(this);
    showSellDialog(this, m_form.drawFlag, *deal, *record, *found).then([self, id](const QVariant& result) {
      // An invalid result means the dialog closed without a deal; nothing is shown or dropped.
      if (!result.isValid()) return;
      // The success message comes even when the table is gone; only the record update needs it.
      dialogHooks().showInfoDialog(QStringLiteral("Transaction complete"),
                                   appString(QStringLiteral("transaction_success")));
      if (!self) return;
      // The record is read again because it may have been replaced while the dialog was open;
      // every order with that id is dropped from the current one.
      const Shared<ShopMarketItems> now = self->m_form.record();
      if (!now || !now->items) return;
      std::vector<ShopMarketItem> kept;
      for (const ShopMarketItem& item : *now->items)
        if (item.ID != id) kept.push_back(item);
      self->m_form.replaceRecord(withItems(*now, std::move(kept)));
    });
  });
}

void ShopOrderTable::refresh() {
  guarded("shop order table", [this] {
    const Shared<ShopMarketItems> record = m_form.record();
    // Picture and label change only when the record has at least one of them; if it has only one,
    // the other becomes empty.
    if (record && (record->assetImgUrl || record->assetLabel)) {
      m_image = record->assetImgUrl.value_or(QString());
      m_label = record->assetLabel.value_or(QString());
    }
    m_header->setPicture(m_form.fixedPicture.isEmpty() ? m_image : m_form.fixedPicture);
    m_header->setTitle(m_form.fixedTitle.isEmpty() ? m_label : m_form.fixedTitle);
    // A missing record leaves the model with no rows.
    m_model->setRows(record ? record->items : nullptr);
    // The arrow follows the sort cells, which keep their value when a load brings an unsorted
    // record.
    m_table->setSortState(m_column->get(), m_ascending->get());
  });
}
