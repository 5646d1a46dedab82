// The order book of one asset with 1,000 open orders (listings, offers and
// faucet orders in turn): opened, laid out and painted at 1100 x 650; and a
// sort by a header (the sorted orders stored back in the holder, the tables
// redrawn), painted again. The draw table with 1,000 tickets, sorted. A
// 60 Hz frame has 16.7 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <nlohmann/json.hpp>

#include "bench_app.h"
#include "models/providers/global_state.h"
#include "models/providers/market_data_provider.h"
#include "models/providers/shop_data_provider.h"
#include "widgets/moduls/market/market_list_detail.h"
#include "widgets/moduls/shop/lottery_list_detail.h"

namespace {

// Builds `count` orders whose type cycles TOKEN-SELL, TOKEN-BUY, FAUCET by i % 3, with IDs from 1.
// The txHash is 58 'a's plus the 6-digit number 100000 + i, so 64 characters while i stays below
// 900000.
nlohmann::json orders(int count) {
  nlohmann::json list = nlohmann::json::array();
  const char* types[] = {"TOKEN-SELL", "TOKEN-BUY", "FAUCET"};
  for (int i = 0; i < count; ++i) {
    // The multipliers scatter dates and prices so that consecutive orders are not in order: i = 1
    // gives txDate 1700000000 - 7919 = 1699992081 and price 2200 + 104729 = 106929. canCancel is
    // true for every 7th order, starting at 0.
    list.push_back({{"ID", i + 1},
                    {"type", types[i % 3]},
                    {"txHash", std::string(58, 'a') + std::to_string(100000 + i)},
                    {"txDate", 1700000000 - (i * 7919) % 100000},
                    {"canCancel", i % 7 == 0},
                    {"price", 2200 + (i * 104729) % 1000000},
                    {"tokenQuantity", 1 + i % 50},
                    {"stockQuantity", i % 4},
                    {"isShopItem", false}});
  }
  return list;
}

// Puts a market view of the one asset into marketDataProvider, then the orders into
// marketItemsProvider, through the global state container. Each benchmark calls it before it
// builds its widget.
void fillBook(int count) {
  globalStateContainer()
      .read(marketDataProvider)
      .fillMarketData(marketViewFromJson(QString::fromStdString(nlohmann::json{
          {"locationCode", "AL"},
          {"locationLabel", "Alderon"},
          {"items", {{{"assetCode", "salmon"}, {"assetImgUrl", "fishes/15-salmon.png"}, {"assetLabel", "Salmon"}}}}}
                                                                    .dump())));
  globalStateContainer()
      .read(marketItemsProvider)
      .fillMarketData(marketItemsFromJson(QString::fromStdString(orders(count).dump())));
}

// Lays the window out (the row buttons in view are made then) and paints it.
void BM_OpenOrderBook(benchmark::State& state) {
  // The data is filled once, outside the timed loop, so each iteration times only the build,
  // layout and paint.
  fillBook(static_cast<int>(state.range(0)));
  QWidget window;
  window.resize(1100, 650);
  QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    // A fresh list detail is made in every iteration as a child of the window, and it is deleted
    // again at the end of that iteration.
    auto* book = new MarketListDetail(QStringLiteral("salmon"), QStringLiteral("AL"), QStringLiteral("OTHER"), &window);
    book->setGeometry(0, 140, 785, 510);
    book->show();
    layOutAndPaint(window, frame);
    delete book;
    // Destroys any objects queued with deleteLater during the iteration, so they don't pile up and
    // are paid for within the timed loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
// Arg(1000) reaches the benchmark as state.range(0), the order count.
BENCHMARK(BM_OpenOrderBook)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_SortOrderBook(benchmark::State& state) {
  fillBook(static_cast<int>(state.range(0)));
  QWidget window;
  window.resize(1100, 650);
  QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
  // Built and painted once before the loop, so only the sort and the repaint are timed.
  auto* book = new MarketListDetail(QStringLiteral("salmon"), QStringLiteral("AL"), QStringLiteral("OTHER"), &window);
  book->setGeometry(0, 140, 785, 510);
  book->show();
  layOutAndPaint(window, frame);
  bool ascending = true;
  int column = 0;
  for (auto _ : state) {
    // The column cycles 0, 1, 2 and the direction flips every time, giving (0, asc), (1, desc),
    // (2, asc), (0, desc). The pair repeats only every 6 iterations, so no sort repeats the
    // previous one.
    book->sortTable(column, ascending, QStringLiteral("TOKEN-SELL"));
    layOutAndPaint(window, frame);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ascending = !ascending;
    column = (column + 1) % 3;
  }
  delete book;
}
BENCHMARK(BM_SortOrderBook)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_SortDrawTable(benchmark::State& state) {
  // The draw table reads the same generated orders, wrapped in an offer record and stored in
  // goldLotteryProvider.
  nlohmann::json offer{{"assetCode", "gold-draft"},
                       {"assetLabel", "Gold draft"},
                       {"volume", 0},
                       {"items", orders(static_cast<int>(state.range(0)))}};
  globalStateContainer()
      .read(goldLotteryProvider)
      .fillMarketData(shopMarketItemsFromJson(QString::fromStdString(offer.dump())));
  QWidget window;
  window.resize(1100, 650);
  QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
  auto* table = new LotteryListDetail(QStringLiteral("gold-draft"), QStringLiteral("GOLD-LOTTERY"), &window);
  table->setGeometry(0, 140, 785, 510);
  table->show();
  layOutAndPaint(window, frame);
  bool ascending = true;
  int column = 0;
  for (auto _ : state) {
    table->sortTable(column, ascending);
    layOutAndPaint(window, frame);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ascending = !ascending;
    // With 4 columns and the direction flipping every time, each column always gets the same
    // direction: column 0 and 2 ascending, 1 and 3 descending.
    column = (column + 1) % 4;
  }
  delete table;
}
BENCHMARK(BM_SortDrawTable)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runLoggedInBenchmarks(argc, argv); }
