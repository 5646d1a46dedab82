#pragma once

// The market overview: the title bar ("Market: " and the location, the city
// selector while the cities can be seen, the tier chips T0–T8) over the
// market view of `marketDataProvider` in two sections under sticky headers
// that collapse them: "Free market", one block per tier under its own
// sticky header that hides it, and "Faucet", the assets with faucet or draw
// orders whatever their tier. Each asset is a tile that loads the asset's
// orders and pushes its order book onto the page's stack. It redraws when
// the view, the market's city, the cities' visibility or a filter changes.

#include <QComboBox>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

#include "models/backend/market_view_data.h"
#include "models/providers/global_state.h"
#include "models/providers/page_location_cells.h"

class FittedText;
class PageStack;
class StickySectionList;

class MarketList : public QWidget {
  Q_OBJECT

 public:
  // The tiers hidden in "Free market" and the collapsed sections ("OTHER",
  // "FAUCET"); they last for the process, across visits and cities.
  static inline const CellDef<Cell<QList<qint64>>> tierVisibility = simpleCell("marketTierVisibility", QList<qint64>());
  static inline const CellDef<Cell<QList<QString>>> gridVisibility =
      simpleCell("marketGridVisibility", QList<QString>());

  // The section keys and the tiers that have chips.
  static inline const QString freeMarket = QStringLiteral("OTHER");
  static inline const QString faucet = QStringLiteral("FAUCET");
  static constexpr int tierChips = 9;

  // Order books are pushed onto `stack` (the page's own navigator).
  explicit MarketList(PageStack* stack, QWidget* parent = nullptr);

  // Loads the orders of asset `code` at `location` and pushes its order book
  // made for `section`; nothing is pushed when the load failed (the error
  // is shown).
  void openDetail(const QString& code, const QString& section, const QString& location);

  StickySectionList* list() const { return m_list; }
  FittedText* title() const { return m_title; }
  QComboBox* citySelector() const { return m_cities; }
  // How many times the sections have been built (for tests and benchmarks).
  int builds() const { return m_builds; }
  // Builds the list from the cells now.
  void refresh();

 private:
  struct GridItems;

  void refreshHeader();
  void refreshBody();
  void addFreeMarket(const Shared<MarketView>& view, const std::vector<MarketViewItem>& items);
  void addFaucet(const Shared<MarketView>& view, const std::vector<MarketViewItem>& items);
  void addGrid(const QString& section, const std::shared_ptr<const GridItems>& grid, const QString& objectName);

  QPointer<PageStack> m_stack;
  FittedText* m_title;
  QComboBox* m_cities;
  std::array<QPushButton*, tierChips> m_chips{};
  StickySectionList* m_list;
  int m_builds = 0;
};
