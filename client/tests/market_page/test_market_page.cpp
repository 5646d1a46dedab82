// The market page over the stand-in library: the overview's title bar,
// sections, chips, headers and tiles, the city selector, and the order
// book's way in and out. Views the library does not make today are put into
// the market cell as a load would.
#include <QComboBox>
#include <QScrollBar>

#include "app_flows/app_fixture.h"
#include "models/backend/market_view_data.h"
#include "models/providers/chat_provider.h"
#include "models/providers/error_provider.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/inventory_data_provider.h"
#include "models/providers/market_data_provider.h"
#include "models/providers/page_location_cells.h"
#include "support/qt_print.h"
#include "support/window_mouse.h"
#include "widgets/kit/fitted_text.h"
#include "widgets/kit/page_stack.h"
#include "widgets/kit/sticky_section_list.h"
#include "widgets/kit/tile_flow.h"
#include "widgets/moduls/market/market_info_bar.h"
#include "widgets/moduls/market/market_list.h"
#include "widgets/moduls/market/market_list_detail.h"
#include "widgets/moduls/market/market_list_item.h"
#include "widgets/navigation/top_bar_actions.h"
#include "widgets/pages/chat.h"
#include "widgets/pages/market.h"

namespace {

class MarketPageTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    loginFirstRun();
    // Without the poll, whose events load views of their own.
    BackendIsolate::instance().stop();
  }
  void openMarket() {
    TopBarActions::tapPage(ActiveMenu::market);
    ASSERT_TRUE(waitUntil([&] { return find<Market>("marketPage") != nullptr; }));
    drainCellReactions();
  }
  MarketList* list() const { return find<MarketList>("marketList"); }
  // The headers the list shows, top to bottom.
  QStringList headers() const {
    drainCellReactions();
    QStringList titles;
    for (StickyHeader* header : list()->list()->content()->findChildren<StickyHeader*>(Qt::FindDirectChildrenOnly))
      titles << header->title();
    return titles;
  }
  // How many tiles each grid holds, by grid name.
  QMap<QString, int> grids() const {
    QMap<QString, int> counts;
    for (TileFlow* flow : list()->list()->content()->findChildren<TileFlow*>(Qt::FindDirectChildrenOnly))
      counts[flow->objectName()] = flow->tileCount();
    return counts;
  }
  static void showView(const nlohmann::json& view) {
    cells().read(marketDataProvider).fillMarketData(marketViewFromJson(QString::fromStdString(view.dump())));
    drainCellReactions();
  }
  // The calls of the market's loads since the last look ("M43(CU)"); the
  // rest of the client (pictures, poll, other pages) is left out.
  QStringList newCalls() {
    QStringList out;
    const nlohmann::json calls = control({{"cmd", "calls"}}).value("calls", nlohmann::json::array());
    for (size_t i = m_seenCalls; i < calls.size(); ++i) {
      const std::string symbol = calls[i].value("symbol", "");
      if (symbol != "M56" && symbol != "M43" && symbol != "M44" && symbol != "M28") continue;
      QStringList args;
      for (const auto& arg : calls[i].value("args", nlohmann::json::array()))
        args << QString::fromStdString(arg.is_string() ? arg.get<std::string>() : arg.dump());
      out << QString::fromStdString(symbol) + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    m_seenCalls = calls.size();
    return out;
  }
  QPushButton* chip(int tier) const {
    return find<QPushButton>(QStringLiteral("marketChip_T%1").arg(tier).toLatin1().constData());
  }
  void clickNamed(const QString& name) {
    click(m_app->findChild<QWidget*>(name));
    drainCellReactions();
  }
  MarketListItem* tile(const QString& section, const QString& code) const {
    drainCellReactions();
    return m_app->findChild<MarketListItem*>(QStringLiteral("marketListItem_") + section + QLatin1Char('_') + code);
  }

 public:
  static nlohmann::json asset(const std::string& code, int tier, int sell = 0, int buy = 0, int faucet = 0,
                              int lottery = 0, bool fresh = false) {
    return {{"assetCode", code},
            {"assetImgUrl", "fishes/15-salmon.png"},
            {"assetLabel", "Asset " + code},
            {"assetDescription", "#VOL# #tier#"},
            {"assetTier", tier},
            {"volume", 2.5},
            {"faucetCount", faucet},
            {"tokenSellCount", sell},
            {"tokenBuyCount", buy},
            {"lotteryCount", lottery},
            {"isNew", fresh}};
  }
  static nlohmann::json market(const nlohmann::json& items, const std::string& code = "CU",
                               const std::string& label = "Cudworth") {
    return {{"locationCode", code}, {"locationLabel", label}, {"items", items}};
  }
  size_t m_seenCalls = 0;
};

// Tiers 1, 3 and 6 (gaps between), two faucet assets and one draw asset.
nlohmann::json gappedItems() {
  return nlohmann::json::array({MarketPageTest::asset("a", 3, 2, 1), MarketPageTest::asset("b", 1, 0, 0, 2, 0),
                                MarketPageTest::asset("c", 6), MarketPageTest::asset("d", 3, 0, 0, 3, 1, true),
                                MarketPageTest::asset("e", 1, 4, 0, 0, 0, true)});
}

TEST_F(MarketPageTest, TheMarketButtonLoadsTheHomeMarketAndItsInventoryFirst) {
  newCalls();
  openMarket();
  EXPECT_EQ(newCalls(),
            (QStringList{QStringLiteral("M56()"), QStringLiteral("M43(SAT-LAKE)"), QStringLiteral("M28(SAT-LAKE)")}));
  // The lake is no city: the market's city stays unset.
  EXPECT_FALSE(cells().value(cityProviderMarket));
  // Nothing trades at the lake today: the title bar alone.
  EXPECT_EQ(list()->title()->text(), QStringLiteral("Market: Sat Lake"));
  EXPECT_TRUE(headers().isEmpty());
  EXPECT_FALSE(list()->citySelector()->isVisible());
  for (int tier = 0; tier < MarketList::tierChips; ++tier) {
    ASSERT_NE(chip(tier), nullptr) << tier;
    EXPECT_TRUE(chip(tier)->isChecked());
    EXPECT_EQ(chip(tier)->text(), QStringLiteral("T%1").arg(tier));
  }
  // The navigator starts at the overview.
  EXPECT_EQ(find<PageStack>("marketPageNavigator")->depth(), 1);
}

TEST_F(MarketPageTest, TiersShowInOrderAndChipsOrTheirHeadersHideThem) {
  openMarket();
  showView(market(gappedItems()));
  const QStringList all{"Free market", "Tier 1", "Tier 3", "Tier 6", "Faucet"};
  EXPECT_EQ(headers(), all);
  const QMap<QString, int> counts{
      {"marketTierGrid_1", 2}, {"marketTierGrid_3", 2}, {"marketTierGrid_6", 1}, {"marketFaucetGrid", 2}};
  EXPECT_EQ(grids(), counts);
  // The chip hides the whole block, header included; the faucet stays.
  click(chip(3));
  EXPECT_EQ(headers(), (QStringList{"Free market", "Tier 1", "Tier 6", "Faucet"}));
  EXPECT_FALSE(chip(3)->isChecked());
  EXPECT_EQ(grids().value("marketFaucetGrid"), 2);
  click(chip(3));
  EXPECT_EQ(headers(), all);
  EXPECT_TRUE(chip(3)->isChecked());
  // A chip of a tier nobody trades changes nothing else.
  click(chip(0));
  EXPECT_EQ(headers(), all);
  EXPECT_FALSE(chip(0)->isChecked());
  // A tier's header hides its block as its chip does.
  clickNamed("marketTier_6");
  EXPECT_EQ(headers(), (QStringList{"Free market", "Tier 1", "Tier 3", "Faucet"}));
  EXPECT_FALSE(chip(6)->isChecked());
  EXPECT_EQ(cells().value(MarketList::tierVisibility), (QList<qint64>{0, 6}));
}

TEST_F(MarketPageTest, CollapsedSectionsStayCollapsedAcrossVisitsAndCities) {
  openMarket();
  showView(market(gappedItems()));
  clickNamed("marketSection_OTHER");
  EXPECT_EQ(headers(), (QStringList{"Free market", "Faucet"}));
  EXPECT_FALSE(grids().contains("marketTierGrid_1"));
  // The chips still work while the section is closed; it shows when opened.
  click(chip(1));
  clickNamed("marketSection_OTHER");
  EXPECT_EQ(headers(), (QStringList{"Free market", "Tier 3", "Tier 6", "Faucet"}));
  clickNamed("marketSection_FAUCET");
  EXPECT_EQ(headers(), (QStringList{"Free market", "Tier 3", "Tier 6", "Faucet"}));
  EXPECT_FALSE(grids().contains("marketFaucetGrid"));
  // Another visit, another city: still so.
  openMarket();
  showView(market(gappedItems(), "FE", "Fengxiang"));
  EXPECT_EQ(headers(), (QStringList{"Free market", "Tier 3", "Tier 6", "Faucet"}));
  EXPECT_FALSE(grids().contains("marketFaucetGrid"));
  EXPECT_FALSE(chip(1)->isChecked());
}

TEST_F(MarketPageTest, TheFaucetListsAssetsWithFaucetOrDrawOrdersWhateverTheirTier) {
  openMarket();
  cells().write(MarketList::tierVisibility, QList<qint64>{1, 3});
  showView(market(gappedItems()));
  EXPECT_EQ(headers(), (QStringList{"Free market", "Tier 6", "Faucet"}));
  // Faucet 2, draw 0: "S:2", badge 2, amber (not new).
  MarketListItem* b = tile("FAUCET", "b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->lines(), QStringList{"S:2"});
  EXPECT_EQ(b->badgeText(), "2");
  EXPECT_EQ(b->badgeFill(), QColor(0xFFFDC130u));
  // Draw 1, faucet 3: the draw count wins the line, the badge sums, red (new).
  MarketListItem* d = tile("FAUCET", "d");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->lines(), QStringList{"B:1"});
  EXPECT_EQ(d->badgeText(), "4");
  EXPECT_EQ(d->badgeFill(), QColor(0xFFE53935u));
  EXPECT_EQ(tile("FAUCET", "a"), nullptr);
  // The draw-counted tile opens a faucet book: its one table lists the
  // faucet's orders only, whatever the badge promised.
  click(d);
  drainCellReactions();
  auto* book = qobject_cast<MarketListDetail*>(find<PageStack>("marketPageNavigator")->currentWidget());
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->type(), QStringLiteral("FAUCET"));
  EXPECT_NE(book->table(QStringLiteral("FAUCET")), nullptr);
  EXPECT_EQ(book->table(QStringLiteral("TOKEN-SELL")), nullptr);
  EXPECT_EQ(book->table(QStringLiteral("TOKEN-BUY")), nullptr);
  find<PageStack>("marketPageNavigator")->pop();
  // The same assets under their tiers in the free market, with both counts.
  cells().write(MarketList::tierVisibility, QList<qint64>{});
  MarketListItem* a = tile("OTHER", "a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->lines(), QStringList{"S:1\tB:2"});
  EXPECT_EQ(a->badgeText(), "3");
  ASSERT_NE(tile("OTHER", "b"), nullptr);
  EXPECT_EQ(tile("OTHER", "b")->lines(), QStringList{"S:0\tB:0"});
  EXPECT_TRUE(tile("OTHER", "b")->badgeText().isEmpty());
  // No faucet or draw orders anywhere: no "Faucet" section.
  showView(market(nlohmann::json::array({asset("x", 2, 1, 1)})));
  EXPECT_EQ(headers(), (QStringList{"Free market", "Tier 2"}));
}

TEST_F(MarketPageTest, ChoosingACityLoadsItsMarketAndInventory) {
  cells().write(canSeeCitiesProvider, true);
  openMarket();
  QComboBox* selector = list()->citySelector();
  ASSERT_TRUE(selector->isVisible());
  // The market's city is unset: the hint shows.
  EXPECT_EQ(selector->currentIndex(), -1);
  EXPECT_EQ(selector->placeholderText(), QStringLiteral("Select city"));
  QStringList texts;
  for (int i = 0; i < selector->count(); ++i) texts << selector->itemText(i);
  EXPECT_EQ(texts, (QStringList{"Alderon", "Cudworth", "Fengxiang", "Tijuana"}));
  newCalls();
  selector->setCurrentIndex(1);
  Q_EMIT selector->activated(1);
  drainCellReactions();
  EXPECT_EQ(cells().value(cityProviderMarket), std::optional<QString>(QStringLiteral("CU")));
  EXPECT_EQ(newCalls(), (QStringList{QStringLiteral("M43(CU)"), QStringLiteral("M28(CU)")}));
  const Shared<MarketView>& view = cells().value(marketDataProvider);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->locationCode, std::optional<QString>(QStringLiteral("CU")));
  // The player holds nothing at Cudworth ("null"): the inventory stays the
  // lake's, and that is no error.
  EXPECT_EQ(cells().value(inventoryDataProvider)->LocationCode, std::optional<QString>(QStringLiteral("SAT-LAKE")));
  EXPECT_FALSE(cells().value(errorProvider).errorDescription);
  EXPECT_EQ(list()->title()->text(), QStringLiteral("Market: ") + view->locationLabel.value_or(QString()));
  EXPECT_EQ(selector->currentText(), QStringLiteral("Cudworth"));
  // A view of a city opened without choosing one (the sea map's way) shows the hint.
  cells().write(cityProviderMarket, std::optional<QString>());
  drainCellReactions();
  EXPECT_EQ(selector->currentIndex(), -1);
}

TEST_F(MarketPageTest, ATileOpensItsOrderBookAndBackReloadsTheViewFirst) {
  openMarket();
  showView(market(gappedItems(), "SAT-LAKE", "Sat Lake"));
  auto* stack = find<PageStack>("marketPageNavigator");
  newCalls();
  click(tile("OTHER", "a"));
  drainCellReactions();
  // The orders load (location first), then the book goes on top.
  EXPECT_EQ(newCalls(), QStringList{QStringLiteral("M44(SAT-LAKE,a)")});
  ASSERT_EQ(stack->depth(), 2);
  auto* book = qobject_cast<MarketListDetail*>(stack->currentWidget());
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->code(), QStringLiteral("a"));
  EXPECT_EQ(book->location(), QStringLiteral("SAT-LAKE"));
  EXPECT_EQ(book->type(), QStringLiteral("OTHER"));
  // The side panel stays: the chat, or the market's information bar.
  EXPECT_NE(find<Chat>("chatPanel"), nullptr);
  cells().write(chatHiddenProvider, true);
  drainCellReactions();
  EXPECT_NE(find<MarketInfoBar>("marketInfoBar"), nullptr);
  EXPECT_EQ(stack->currentWidget(), book);
  const SharedList<MarketItems>& orders = cells().value(marketItemsProvider);
  ASSERT_TRUE(orders);
  EXPECT_TRUE(orders->empty());  // "null": no open order
  clickNamed("marketDetailBack");
  EXPECT_EQ(newCalls(), QStringList{QStringLiteral("M43(SAT-LAKE)")});
  ASSERT_TRUE(waitUntil([&] { return stack->depth() == 1; }));
  EXPECT_EQ(stack->currentWidget(), list());
  // The reloaded view is the library's own: nothing trades at the lake.
  EXPECT_TRUE(headers().isEmpty());
  // A book left open goes with the page: the next visit starts at the overview.
  showView(market(gappedItems(), "SAT-LAKE", "Sat Lake"));
  click(tile("OTHER", "e"));
  ASSERT_EQ(find<PageStack>("marketPageNavigator")->depth(), 2);
  openMarket();
  EXPECT_EQ(find<PageStack>("marketPageNavigator")->depth(), 1);
}

// The library's own branches: markets by city, a tier gap, faucet and
// draw counts, new assets with and without orders, an empty market.
TEST_F(MarketPageTest, TheBranchesOfTheLibrarysMarkets) {
  const nlohmann::json scenario = control({{"cmd", "scenario"}, {"name", "market-branches"}});
  ASSERT_TRUE(scenario.value("ok", false)) << scenario.dump();
  m_app->resize(1920, 1080);
  cells().write(canSeeCitiesProvider, true);
  newCalls();
  openMarket();
  // The home is Alderon: its market, and the market's city with it.
  // The top bar's own polls may ask for the home city again afterwards.
  EXPECT_EQ(newCalls().mid(0, 3), (QStringList{"M56()", "M43(AL)", "M28(AL)"}));
  EXPECT_EQ(cells().value(cityProviderMarket), std::optional<QString>(QStringLiteral("AL")));
  EXPECT_EQ(list()->title()->text(), QStringLiteral("Market: Alderon"));
  EXPECT_EQ(list()->citySelector()->currentText(), QStringLiteral("Alderon"));
  EXPECT_EQ(headers(), (QStringList{"Free market", "Tier 1", "Tier 3", "Tier 4", "Faucet"}));
  struct Shown {
    const char* section;
    const char* code;
    QStringList lines;
    QString badge;
    QRgb fill;
  };
  const QRgb red = 0xFFE53935u;
  const QRgb amber = 0xFFFDC130u;
  for (const Shown& c :
       {Shown{"FAUCET", "salmon", {"S:2"}, "2", red}, Shown{"FAUCET", "tuna", {"B:1"}, "4", red},
        Shown{"OTHER", "cod", {"S:0\tB:0"}, QString(), red}, Shown{"OTHER", "cannon-mk2", {"S:0\tB:1"}, "1", amber}}) {
    MarketListItem* item = tile(c.section, c.code);
    ASSERT_NE(item, nullptr) << c.section << " " << c.code;
    EXPECT_EQ(item->lines(), c.lines) << c.code;
    EXPECT_EQ(item->badgeText(), c.badge) << c.code;
    if (!c.badge.isEmpty()) {
      EXPECT_EQ(item->badgeFill(), QColor(c.fill)) << c.code;
    }
  }
  EXPECT_EQ(tile("FAUCET", "cannon-mk2"), nullptr);

  // An asset without orders opens an empty book; back comes to the overview.
  click(tile("OTHER", "cod"));
  drainCellReactions();
  EXPECT_EQ(newCalls(), QStringList{"M44(AL,cod)"});
  const SharedList<MarketItems>& none = cells().value(marketItemsProvider);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
  auto* stack = find<PageStack>("marketPageNavigator");
  ASSERT_EQ(stack->depth(), 2);
  clickNamed("marketDetailBack");
  EXPECT_EQ(newCalls(), QStringList{"M43(AL)"});
  ASSERT_TRUE(waitUntil([&] { return stack->depth() == 1; }));
  EXPECT_EQ(headers(), (QStringList{"Free market", "Tier 1", "Tier 3", "Tier 4", "Faucet"}));

  // Tijuana trades nothing: the title bar alone.
  QComboBox* selector = list()->citySelector();
  selector->setCurrentIndex(3);
  Q_EMIT selector->activated(3);
  drainCellReactions();
  EXPECT_EQ(newCalls(), (QStringList{"M43(TI)", "M28(TI)"}));
  EXPECT_EQ(list()->title()->text(), QStringLiteral("Market: Tijuana"));
  EXPECT_TRUE(headers().isEmpty());
  EXPECT_FALSE(cells().value(errorProvider).errorDescription);
}

// A full market: every tier, long labels, large counts.
nlohmann::json crowdedItems(int count) {
  nlohmann::json items = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    nlohmann::json item = MarketPageTest::asset("asset-" + std::to_string(i), i % 9, i % 4 ? i : 123456, i % 3,
                                                i % 5 == 0 ? 2 : 0, i % 7 == 0 ? 1 : 0, i % 2 == 0);
    item["assetLabel"] = i % 3 ? "Salmon " + std::to_string(i)
                               : "Extraordinarily long named golden deep sea salmon " + std::to_string(i);
    items.push_back(item);
  }
  return items;
}

// The tile whose middle stands lowest in view but clear of the pinned
// headers, among the tiles of `grid`, and that middle in the viewport.
std::pair<MarketListItem*, QPoint> tileInView(StickySectionList* sections, const char* grid) {
  auto* flow = sections->content()->findChild<TileFlow*>(QString::fromLatin1(grid));
  std::pair<MarketListItem*, QPoint> found{nullptr, QPoint()};
  if (!flow) return found;
  for (MarketListItem* tile : flow->findChildren<MarketListItem*>()) {
    const QPoint middle = tile->mapTo(sections->viewport(), tile->rect().center());
    if (middle.y() > 2 * StickyHeader::rowHeight + 20 && middle.y() < sections->viewport()->height() - 20 &&
        middle.y() > found.second.y())
      found = {tile, middle};
  }
  return found;
}

MarketListItem* tileAt(StickySectionList* sections, QPoint point) {
  for (QWidget* widget = sections->viewport()->childAt(point); widget; widget = widget->parentWidget()) {
    if (auto* tile = qobject_cast<MarketListItem*>(widget)) return tile;
  }
  return nullptr;
}

// At 1100 x 650, scrolled to the faucet: a redraw keeps the list where it
// is, and a tap whose press meets a redraw opens the tile it began on.
TEST_F(MarketPageTest, ATapOnTheScrolledFaucetOpensTheTileUnderThePointerThoughTheViewIsRedrawnMeanwhile) {
  m_app->resize(1100, 650);
  openMarket();
  const nlohmann::json view = market(crowdedItems(60), "FE", "Fengxiang");
  showView(view);
  StickySectionList* sections = list()->list();
  QScrollBar* bar = sections->verticalScrollBar();
  bar->setValue(sections->content()->findChild<QWidget*>("marketSection_FAUCET")->y() + 60);
  drainCellReactions();
  const int position = bar->value();
  ASSERT_GT(position, 0);
  ASSERT_NE(sections->pinned(), nullptr);
  EXPECT_EQ(sections->pinned()->title(), QStringLiteral("Faucet"));
  const auto [tile, point] = tileInView(sections, "marketFaucetGrid");
  ASSERT_NE(tile, nullptr);
  const QString code = tile->code();
  // A redraw (a listing event reloads the view) leaves the same tile under the pointer.
  showView(view);
  EXPECT_EQ(bar->value(), position);
  ASSERT_NE(tileAt(sections, point), nullptr);
  EXPECT_EQ(tileAt(sections, point)->code(), code);
  EXPECT_EQ(tileAt(sections, point)->section(), QStringLiteral("FAUCET"));

  MarketListItem* pressed = tileAt(sections, point);
  const QPoint local = pressed->mapFrom(sections->viewport(), point);
  WindowMouse::press(pressed, local);
  showView(view);  // while the button is down
  EXPECT_TRUE(sections->rebuildWaiting());
  EXPECT_EQ(bar->value(), position);
  ASSERT_EQ(tileAt(sections, point), pressed);
  WindowMouse::release(pressed, local);
  drainCellReactions();
  auto* stack = find<PageStack>("marketPageNavigator");
  ASSERT_EQ(stack->depth(), 2);
  auto* book = qobject_cast<MarketListDetail*>(stack->currentWidget());
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->code(), code);
  EXPECT_EQ(book->type(), QStringLiteral("FAUCET"));
  EXPECT_EQ(bar->value(), position);
}

// Both levels stay pinned: "Free market" over the tier being read.
TEST_F(MarketPageTest, FreeMarketStaysPinnedOverTheTierBeingRead) {
  m_app->resize(1100, 650);
  openMarket();
  showView(market(crowdedItems(60), "FE", "Fengxiang"));
  StickySectionList* sections = list()->list();
  for (int tier : {0, 4, 8}) {
    auto* grid = sections->content()->findChild<QWidget*>(QStringLiteral("marketTierGrid_%1").arg(tier));
    ASSERT_NE(grid, nullptr);
    sections->verticalScrollBar()->setValue(grid->y() + 5 - StickyHeader::rowHeight);
    drainCellReactions();
    ASSERT_NE(sections->pinned(), nullptr) << tier;
    EXPECT_EQ(sections->pinned()->title(), QStringLiteral("Free market"));
    ASSERT_NE(sections->pinnedGroup(), nullptr) << tier;
    EXPECT_EQ(sections->pinnedGroup()->title(), QStringLiteral("Tier %1").arg(tier));
    EXPECT_EQ(sections->pinnedGroup()->y(), StickyHeader::rowHeight);
  }
  // The pinned tier's header hides its tier; what followed it in view stays where it stood.
  const auto faucetOnScreen = [&] {
    return sections->content()->findChild<QWidget*>("marketSection_FAUCET")->y() -
           sections->verticalScrollBar()->value();
  };
  const int faucetBefore = faucetOnScreen();
  ASSERT_LT(faucetBefore, sections->viewport()->height());
  QTest::mouseClick(sections->pinnedGroup(), Qt::LeftButton, {}, QPoint(100, 20));
  drainCellReactions();
  EXPECT_EQ(cells().value(MarketList::tierVisibility), QList<qint64>{8});
  EXPECT_FALSE(headers().contains(QStringLiteral("Tier 8")));
  EXPECT_EQ(faucetOnScreen(), faucetBefore);
}

TEST_F(MarketPageTest, PicturesOfTheMarketPage) {
  if (qEnvironmentVariableIsEmpty("BCR_SHOTS_DIR")) GTEST_SKIP() << "pictures only on request";
  cells().write(canSeeCitiesProvider, true);
  cells().write(cityProviderMarket, std::optional<QString>(QStringLiteral("FE")));
  for (const QSize size : {QSize(1100, 650), QSize(1920, 1080)}) {
    const QString suffix = QStringLiteral("-%1").arg(size.width());
    m_app->resize(size);
    openMarket();
    showView(market(crowdedItems(60), "FE", "Fengxiang"));
    EXPECT_GT(headers().size(), 2) << "a section for each tier";
    EXPECT_FALSE(grids().isEmpty());
    shot("market-overview" + suffix);
    QScrollBar* bar = list()->list()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "sixty assets do not fit";
    bar->setValue(bar->maximum() / 2);
    drainCellReactions();
    EXPECT_EQ(bar->value(), bar->maximum() / 2);
    shot("market-scrolled" + suffix);
    cells().write(chatHiddenProvider, true);
    ASSERT_TRUE(waitUntil([&] {
      auto* infoBar = find<MarketInfoBar>("marketInfoBar");
      return infoBar && infoBar->isVisible();
    }));
    shot("market-infobar" + suffix);
    cells().write(chatHiddenProvider, false);
    showView(market(nlohmann::json::array(), "FE", "Fengxiang"));
    EXPECT_TRUE(headers().isEmpty());
    EXPECT_EQ(list()->title()->text(), QStringLiteral("Market: Fengxiang"));
    shot("market-empty" + suffix);
  }
}

}  // namespace
