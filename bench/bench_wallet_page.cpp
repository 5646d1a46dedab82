// The wallet page opened over a view of 10,000 transactions, laid out and
// painted once at 1100 x 650; and a tap on a header: the transactions sorted
// by that column in the held view and the table painted again (each round
// takes another column or direction, so every sort has work to do). A 60 Hz
// frame has 16.7 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <nlohmann/json.hpp>

#include "bench_app.h"
#include "models/providers/global_state.h"
#include "models/providers/wallet_data_provider.h"
#include "widgets/moduls/wallet/wallet_actions.h"
#include "widgets/pages/wallet.h"

namespace {

Shared<WalletData> view(int count) {
  nlohmann::json list = nlohmann::json::array();
  const char* types[] = {"SEND", "RECEIVE", "TOKEN-SEND", "MARKET-BUY", "SHOP"};
  for (int i = 0; i < count; ++i) {
    char hash[65];
    std::snprintf(hash, sizeof hash, "%064x", (i * 2654435761u) ^ 0x5bd1e995u);
    list.push_back({{"ID", i + 1},
                    {"TxHash", hash},
                    {"TxType", types[i % 5]},
                    {"Value", (i * 7919) % 100000000},
                    {"TokenTicker", i % 3 ? "" : "FISH"},
                    {"TokenID", i % 3 ? 0 : 4},
                    {"TokenQuantity", i % 3 ? 0 : i % 97},
                    {"TxDate", 1700000000 - i * 600},
                    {"Status", 1}});
  }
  return walletDataFromJson(QString::fromStdString(
      nlohmann::json{{"CurrentBallance", 50000000}, {"CurrentBalanceMonetary", 0.5}, {"Transactions", list}}.dump()));
}

void BM_OpenWalletPage(benchmark::State& state) {
  globalStateContainer().read(walletDataProvider).fillWalletData(view(static_cast<int>(state.range(0))));
  QWidget window;
  window.resize(1100, 650);
  QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    auto* page = new WalletPage(&window);
    page->setGeometry(0, 140, 785, 510);
    page->show();
    layOutAndPaint(window, frame);
    delete page;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
BENCHMARK(BM_OpenWalletPage)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SortWalletTable(benchmark::State& state) {
  globalStateContainer().read(walletDataProvider).fillWalletData(view(static_cast<int>(state.range(0))));
  QWidget window;
  window.resize(1100, 650);
  QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
  auto* page = new WalletPage(&window);
  page->setGeometry(0, 140, 785, 510);
  page->show();
  layOutAndPaint(window, frame);
  int round = 0;
  for (auto _ : state) {
    const int column = 1 + (round / 2) % 6;  // Tx Hash to Token qt
    WalletActions::sortTable(column, round % 2 == 0);
    layOutAndPaint(window, frame);
    ++round;
  }
  delete page;
}
BENCHMARK(BM_SortWalletTable)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runLoggedInBenchmarks(argc, argv); }
