// A facility card's menu stays inside the window wherever the card stands
// in its column: at the top, in the middle and at the bottom of a scrolled
// list, partly scrolled out of view, in the control-center dialog and on the
// control-center page, at the smallest window and a large one. Near the
// list's top or bottom edge the ring becomes a fan that opens away from it.
// With BCR_SHOTS_DIR set, the menu of the lowest card in view of each column
// is saved there for a look by eye.
#include <gtest/gtest.h>

#include <QDir>
#include <QScrollBar>

#include <string>

#include "facilities/facility_fixture.h"
#include "support/routes.h"
#include "widgets/common_widgets/radial_menu/radial_geometry.h"
#include "widgets/common_widgets/radial_menu/radial_menu.h"
#include "widgets/common_widgets/radial_menu/radial_menu_detail.h"
#include "widgets/game/control_center/control_item.h"
#include "widgets/game/control_center/facility_actions.h"
#include "widgets/game/control_center/facility_card.h"
#include "widgets/game/control_center/world_control.h"
#include "widgets/game/control_center/world_control_dialog.h"
#include "widgets/pages/control_center.h"

namespace {

using json = nlohmann::json;

// Seven cities, each with a mine, a factory and a research centre, every command offered.
json sevenBuiltCities() {
  json cities = json::array();
  for (const char* code : {"AL", "CU", "FE", "TI", "NA", "OS", "PR"}) {
    json facilities = json::array();
    for (const char* type : {"mine", "factory", "research-centre"}) {
      facilities.push_back({{"base",
                             {{"code", std::string(code) + "-" + type},
                              {"label", std::string(code) + " " + type},
                              {"level", 2},
                              {"image", std::string("constructs/") + type + "-lvl-2.png"}}},
                            {"type", type},
                            {"rate", 4},
                            {"oreType", "fe"}});
    }
    cities.push_back({{"base", {{"code", code}, {"label", code}}}, {"facilities", facilities}});
  }
  return {{"cities", cities}, {"vechicles", json::array()}};
}

json everyCommand() {
  const json cost = {{"fe", 150}, {"al", 30}, {"cu", 10}, {"ti", 0}};
  return {{"canDismantle", true},   {"canUpgrade", true},     {"canAssignNewWork", true}, {"canCancelWork", true},
          {"canSetAutoWork", true}, {"isAutoWorkSet", false}, {"costOfUpgrade", cost},    {"dismantleGain", cost}};
}

struct Host {
  const char* name;
  // Shows the facility page in the window; returns it.
  WorldControl* (*show)(QWidget* window);
};

WorldControl* showInDialog(QWidget* window) {
  globalStateContainer().write(selectedControlMenuProvider, 1);
  showControlCenterDialog(window);
  return topRoute() ? topRoute()->findChild<WorldControl*>(QStringLiteral("worldControl")) : nullptr;
}

WorldControl* showOnPage(QWidget* window) {
  FacilityActions::updateWorldData();
  auto* page = new ControlCenter(window);
  page->setGeometry(window->rect());
  page->show();
  return page->findChild<WorldControl*>(QStringLiteral("worldControl"));
}

enum class Scroll { Top, Middle, Bottom };

struct FanCase {
  Host host;
  QSize window;
  Scroll scroll;
};
void PrintTo(const FanCase& c, std::ostream* out) { *out << c.host.name << " " << c.window.width(); }

class FacilityMenuFans : public FacilityTest, public ::testing::WithParamInterface<FanCase> {
 protected:
  void SetUp() override {
    FacilityTest::SetUp();
    inject("M58", sevenBuiltCities());
    inject("M60", everyCommand());
  }

  // The part of `card` the list shows, in the window's coordinates.
  QRect seenOf(const FacilityCard* card, const ControlItem* column) const {
    const QWidget* viewport = column->list()->viewport();
    return QRect(card->mapTo(window(), QPoint(0, 0)), card->size())
        .intersected(QRect(viewport->mapTo(window(), QPoint(0, 0)), viewport->size()));
  }

  // Opens the card's menu fully out and checks that every item's box lies
  // inside the window, then closes it. With BCR_SHOTS_DIR set, the open
  // menu is saved there as `shot`.png first.
  void expectInside(FacilityCard* card, const std::string& what, const QString& shot = {}) {
    ASSERT_NE(card->menu(), nullptr) << what;
    card->menu()->openMenu();
    RadialMenuDetail* menu = card->menu()->openDetail();
    ASSERT_NE(menu, nullptr) << what;
    menu->setProgress(1.0);
    ASSERT_GT(menu->count(), 0) << what;
    const double half = RadialGeometry::itemBox / 2;
    for (int i = 0; i < menu->count(); ++i) {
      const QRectF box(menu->mapTo(window(), menu->itemCentre(i)) - QPointF(half, half), QSizeF(2 * half, 2 * half));
      EXPECT_TRUE(QRectF(window()->rect()).contains(box))
          << what << ": \"" << menu->item(i).name.toStdString() << "\" at " << box.x() << "," << box.y();
    }
    if (RadialDisc* disc = menu->disc()) {
      const QRect round(disc->mapTo(window(), QPoint(0, 0)), disc->size());
      EXPECT_TRUE(window()->rect().contains(round)) << what << ": the disc at " << round.x() << "," << round.y();
    }
    const QString dir = qEnvironmentVariable("BCR_SHOTS_DIR");
    if (!dir.isEmpty() && !shot.isEmpty()) {
      QDir().mkpath(dir);
      EXPECT_TRUE(window()->grab().save(dir + QStringLiteral("/") + shot + QStringLiteral(".png")));
    }
    ModalRoute* route = topRoute();
    ASSERT_TRUE(topIs("radialMenu")) << what;
    route->close();
    ASSERT_TRUE(waitUntil([&] { return !topIs("radialMenu"); })) << what;
  }
};

TEST_P(FacilityMenuFans, EveryItemOfEveryCardStaysInsideTheWindow) {
  const FanCase& c = GetParam();
  window()->resize(c.window);
  WorldControl* page = c.host.show(window());
  ASSERT_NE(page, nullptr);
  settle();
  for (int index = 0; index < 3; ++index) {
    ControlItem* column = page->column(index);
    QScrollBar* bar = column->list()->verticalScrollBar();
    ASSERT_TRUE(waitUntil([&] { return column->cards().size() == 7 && column->list()->viewport()->height() > 100; }));
    const int to = c.scroll == Scroll::Top ? 0 : c.scroll == Scroll::Middle ? bar->maximum() / 2 : bar->maximum();
    bar->setValue(to);
    settle();
    int opened = 0;
    FacilityCard* lowest = nullptr;
    for (FacilityCard* card : column->cards()) {
      if (seenOf(card, column).height() < 10) continue;
      expectInside(card, "column " + std::to_string(index) + ", " + card->cityCode().toStdString());
      lowest = card;
      ++opened;
    }
    if (lowest && !qEnvironmentVariableIsEmpty("BCR_SHOTS_DIR")) {
      const QString name = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
      expectInside(lowest, "the picture",
                   QStringLiteral("fans-%1-%2").arg(name.section(QLatin1Char('/'), -1)).arg(index));
    }
    EXPECT_GE(opened, 2) << "column " << index;
  }
}

const Host dialogHost{"dialog", showInDialog};
const Host pageHost{"page", showOnPage};

INSTANTIATE_TEST_SUITE_P(
    Columns, FacilityMenuFans,
    ::testing::Values(FanCase{dialogHost, {1100, 650}, Scroll::Top}, FanCase{dialogHost, {1100, 650}, Scroll::Middle},
                      FanCase{dialogHost, {1100, 650}, Scroll::Bottom},
                      FanCase{dialogHost, {1920, 1080}, Scroll::Bottom}, FanCase{pageHost, {1100, 650}, Scroll::Top},
                      FanCase{pageHost, {1100, 650}, Scroll::Bottom}, FanCase{pageHost, {1920, 1080}, Scroll::Middle}),
    [](const auto& info) {
      const FanCase& c = info.param;
      const char* scroll = c.scroll == Scroll::Top ? "Top" : c.scroll == Scroll::Middle ? "Middle" : "Bottom";
      return std::string(c.host.name) + std::to_string(c.window.width()) + scroll;
    });

// The menu of a card at the list's bottom edge opens upward, one at the top
// edge downward.
TEST_F(FacilityMenuFans, TheFanOpensAwayFromTheListsEdge) {
  window()->resize(1100, 650);
  WorldControl* page = showInDialog(window());
  ASSERT_NE(page, nullptr);
  settle();
  ControlItem* column = page->column(1);
  ASSERT_TRUE(waitUntil([&] { return column->cards().size() == 7; }));
  const QRect viewport(column->list()->viewport()->mapTo(window(), QPoint(0, 0)), column->list()->viewport()->size());
  const auto fanOf = [&](FacilityCard* card) {
    card->menu()->openMenu();
    RadialMenuDetail* menu = card->menu()->openDetail();
    const RadialGeometry::Fan fan = menu ? menu->layout().fan : RadialGeometry::Fan{};
    topRoute()->close();
    return fan;
  };
  // The last card whose bottom shows, and the first whose top shows.
  FacilityCard* lowest = nullptr;
  FacilityCard* highest = nullptr;
  for (FacilityCard* card : column->cards()) {
    const QRect box(card->mapTo(window(), QPoint(0, 0)), card->size());
    if (!highest && box.top() >= viewport.top()) highest = card;
    if (box.bottom() <= viewport.bottom()) lowest = card;
  }
  ASSERT_NE(lowest, nullptr);
  ASSERT_NE(highest, nullptr);
  const RadialGeometry::Fan up = fanOf(lowest);
  EXPECT_DOUBLE_EQ(up.start, RadialGeometry::pi) << "left, up, right";
  EXPECT_DOUBLE_EQ(up.sweep, RadialGeometry::pi);
  const RadialGeometry::Fan down = fanOf(highest);
  EXPECT_DOUBLE_EQ(down.start, 0) << "right, down, left";
  EXPECT_DOUBLE_EQ(down.sweep, RadialGeometry::pi);
}

}  // namespace
