// The control center's facility page opened over a world where every city
// has every facility (four cities, twelve cards, each reading its options
// from the library), laid out and painted once at 1100 x 650; and one frame
// of a facility card's radial menu halfway through its opening, painted over
// the whole window. A 60 Hz frame has 16.7 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "api/backend.h"
#include "bench_app.h"
#include "models/providers/global_state.h"
#include "models/providers/world_loop_provider.h"
#include "my_app.h"
#include "widgets/common_widgets/radial_menu/radial_menu.h"
#include "widgets/game/control_center/control_item.h"
#include "widgets/game/control_center/facility_card.h"
#include "widgets/game/control_center/world_control.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/navigator.h"

namespace {

// One facility record; `working` gives it a product half made.
QString facilityText(const QString& city, const QString& type, int level, bool working) {
  const QString work = working ? QStringLiteral(R"(,"work":{"product":{"code":"cannon-mk1","label":"Cannon",)"
                                                R"("image":"constructs/fe.png"},"workCompletness":55})")
                               : QString();
  return QStringLiteral(R"({"base":{"code":"%1-%2","label":"%1 %2","level":%3,"image":"constructs/%2-lvl-%3.png"},)"
                        R"("type":"%2","rate":%4,"oreType":"fe"%5})")
      .arg(city, type)
      .arg(level)
      .arg(level * 2)
      .arg(work);
}

// Four cities, each with a mine, a factory and a research centre.
Shared<WorldLoop> fullWorld() {
  QStringList cities;
  int level = 1;
  for (const QString code : {"AL", "CU", "FE", "TI"}) {
    const QStringList facilities{facilityText(code, QStringLiteral("mine"), level, true),
                                 facilityText(code, QStringLiteral("factory"), level, level % 2 == 0),
                                 facilityText(code, QStringLiteral("research-centre"), level, level % 2 == 1)};
    cities << QStringLiteral(R"({"base":{"code":"%1","label":"%1","level":1},"facilities":[%2]})")
                  .arg(code, facilities.join(QLatin1Char(',')));
    level = level % 5 + 1;
  }
  return worldLoopFromJson(QStringLiteral(R"({"cities":[%1]})").arg(cities.join(QLatin1Char(','))));
}

void BM_OpenControlCenter(benchmark::State& state) {
  globalStateContainer().read(worldLoopProvider).replace(fullWorld());
  QWidget window;
  window.resize(1100, 650);
  QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    auto* page = new WorldControl(&window);
    page->setGeometry(85, 80, 930, 490);
    page->show();
    QPainter painter(&frame);
    window.render(&painter);
    painter.end();
    delete page;
  }
}
BENCHMARK(BM_OpenControlCenter)->Unit(benchmark::kMillisecond);

void BM_RadialMenuFrame(benchmark::State& state) {
  globalStateContainer().read(worldLoopProvider).replace(fullWorld());
  QWidget window;
  window.resize(1100, 650);
  auto* navigator = new Navigator(&window);
  navigatorKey().attach(navigator);
  window.show();
  auto* page = new WorldControl(&window);
  page->setGeometry(85, 80, 930, 490);
  page->show();
  FacilityCard* card = page->column(1)->cards().at(1);
  card->buildInfoWidget(card->defaultInfoText(), true);
  card->menu()->openMenu();
  RadialMenuDetail* detail = card->menu()->openDetail();
  QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
  double t = 0.5;
  for (auto _ : state) {
    detail->setProgress(t);
    t = t > 0.9 ? 0.5 : t + 0.01;
    QPainter painter(&frame);
    navigator->top()->render(&painter);
    painter.end();
  }
}
BENCHMARK(BM_RadialMenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runLoggedInBenchmarks(argc, argv); }
