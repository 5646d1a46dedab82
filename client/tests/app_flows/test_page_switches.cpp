// Pages are built anew on every visit. A thousand switches between the
// settings and the home page leave no widget, object or cell subscription
// behind, and the style draws each fresh page with the palettes it has seen
// (see SharedPaletteStyle); the heap over such a loop is measured in
// bench/bench_page_switches.cpp.
#include "app_fixture.h"
#include "models/providers/page_location_cells.h"
#include "widgets/kit/shared_palette_style.h"
#include "widgets/navigation/top_bar_actions.h"

namespace {

struct LiveCounts {
  qsizetype widgets = 0;
  qsizetype objects = 0;
  int subscriptions = 0;
  bool operator==(const LiveCounts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LiveCounts& counts) {
  return out << counts.widgets << " widgets, " << counts.objects << " objects, " << counts.subscriptions
             << " cell subscriptions";
}

}  // namespace

TEST_F(AppTest, AThousandPageSwitchesLeaveNothingBehind) {
  loginFirstRun();
  ASSERT_NE(qobject_cast<SharedPaletteStyle*>(QApplication::style()), nullptr);
  BackendIsolate::instance().stop();  // no poll answer changes the screens meanwhile
  // A visit ends when the page is there; the home page (the lake) once its
  // map is drawn, so that each count sees the same settled page.
  const auto visit = [&](int button, const char* page) {
    TopBarActions::tapPage(button);
    const bool home = qstrcmp(page, "homePage") == 0;
    return waitUntil([&] { return find<QWidget>(page) != nullptr && (!home || find<QWidget>("mapGameView")); });
  };
  const auto counts = [&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return LiveCounts{QApplication::allWidgets().size(), m_app->findChildren<QObject*>().size(),
                      cells_detail::liveSubscriptions()};
  };
  ASSERT_TRUE(visit(ActiveMenu::settings, "settingsPage"));
  ASSERT_TRUE(visit(ActiveMenu::home, "homePage"));
  const LiveCounts before = counts();
  for (int i = 0; i < 500; ++i) {
    ASSERT_TRUE(visit(ActiveMenu::settings, "settingsPage")) << i;
    ASSERT_TRUE(visit(ActiveMenu::home, "homePage")) << i;
  }
  EXPECT_EQ(counts(), before);
}
