// The bridge's hot paths: a facade round trip, one loop answer parsed and
// applied on the UI thread with nothing to show, and image cache hits and
// misses.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <nlohmann/json.hpp>

#include "api/backend.h"
#include "models/providers/global_state.h"
#include "helper/internal_image_cache.h"
#include "models/backend/a_loop.h"
#include "models/providers/game_data_provider.h"
#include "png_bytes.h"

namespace {

using Json = nlohmann::json;

// Each iteration makes one call through the facade's Game member; DoNotOptimize keeps the returned
// string in use, so the call cannot be dropped from the timed loop.
void BM_FacadeRoundTrip(benchmark::State& state) {
  Backend& facade = Backend::backendFacade();
  for (auto _ : state) benchmark::DoNotOptimize(facade.Game.getAppVersionString());
}
BENCHMARK(BM_FacadeRoundTrip);

// A loop answer as the library sends it between events: status records
// filled, every event count 0.
QString quietLoopAnswer() {
  // Every event count is 0 and every event list is empty, so applying this answer updates the
  // status records and has nothing new to show.
  Json content = {
      {"chat", Json::array()},
      {"lotteryWins", Json::array()},
      {"listingEvents", 0},
      {"stockEvents", 0},
      {"tokenBuyEvents", 0},
      {"newPaymentEvents", 0},
      {"newInventoryEvents", 0},
      {"newAchievementEvents", Json::array()},
      {"tierChangedEvents", 0},
      {"newShopEvents", 0},
      {"tier",
       {{"CurrentXP", 120}, {"TierID", 2}, {"LowerBound", 100}, {"UpperBound", 300}, {"CompletenessPercent", 10}}},
      {"wallet",
       {{"playerID", 1},
        {"walletID", 1},
        {"currencyID", 1},
        {"currencyCode", "BCH"},
        {"balance", 0.25},
        {"balanceInSatoshi", 25000000},
        {"walletStatus", "READY"},
        {"chainStatus", "READY"},
        {"currentBlockHeight", 800000},
        {"currentBlockHash", std::string(64, 'a')},
        {"noOfChainPeers", 8}}},
      {"network",
       {{"status", "READY"},
        {"noOfConnectedPeers", 5},
        {"hostID", "peer"},
        {"listenAddresses", {"/ip4/127.0.0.1/tcp/4001"}}}},
      {"gameTime", 1700000000},
      {"remainingCooldownTime", 0},
      {"playerId", 1},
      {"playerUsername", "captain"},
      {"meldInfo", {{"meldCount", 1}, {"maxMeldCount", 5}}},
      {"resources", {{"fe", 10}, {"al", 5}, {"cu", 3}, {"ti", 1}}},
      {"currentEcoSystem", 1},
      {"canGoToSee", false},
      {"restartRequired", false},
      {"snacks", Json::array()},
      {"deliveryFromMarket", Json::array()},
      {"tokenDelivery", Json::array()}};
  // Content is itself a JSON text stored as a string, so reading the answer takes two parses:
  // first the envelope, then Content.
  Json envelope = {{"errorId", 0}, {"errorDescription", ""}, {"Content", content.dump()}};
  return QString::fromStdString(envelope.dump());
}

// The answer text is built once, outside the timing, so only parsing and applying are measured.
void BM_LoopAnswerParsedAndApplied(benchmark::State& state) {
  const QString answer = quietLoopAnswer();
  GameDataNotifier& game = globalStateContainer().read(gameDataProvider);
  for (auto _ : state) {
    // Both parses happen inside the loop, and each iteration hands changeGameData a freshly parsed
    // content.
    Shared<ALoop> envelope = aLoopFromJson(answer);
    game.changeGameData(aLoopContentFromJson(*envelope->Content));
  }
}
BENCHMARK(BM_LoopAnswerParsedAndApplied);

// A 64 x 64 single-colour image encoded as PNG; the cache benchmarks serve these same bytes for
// every path they ask for.
QByteArray iconBytes() {
  QImage image(64, 64, QImage::Format_ARGB32);
  image.fill(Qt::darkCyan);
  return pngBytes(image);
}

void BM_ImageCacheHit(benchmark::State& state) {
  const QByteArray bytes = iconBytes();
  // The loader returns the same bytes for any path it is given; it captures them by reference, and
  // `bytes` is declared first, so it outlives the cache.
  InternalImageCache cache([&bytes](const QString&) { return bytes; });
  // This untimed first request fills the cache for this path, so every timed request in the loop
  // is a hit.
  cache.getCachedImage("assets/icons/buy.png")->image();
  for (auto _ : state) benchmark::DoNotOptimize(cache.getCachedImage("assets/icons/buy.png")->image().width());
}
BENCHMARK(BM_ImageCacheHit);

void BM_ImageCacheMissAndDecode(benchmark::State& state) {
  const QByteArray bytes = iconBytes();
  InternalImageCache cache([&bytes](const QString&) { return bytes; });
  int n = 0;
  for (auto _ : state) {
    // The counter makes each path new (icons/1.png, icons/2.png, ...), so no request finds an
    // earlier entry, and each one loads and decodes.
    const QString path = QStringLiteral("icons/%1.png").arg(++n);
    benchmark::DoNotOptimize(cache.getCachedImage(path)->image().width());
  }
}
BENCHMARK(BM_ImageCacheMissAndDecode);

}  // namespace

// Only the offscreen default is set here: no data folder, sound setting or login, because these
// benchmarks use the facade and caches without a player.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
