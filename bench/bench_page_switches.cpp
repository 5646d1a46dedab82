// Memory over page switches: the main layout switches between the settings
// and the home page a thousand times (each page built anew and painted). The
// counters give what each switch leaves behind: heap bytes in use (malloc's
// own count) and widgets. Both stay near zero: a page takes what it made with
// it, and the style draws a fresh page from the pixmaps it drew for the last
// one. For comparison, the same loop runs under the plain base style
// (argument 0), whose pixmap cache gains every fresh page's pixmaps.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>

#include <QApplication>
#include <QDeadlineTimer>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QTemporaryDir>

#include "api/backend.h"
#include "bench_app.h"
#include "models/backend/a_loop.h"
#include "models/providers/backend_isolate.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/global_state.h"
#include "my_app.h"
#include "widgets/bloc_navigation_bloc/navigation_bloc.h"
#include "widgets/kit/navigator.h"
#include "widgets/kit/shared_palette_style.h"

namespace {

double heapInUse() { return static_cast<double>(mallinfo2().uordblks); }

// The client opens its login dialogs over the layout after its first frame;
// the player is logged in already, so they go.
void closeLoginDialogs() {
  for (int pass = 0; pass < 3; ++pass) {
    QCoreApplication::processEvents();
    while (ModalRoute* route = navigatorKey().currentNavigator()->top()) route->close();
  }
  QCoreApplication::processEvents();
}

void BM_PageSwitches(benchmark::State& state) {
  QStyle* base = QStyleFactory::create(QStringLiteral("Fusion"));
  QApplication::setStyle(state.range(0) ? new SharedPaletteStyle(base) : base);
  QPixmapCache::clear();
  MyApp window(QStringLiteral("BrineCrest"));
  window.resize(MyApp::minimumWindow);
  globalStateContainer().write(allDataLoadedProvider, true);
  window.show();
  closeLoginDialogs();
  const auto show = [&](NavigationEvents page) {
    globalStateContainer().read(navigationProvider).setState(page);
    // The page is built in the next step and laid out in the one after.
    for (int step = 0; step < 3; ++step) QCoreApplication::processEvents();
    (void)window.grab();
  };
  const auto round = [&] {
    show(NavigationEvents::SettingsPageClickedEvent);
    show(NavigationEvents::HomePageClickedEvent);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  for (int i = 0; i < 5; ++i) round();  // first visits fill the caches
  const double heapBefore = heapInUse();
  const auto widgetsBefore = QApplication::allWidgets().size();
  for (auto _ : state) round();
  const double switches = 2.0 * static_cast<double>(state.iterations());
  state.counters["heapBytesPerSwitch"] = (heapInUse() - heapBefore) / switches;
  state.counters["widgetsLeft"] = static_cast<double>(QApplication::allWidgets().size() - widgetsBefore);
}
BENCHMARK(BM_PageSwitches)->ArgName("sharedPalettes")->Arg(0)->Arg(1)->Iterations(500)->Unit(benchmark::kMillisecond);

// Logs a new player in and loads the first full data set, as the client does
// before it shows the main layout; false when the library refuses.
bool logIn() {
  const QString answer =
      Backend::backendFacade().Game.aInitialize(QStringLiteral("bench passphrase"), QStringLiteral("BenchPlayer"));
  const Shared<ALoop> envelope = aLoopFromJson(answer);
  if (!envelope || !envelope->succeeded()) return false;
  BackendIsolate::instance().initBackendIsolate(globalStateContainer());
  QDeadlineTimer deadline(std::chrono::seconds(30));
  while (!globalStateContainer().value(allDataLoadedProvider) && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  BackendIsolate::instance().stop();  // no poll answer changes the pages meanwhile
  return globalStateContainer().value(allDataLoadedProvider);
}

}  // namespace

int main(int argc, char** argv) {
  // The library reads its data folder when it first starts: a fresh one, silent.
  BenchEnvironment environment;
  QApplication app(argc, argv);
  MyApp::applyTheme();
  MyApp::startServices();
  if (!logIn()) {
    std::fprintf(stderr, "The library refused the bench player's login\n");
    return 1;
  }
  return runBenchmarks(argc, argv);
}
