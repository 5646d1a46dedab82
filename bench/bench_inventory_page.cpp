// The inventory page opened over a store of 1,000 items in 5 tiers (every
// item's options asked of the library, as each build does), laid out and
// painted once at 1100 x 650; and the redraw after an inventory event (a new
// record of the same store), painted again. A 60 Hz frame has 16.7 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <nlohmann/json.hpp>

#include "bench_app.h"
#include "models/providers/global_state.h"
#include "models/providers/inventory_data_provider.h"
#include "widgets/moduls/inventory/inventory_actions.h"
#include "widgets/moduls/inventory/inventory_list.h"
#include "widgets/pages/inventory.h"

namespace {

Shared<InventoryContent> store(int count) {
  nlohmann::json items = nlohmann::json::array();
  const char* kinds[] = {"FISH", "EQUIPMENT", "SALVAGE", "RESOURCE"};
  for (int i = 0; i < count; ++i) {
    items.push_back({{"ID", i},
                     {"Code", "item-" + std::to_string(i)},
                     {"Label", "Item number " + std::to_string(i)},
                     {"Description", "An item. #VOL# #tier#"},
                     {"Image", "fishes/15-salmon.png"},
                     {"Quantity", i + 1},
                     {"Tier", 1 + i % 5},
                     {"Type", kinds[i % 4]},
                     {"Volume", 0.5}});
  }
  return inventoryContentFromJson(QString::fromStdString(nlohmann::json{
      {"LocationCode", "AL"},
      {"LocationLabel", "Alderon"},
      {"CurrentCapacity", 500.0},
      {"MaxCapacity", 1000.0},
      {"Items", items}}.dump()));
}

void BM_OpenInventoryPage(benchmark::State& state) {
  globalStateContainer().read(inventoryDataProvider).fillInventory(store(static_cast<int>(state.range(0))));
  QWidget window;
  window.resize(1100, 650);
  QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    auto* page = new Inventory(&window);
    page->setGeometry(0, 140, 785, 510);
    page->show();
    layOutAndPaint(window, frame);
    delete page;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
BENCHMARK(BM_OpenInventoryPage)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_RedrawAfterInventoryEvent(benchmark::State& state) {
  globalStateContainer().read(inventoryDataProvider).fillInventory(store(static_cast<int>(state.range(0))));
  QWidget window;
  window.resize(1100, 650);
  QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
  auto* page = new Inventory(&window);
  page->setGeometry(0, 140, 785, 510);
  page->show();
  layOutAndPaint(window, frame);
  const Shared<InventoryContent> next = store(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // The list watches the record: the new one redraws it in the next step.
    globalStateContainer().read(inventoryDataProvider).replace(next);
    layOutAndPaint(window, frame);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
BENCHMARK(BM_RedrawAfterInventoryEvent)->Arg(1000)->Unit(benchmark::kMillisecond);

// The part of a build that asks the library: one options call per item.
void BM_OptionsOfEveryItem(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      benchmark::DoNotOptimize(InventoryActions::getFlags(QStringLiteral("item-%1").arg(i), QStringLiteral("AL")));
    }
  }
}
BENCHMARK(BM_OptionsOfEveryItem)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runLoggedInBenchmarks(argc, argv); }
