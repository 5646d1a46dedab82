/*
 * Builds the market overview from `marketDataProvider`: a header bar holding the title, the city
 * box and the tier chips, over a `StickySectionList` that is rebuilt whole whenever any of five
 * watched cells changes. `refresh` runs the header and then the body inside `guarded`, so a
 * failure is reported rather than thrown. "Free market" groups assets by tier, skipping hidden
 * tiers and assets with no tier. "Faucet" collects the assets with at least one faucet or draw
 * order. Tiles are made lazily from `GridItems`, and tapping one loads the asset's orders before
 * its order book is pushed.
 */
#include "widgets/moduls/market/market_list.h"

#include <QHBoxLayout>
#include <QScrollBar>

#include <memory>
#include <set>
#include <vector>

#include "helper/app_fonts.h"
#include "helper/guard.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/market_data_provider.h"
#include "widgets/kit/filter_chip.h"
#include "widgets/kit/fitted_text.h"
#include "widgets/kit/page_stack.h"
#include "widgets/kit/sticky_section_list.h"
#include "widgets/kit/tile_flow.h"
#include "widgets/moduls/market/market_actions.h"
#include "widgets/moduls/market/market_list_item.h"
#include "widgets/moduls/market/order_book_route.h"

namespace {

constexpr TileGrid::Shape assetTiles{200, 2.0, 10, 15};
constexpr int headerHeight = 35;

struct City {
  const char* key;
  const char* label;
};
// `key` is the item data handed to `MarketActions::chooseCity`; `label` is compared with the
// view's location label to pick the shown entry.
constexpr std::array<City, 4> cities{{{"AL", "Alderon"}, {"CU", "Cudworth"}, {"FE", "Fengxiang"}, {"TI", "Tijuana"}}};

// A missing count counts as 0.
qint64 count(const OptInt& value) { return value.value_or(0); }

// With no faucet count and a draw count of 2, the asset is in the faucet; with both missing or 0,
// it is not.
bool inFaucet(const MarketViewItem& item) { return count(item.faucetCount) >= 1 || count(item.lotteryCount) >= 1; }

}  // namespace

// The tiles of one grid: the items it shows, kept alive with their view.
struct MarketList::GridItems {
  // Holds the view so the vector it owns, and with it the raw pointers in `items`, outlives the
  // lazy tile factory that reads them.
  Shared<MarketView> view;
  std::vector<const MarketViewItem*> items;
};

MarketList::MarketList(PageStack* stack, QWidget* parent)
    : QWidget(parent),
      m_stack(stack),
      m_title(new FittedText(QString(), AppFonts::font(AppFonts::baloo, 18, QFont::Bold), 18, 11, 1,
                             QStringLiteral("marketTitle"), this)),
      m_cities(new QComboBox(this)),
      m_list(new StickySectionList(QStringLiteral("marketSections"), this)) {
  setObjectName(QStringLiteral("marketList"));
  m_title->setColour(Qt::white);
  m_cities->setObjectName(QStringLiteral("marketCitySelector"));
  m_cities->setPlaceholderText(QStringLiteral("Select city"));
  for (const City& city : cities) m_cities->addItem(QString::fromLatin1(city.label), QString::fromLatin1(city.key));
  m_cities->setFont(AppFonts::font(AppFonts::baloo, 14));
  // `activated` fires only on the player's choice, so `setCurrentIndex` in `refreshHeader` does
  // not call `chooseCity` again.
  connect(m_cities, &QComboBox::activated, this, [this](int index) {
    guarded("market city choice", [&] {
      // The list goes back to the top before the new city's data arrives.
      m_list->verticalScrollBar()->setValue(0);
      MarketActions::chooseCity(m_cities->itemData(index).toString());
    });
  });
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("marketHeaderBar"));
  bar->setFixedHeight(headerHeight);
  auto* header = new QHBoxLayout(bar);
  header->setContentsMargins(15, 0, 15, 0);
  header->setSpacing(4);
  header->addWidget(m_title, 1);
  header->addWidget(m_cities);
  for (int tier = 0; tier < tierChips; ++tier) {
    const QString text = QStringLiteral("T") + QString::number(tier);
    auto* chip = makeFilterChip(text, QStringLiteral("marketChip_") + text, bar);
    // The chip only toggles the cell; the watch on `tierVisibility` redraws, and `refreshHeader`
    // then sets each chip's checked state from the cell.
    connect(chip, &QPushButton::clicked, this, [tier] { toggleIn(tierVisibility, static_cast<qint64>(tier)); });
    header->addWidget(chip);
    m_chips[static_cast<size_t>(tier)] = chip;
  }
  placeUnderHeaderBar(this, bar, m_list);

  const auto redraw = [this] { refresh(); };
  watch(this, cells().read(marketDataProvider), redraw);
  watch(this, cells().read(cityProviderMarket), redraw);
  watch(this, cells().read(canSeeCitiesProvider), redraw);
  watch(this, cells().read(tierVisibility), redraw);
  watch(this, cells().read(gridVisibility), redraw);
  refresh();
}

void MarketList::refresh() {
  guarded("market list", [this] {
    refreshHeader();
    refreshBody();
  });
}

void MarketList::refreshHeader() {
  const Shared<MarketView>& view = cells().value(marketDataProvider);
  const QString label = view ? view->locationLabel.value_or(QString()) : QString();
  m_title->setText(QStringLiteral("Market: ") + label);
  m_cities->setVisible(cells().value(canSeeCitiesProvider));
  // -1 clears the selection so the placeholder "Select city" shows when the market's city cell is
  // unset or the label matches none of the four cities.
  int shown = -1;
  if (cells().value(cityProviderMarket)) {
    for (size_t i = 0; i < cities.size(); ++i) {
      if (label == QLatin1String(cities[i].label)) shown = static_cast<int>(i);
    }
  }
  m_cities->setCurrentIndex(shown);
  const QList<qint64>& hidden = cells().value(tierVisibility);
  // A checked chip means that tier is shown.
  for (int tier = 0; tier < tierChips; ++tier) m_chips[static_cast<size_t>(tier)]->setChecked(!hidden.contains(tier));
}

void MarketList::refreshBody() {
  m_list->rebuild([this] {
    ++m_builds;
    const Shared<MarketView> view = cells().value(marketDataProvider);
    // An empty fallback for a missing view or item list: "Free market" is then skipped entirely,
    // and `addFaucet` finds no items and adds nothing.
    const std::vector<MarketViewItem> none;
    const std::vector<MarketViewItem>& items = view && view->items ? *view->items : none;
    if (!items.empty()) addFreeMarket(view, items);
    addFaucet(view, items);
  });
}

void MarketList::addFreeMarket(const Shared<MarketView>& view, const std::vector<MarketViewItem>& items) {
  m_list->addHeader(
      QStringLiteral("Free market"), [] { toggleIn(gridVisibility, freeMarket); },
      QStringLiteral("marketSection_") + freeMarket);
  // A collapsed section keeps its header, so it can be tapped open again, but builds no grids.
  if (cells().value(gridVisibility).contains(freeMarket)) return;
  const QList<qint64> hidden = cells().value(tierVisibility);
  // An asset without a tier belongs to no block.
  std::set<qint64> tiers;
  for (const MarketViewItem& item : items) {
    if (item.assetTier) tiers.insert(*item.assetTier);
  }
  for (qint64 tier : tiers) {
    if (hidden.contains(tier)) continue;
    const QString tierText = QString::number(tier);
    m_list->addGroupHeader(
        QStringLiteral("Tier ") + tierText,
        [tier] {
          // Unlike a chip, this header only hides its tier; showing it again goes through the
          // chip.
          Cell<QList<qint64>>& cell = cells().read(tierVisibility);
          QList<qint64> next = cell.get();
          next.append(tier);
          cell.set(next);
        },
        QStringLiteral("marketTier_") + tierText, 0);
    auto grid = std::make_shared<GridItems>();
    grid->view = view;
    for (const MarketViewItem& item : items) {
      // Compares the optional tier with `tier`, so an item without a tier never lands in any
      // block.
      if (item.assetTier == tier) grid->items.push_back(&item);
    }
    addGrid(freeMarket, grid, QStringLiteral("marketTierGrid_") + tierText);
  }
}

void MarketList::addFaucet(const Shared<MarketView>& view, const std::vector<MarketViewItem>& items) {
  auto grid = std::make_shared<GridItems>();
  grid->view = view;
  for (const MarketViewItem& item : items) {
    if (inFaucet(item)) grid->items.push_back(&item);
  }
  // With no faucet or draw orders, there is no "Faucet" header at all, unlike "Free market", whose
  // header stays while collapsed.
  if (grid->items.empty()) return;
  m_list->addHeader(
      QStringLiteral("Faucet"), [] { toggleIn(gridVisibility, faucet); }, QStringLiteral("marketSection_") + faucet);
  if (!cells().value(gridVisibility).contains(faucet)) addGrid(faucet, grid, QStringLiteral("marketFaucetGrid"));
}

// One grid of `grid`'s items, its tiles made as they come into view.
void MarketList::addGrid(const QString& section, const std::shared_ptr<const GridItems>& grid,
                         const QString& objectName) {
  const Shared<MarketView>& view = grid->view;
  const QString location = view ? view->locationCode.value_or(QString()) : QString();
  // Guards tile taps that arrive after the list is destroyed; those then do nothing.
  const QPointer<MarketList> self(this);
  const MarketListItem::TapAction open = [self](const QString& code, const QString& from, const QString& at) {
    if (self) self->openDetail(code, from, at);
  };
  auto* flow = new TileFlow(assetTiles, objectName);
  // The factory keeps its own copy of `grid`, so the view and the item pointers stay valid for as
  // long as the flow keeps the factory.
  flow->setLazyTiles(static_cast<int>(grid->items.size()), [grid, section, location, open](int index, QWidget* parent) {
    const MarketViewItem& item = *grid->items[static_cast<size_t>(index)];
    MarketListItem::Options options;
    options.locationCode = location;
    options.isNew = item.isNew.value_or(false);
    // In the faucet, the bidding slot carries the faucet count and the listing slot the draw
    // count, with counters hidden.
    if (section == faucet) {
      options.biddingCount = count(item.faucetCount);
      options.listingCount = count(item.lotteryCount);
      options.onlySellOrBuy = true;
      options.showCounters = false;
    } else {
      options.biddingCount = count(item.tokenBuyCount);
      options.listingCount = count(item.tokenSellCount);
    }
    return new MarketListItem(item.assetCode.value_or(QString()), section, open, item.assetImgUrl.value_or(QString()),
                              item.assetLabel.value_or(QString()), options, parent);
  });
  m_list->addRow(flow);
}

void MarketList::openDetail(const QString& code, const QString& section, const QString& location) {
  // A failed load shows nothing further here and pushes no page; without a stack, the load still
  // runs but nothing is pushed.
  if (!MarketActions::loadOrders(code, location) || !m_stack) return;
  QPointer<PageStack> stack = m_stack;
  // The back action holds a guarded copy of the stack, so popping is skipped if the stack is gone.
  m_stack->push(makeOrderBook(code, location, section, [stack] {
    if (stack) stack->pop();
  }));
}
