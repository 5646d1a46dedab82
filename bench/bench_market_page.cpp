// The market page opened over a market of 1,000 assets in 9 tiers (about a
// fifth of them also in the faucet section), laid out and painted once at
// 1100 x 650; the redraw after a listing event (a new view of the same
// market); and a tier chip's tap, painted again. A 60 Hz frame has 16.7 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>

#include <nlohmann/json.hpp>

#include "bench_app.h"
#include "models/providers/global_state.h"
#include "models/providers/market_data_provider.h"
#include "widgets/moduls/market/market_list.h"
#include "widgets/pages/market.h"

namespace {

Shared<MarketView> market(int count) {
  nlohmann::json items = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    items.push_back({{"assetCode", "asset-" + std::to_string(i)},
                     {"assetImgUrl", "fishes/15-salmon.png"},
                     {"assetLabel", "Asset number " + std::to_string(i)},
                     {"assetDescription", "An asset. #VOL# #tier#"},
                     {"assetTier", i % 9},
                     {"volume", 2.5},
                     {"faucetCount", i % 5 == 0 ? 2 : 0},
                     {"tokenSellCount", i % 4},
                     {"tokenBuyCount", i % 3},
                     {"lotteryCount", i % 11 == 0 ? 1 : 0},
                     {"isNew", i % 2 == 0}});
  }
  return marketViewFromJson(QString::fromStdString(
      nlohmann::json{{"locationCode", "AL"}, {"locationLabel", "Alderon"}, {"items", items}}.dump()));
}

void BM_OpenMarketPage(benchmark::State& state) {
  globalStateContainer().read(marketDataProvider).fillMarketData(market(static_cast<int>(state.range(0))));
  QWidget window;
  window.resize(1100, 650);
  QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    auto* page = new Market(&window);
    page->setGeometry(0, 140, 785, 510);
    page->show();
    layOutAndPaint(window, frame);
    delete page;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
BENCHMARK(BM_OpenMarketPage)->Arg(1000)->Unit(benchmark::kMillisecond);

// The page open; `act` changes what it shows, and the next frame is painted.
template <class Act>
void redraw(benchmark::State& state, Act act) {
  globalStateContainer().read(marketDataProvider).fillMarketData(market(static_cast<int>(state.range(0))));
  QWidget window;
  window.resize(1100, 650);
  QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
  auto* page = new Market(&window);
  page->setGeometry(0, 140, 785, 510);
  page->show();
  layOutAndPaint(window, frame);
  for (auto _ : state) {
    act(*page);
    layOutAndPaint(window, frame);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void BM_RedrawAfterListingEvent(benchmark::State& state) {
  const Shared<MarketView> next = market(static_cast<int>(state.range(0)));
  // The list watches the view: the new one redraws it in the next step.
  redraw(state, [&](Market&) { globalStateContainer().read(marketDataProvider).fillMarketData(next); });
}
BENCHMARK(BM_RedrawAfterListingEvent)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_TierChipTap(benchmark::State& state) {
  redraw(state, [](Market& page) { page.findChild<QPushButton*>(QStringLiteral("marketChip_T0"))->click(); });
}
BENCHMARK(BM_TierChipTap)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runLoggedInBenchmarks(argc, argv); }
