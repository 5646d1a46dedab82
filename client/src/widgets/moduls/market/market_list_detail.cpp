/*
 * Builds the order book for one asset: a header over a single faucet table, or over a sell table
 * and a buy table, picked from the section type in the constructor. Each table lives in a Pane
 * that makePane builds and stores in m_panes, which rowActions, table and refresh then search by
 * kind. refresh reads the market view, the inventory and the order list from the cells, sets the
 * header, fills each pane's model with the orders of its type and then puts back the stored sort
 * state. Watches on the market, orders and preferences cells call refresh. The row and create
 * buttons hand off to MarketDetailActions through a QPointer to this widget.
 */
#include "widgets/moduls/market/market_list_detail.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "helper/app_fonts.h"
#include "helper/currency_helper.h"
#include "helper/date_text.h"
#include "helper/guard.h"
#include "helper/theme.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/inventory_data_provider.h"
#include "models/providers/market_data_provider.h"
#include "models/providers/preferences.h"
#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/kit/detail_header.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/market/gone_orders.h"
#include "widgets/moduls/market/market_actions.h"
#include "widgets/moduls/market/market_detail_cells.h"

using MarketDetailActions::OrderTable;

namespace {

// The table sits this far in from its pane's top and right edges, so the create button placed at
// the pane's top-right corner overlaps the table's corner.
constexpr int cornerOverlap = 10;
// Width handed to ImageButton for both create buttons.
constexpr int plusWidth = 30;

// title heads the date column; name is the table's object name, and with "Pane" added it is the
// holder's; fill and text colour the table.
struct TableLook {
  const char* title;
  const char* name;
  QRgb fill;
  QRgb text;
};

// Any kind that is neither Faucet nor Sell leaves the switch and gets the Buy look, so every path
// returns a value.
TableLook lookOf(OrderTable table) {
  switch (table) {
    case OrderTable::Faucet:
      return {"Faucet", "faucetTable", 0xFFFFFFFFu, Theme::accent};
    case OrderTable::Sell:
      return {"Sell", "sellTable", Theme::tableGreen, Theme::accent};
    case OrderTable::Buy:
      break;
  }
  return {"Buy", "buyTable", Theme::tableAmber, 0xFFFFFFFFu};
}

// The Actions column has no text getter: its cells hold the row buttons from rowActions. A missing
// txDate or tokenQuantity shows as 0.
std::vector<TableColumn<MarketItems>> orderColumns(const QString& title) {
  using Column = TableColumn<MarketItems>;
  return {
      Column(title, [](const MarketItems& o) { return DateText::date(o.txDate.value_or(0)); }),
      Column(QStringLiteral("Qty"), [](const MarketItems& o) { return QString::number(o.tokenQuantity.value_or(0)); })
          .aligned(Qt::AlignCenter)
          .fixedWidth(60),
      Column(QStringLiteral("Price"), [](const MarketItems& o) { return CurrencyHelper::getStringValue(o.price); })
          .aligned(Qt::AlignRight | Qt::AlignVCenter),
      Column(QStringLiteral("Actions")).unsortable().fixedWidth(90)};
}

// Picks the active or the greyed plus image for the create-buy button; a null inventory or a null
// item list counts as not holding the asset.
bool holds(const Shared<InventoryContent>& inventory, const QString& code) {
  if (!inventory || !inventory->Items) return false;
  return std::any_of(inventory->Items->begin(), inventory->Items->end(),
                     [&](const Item& item) { return item.Code == code; });
}

// A table with a create button standing on its top-right corner, 10 px out.
class CornerPane : public QWidget {
 public:
  explicit CornerPane(QWidget* parent) : QWidget(parent) {}
  // Places the button at once, so it is in its corner before the first resize arrives.
  void setCorner(QWidget* corner) {
    m_corner = corner;
    placeCorner();
  }

 protected:
  void resizeEvent(QResizeEvent*) override { placeCorner(); }

 private:
  void placeCorner() {
    if (!m_corner) return;
    // Top-right corner of the pane; raise keeps the button drawn over the table it overlaps.
    m_corner->move(width() - m_corner->width(), 0);
    m_corner->raise();
  }
  // QPointer turns null if the button is destroyed, and placeCorner then does nothing.
  QPointer<QWidget> m_corner;
};

}  // namespace

// The pane keeps its two sort cells so that refresh can restore the header's sort indicator after
// each reload of the rows.
struct MarketListDetail::Pane {
  OrderTable kind;
  RecordTableModel<MarketItems>* model = nullptr;
  SortableTable* table = nullptr;
  std::shared_ptr<Cell<int>> column;
  std::shared_ptr<Cell<bool>> ascending;
};

MarketListDetail::MarketListDetail(const QString& code, const QString& location, const QString& type, QWidget* parent)
    : QWidget(parent),
      m_code(code),
      m_location(location),
      m_type(type),
      m_header(new DetailHeader(QStringLiteral("marketDetail"), this)) {
  setObjectName(QStringLiteral("marketListDetail"));
  connect(m_header->backButton(), &QAbstractButton::clicked, this,
          [this] { guarded("order book back", [&] { goBack(); }); });

  auto* tables = new QHBoxLayout;
  tables->setContentsMargins(10, 0, 10, 10);
  tables->setSpacing(14);
  // "FAUCET" gives one Faucet table, the two lottery types give no table at all, and any other
  // type, such as "OTHER", gives Sell then Buy, left to right.
  const bool faucet = type == QLatin1String("FAUCET");
  const bool market = type != QLatin1String("SILVER-LOTTERY") && type != QLatin1String("GOLD-LOTTERY") && !faucet;
  std::vector<OrderTable> shown;
  if (faucet) shown.push_back(OrderTable::Faucet);
  if (market) shown.insert(shown.end(), {OrderTable::Sell, OrderTable::Buy});
  for (OrderTable kind : shown) {
    Pane* pane = makePane(kind);
    // The table's parent is its CornerPane, so the whole pane, button included, goes into the row;
    // stretch 1 splits the width evenly between the panes.
    tables->addWidget(pane->table->parentWidget(), 1);
  }
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  column->addWidget(m_header);
  column->addLayout(tables, 1);

  // Each of these cells triggers a full rebuild, not a partial update.
  const auto redraw = [this] { refresh(); };
  watch(this, cells().read(marketDataProvider), redraw);
  watch(this, cells().read(marketItemsProvider), redraw);
  watch(this, cells().read(sharedPrefsProvider), redraw);
  // The traders withdraw and take orders between two loads: at each loop
  // answer the orders that have left the market leave the book.
  if (!m_panes.empty()) {
    // The value passed in is ignored; any loop answer is enough to trigger the drop.
    listen(this, cells().read(gameDataProvider), [this](const auto&) {
      guarded("order book's gone orders", [&] { GoneOrders::dropFromBook(m_code, m_location); });
    });
  }
  // First fill from the values the cells hold now, before any of them changes.
  refresh();
}

MarketListDetail::~MarketListDetail() = default;

// The holder is parented to this widget, and the model and table to the holder. The Pane struct is
// owned by m_panes; the returned pointer stays valid while m_panes keeps it.
MarketListDetail::Pane* MarketListDetail::makePane(OrderTable kind) {
  const TableLook look = lookOf(kind);
  auto pane = std::make_unique<Pane>();
  pane->kind = kind;
  auto* holder = new CornerPane(this);
  holder->setObjectName(QString::fromLatin1(look.name) + QStringLiteral("Pane"));
  auto* inside = new QVBoxLayout(holder);
  inside->setContentsMargins(0, cornerOverlap, cornerOverlap, 0);
  pane->model = new RecordTableModel<MarketItems>(orderColumns(QString::fromLatin1(look.title)), holder);
  SortableTable::Look tableLook;
  tableLook.fill = QColor(look.fill);
  tableLook.text = QColor(look.text);
  tableLook.headerFont = AppFonts::font(AppFonts::baloo, 18, QFont::Bold);
  tableLook.cellFont = AppFonts::font(AppFonts::baloo, 12);
  tableLook.placeholder = appString(QStringLiteral("empty_table_header"));
  pane->table = new SortableTable(pane->model, tableLook, QString::fromLatin1(look.name), holder);
  inside->addWidget(pane->table);
  const MarketDetailActions::SortCells sortCells = MarketDetailActions::sortCellsOf(kind);
  // A sort writes these cells and then the order list, whose watch redraws.
  pane->column = cells().acquire(sortCells.column);
  pane->ascending = cells().acquire(sortCells.ascending);
  // The row type is captured, so a header click sorts the orders of this table's kind.
  const QString type = MarketDetailActions::rowType(kind);
  connect(pane->table, &SortableTable::sortRequested, this,
          [this, type](int column, bool ascending) { sortTable(column, ascending, type); });
  // Row buttons are built on demand, for one row at a time, from that row's current order.
  pane->table->setRowActions([this, kind](int row) { return rowActions(kind, row); });
  // Faucet tables get no create button.
  if (kind != OrderTable::Faucet) {
    const bool offer = kind == OrderTable::Sell;
    auto* create =
        new ImageButton(QStringLiteral("assets/buttons/plus.png"), plusWidth,
                        offer ? QStringLiteral("createOfferButton") : QStringLiteral("createBuyButton"), holder);
    ButtonTooltip::attach(create, offer ? QStringLiteral("Create new offer") : QStringLiteral("Create new buy"));
    // Guards the click against this widget having been destroyed before the button fires.
    const QPointer<MarketListDetail> self(this);
    connect(create, &QAbstractButton::clicked, this, [self, offer] {
      guarded("create order", [&] {
        if (!self) return;
        if (offer) {
          MarketDetailActions::createOffer(self, self->m_code, self->m_location, self->m_inventory, self->m_image,
                                           self->m_label);
        } else {
          MarketDetailActions::createListing(self, self->m_code, self->m_location, self->m_inventory);
        }
      });
    });
    holder->setCorner(create);
    // Only the buy button is kept, so refresh can switch its image to match the inventory.
    if (!offer) m_createBuy = create;
  }
  m_panes.push_back(std::move(pane));
  return m_panes.back().get();
}

// Finds the pane of this kind and returns nothing for a row past the model's end. Every row gets
// Info, then Cancel when the order can be cancelled, otherwise Bid. Object names join the table
// name, the action and the id: order 42 in the Sell table gets "sellTableCancel_42". A missing ID
// becomes 0.
std::vector<RowAction> MarketListDetail::rowActions(OrderTable kind, int row) {
  const Pane* pane = nullptr;
  for (const auto& p : m_panes)
    if (p->kind == kind) pane = p.get();
  if (!pane || row >= pane->model->rowCount()) return {};
  // The order is copied, so the Info action keeps the row as it was when the buttons were built.
  const MarketItems order = pane->model->at(row);
  const qint64 id = order.ID.value_or(0);
  const QString name = pane->table->objectName();
  const QPointer<MarketListDetail> self(this);
  std::vector<RowAction> actions;
  actions.push_back({name + QStringLiteral("Info_") + QString::number(id), QStringLiteral("Info"),
                     QStringLiteral("assets/buttons/information-i.png"), [self, kind, order] {
                       if (self)
                         MarketDetailActions::pinOrder(kind, order, self->m_code, self->m_location, self->m_image,
                                                       self->m_label);
                     }});
  if (order.canCancel.value_or(false)) {
    actions.push_back({name + QStringLiteral("Cancel_") + QString::number(id), QStringLiteral("Cancel"),
                       QStringLiteral("assets/buttons/close-x-red.png"), [self, kind, id] {
                         if (self) MarketDetailActions::cancelOrder(self, kind, self->m_code, self->m_location, id);
                       }});
  } else {
    actions.push_back({name + QStringLiteral("Bid_") + QString::number(id), QStringLiteral("Bid"),
                       QStringLiteral("assets/buttons/bid.png"), [self, kind, id] {
                         if (self) MarketDetailActions::acceptOrder(self, kind, self->m_code, self->m_location, id);
                       }});
  }
  return actions;
}

void MarketListDetail::sortTable(int columnIndex, bool ascending, const QString& type) {
  // MarketDetailActions writes the sort cells and the order list; the watch on the order list then
  // redraws this page.
  guarded("order book sort", [&] { MarketDetailActions::sortTable(columnIndex, ascending, type); });
}

// Matches on the row type of each pane's kind; a lottery book has no panes and returns null.
SortableTable* MarketListDetail::table(const QString& rowType) const {
  for (const auto& pane : m_panes)
    if (MarketDetailActions::rowType(pane->kind) == rowType) return pane->table;
  return nullptr;
}

void MarketListDetail::refresh() {
  guarded("order book", [this] {
    const Shared<MarketView>& view = cells().value(marketDataProvider);
    if (view && view->items) {
      for (const MarketViewItem& item : *view->items) {
        // Takes the first view item with this asset code. When none matches, m_image and m_label
        // keep the values from the previous build.
        if (item.assetCode != m_code) continue;
        m_image = item.assetImgUrl.value_or(QString());
        m_label = item.assetLabel.value_or(QString());
        break;
      }
    }
    m_header->setPicture(m_image);
    m_header->setTitle(m_label);
    // The inventory is read here on each redraw, not watched.
    m_inventory = cells().value(inventoryDataProvider);
    if (m_createBuy) {
      // The create-buy button looks active only while the inventory holds this asset.
      m_createBuy->setImagePath(holds(m_inventory, m_code) ? QStringLiteral("assets/buttons/plus.png")
                                                           : QStringLiteral("assets/buttons/plus-non-active.png"));
    }
    const SharedList<MarketItems>& orders = cells().value(marketItemsProvider);
    for (const auto& pane : m_panes) {
      // The faucet table filters on the book's own type; the other tables filter on their kind's
      // row type.
      const QString type = pane->kind == OrderTable::Faucet ? m_type : MarketDetailActions::rowType(pane->kind);
      // Each pane gets a fresh vector. A null order list leaves it empty, so the table shows its
      // placeholder.
      auto rows = std::make_shared<std::vector<MarketItems>>();
      if (orders) {
        for (const MarketItems& order : *orders)
          if (order.type == type) rows->push_back(order);
      }
      pane->model->setRows(std::move(rows));
      // Put back after setRows, so the header shows the sort stored in the pane's cells.
      pane->table->setSortState(pane->column->get(), pane->ascending->get());
    }
  });
}

void MarketListDetail::goBack() {
  // The market view is reloaded before the signal, so whoever handles backRequested returns to a
  // fresh overview.
  MarketActions::reloadView(m_location);
  Q_EMIT backRequested();
}
