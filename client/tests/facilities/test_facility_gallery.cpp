// The facility dialogs, the facility page and a card's open radial menu over
// a window of 1100 x 650 and of 1920 x 1080: each dialog opens and its card
// shows whole inside the window, the page shows its headings and cards
// whole, and the menu's items and disc stand inside the window. With BCR_SHOTS_DIR set, each picture is saved there for
// a look by eye (run it under Xvfb with QT_QPA_PLATFORM=xcb to see the
// screen's own drawing).
#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <vector>

#include "facilities/facility_fixture.h"
#include "models/game/factory_items.h"
#include "support/routes.h"
#include "widgets/common_widgets/add_facility_dialog.h"
#include "widgets/common_widgets/assign_work/assign_work_dialog.h"
#include "widgets/common_widgets/dismantle_facility_dialog.h"
#include "widgets/common_widgets/radial_menu/radial_geometry.h"
#include "widgets/common_widgets/radial_menu/radial_menu.h"
#include "widgets/common_widgets/radial_menu/radial_menu_detail.h"
#include "widgets/common_widgets/upgrade_facility_dialog.h"
#include "widgets/game/control_center/control_item.h"
#include "widgets/game/control_center/facility_actions.h"
#include "widgets/game/control_center/facility_card.h"
#include "widgets/game/control_center/world_control.h"
#include "widgets/kit/dialog_card.h"
#include "widgets/kit/modal_route.h"
#include "widgets/pages/control_center.h"

namespace {

using json = nlohmann::json;

// Opens each facility dialog, the facility page, the control centre page and a card's radial menu
// over the test window at two sizes, and checks that what they show lies whole inside the window.
// Each Shot holds how to open its subject, the route that must end on top and the widgets that
// must be visible; the test waits for those, then checks their bounds. The world comes from
// galleryWorld through inject, and showPage and openFirstMenu build the page and the menu over it.
// When the directory variable is set, the window is also saved to a PNG named after the shot and
// the window width.
struct Shot {
  const char* name;
  std::function<void(QWidget*)> open;
  // The dialog whose route must be on top, if any; its card must show whole.
  // (The menu's route holds the menu itself, named in `whole`.)
  const char* route = nullptr;
  // The widgets that must show whole inside the window.
  std::vector<const char*> whole = {};
};

// The facility page's headings and the first city's card of each column.
std::vector<const char*> pageParts(const char* page) {
  // The first entry is the page's own object name, passed in by the caller.
  return {page,          "heading_mine",   "heading_factory",      "heading_research-centre",
          "mineCard_AL", "factoryCard_AL", "researchCentreCard_AL"};
}

// Maps the widget's top-left corner into window coordinates and keeps its size, giving the rect
// that is tested against window()->rect().
QRect inWindow(const QWidget* widget, const QWidget* window) {
  return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// Builds five products, prod-0 to prod-4; for index i the tier is 1 + i, the work 20 * (i + 1) and
// the fe cost 50 * i, so prod-4 costs fe 200, al 10, cu 0, ti 4. The second label is far longer
// than the others.
SharedList<FactoryItems> products() {
  json list = json::array();
  const char* labels[] = {"Cannon", "Heavy cannon of the northern shipyards with extra long barrel", "Hull plate",
                          "Cargo plate", "Engine"};
  int i = 0;
  for (const char* label : labels) {
    list.push_back({{"code", "prod-" + std::to_string(i)},
                    {"label", label},
                    {"imgUrl", "constructs/fe.png"},
                    {"tier", 1 + i},
                    {"workRequired", 20 * (i + 1)},
                    {"cost", {{"fe", 50 * i}, {"al", 10}, {"cu", 0}, {"ti", i}}}});
    ++i;
  }
  // The list is serialised with dump and parsed back by factoryItemsFromJson.
  return factoryItemsFromJson(QString::fromStdString(list.dump()));
}

// The level sets the rate (level 3 gives 6) and the picture path (a level 3 factory gives
// constructs/factory-lvl-3.png); a working facility gets a Cannon at 55 %.
json facility(const std::string& city, const std::string& type, int level, bool working) {
  json record = {{"base",
                  {{"code", city + "-" + type},
                   {"label", city + " " + type},
                   {"level", level},
                   {"image", "constructs/" + type + "-lvl-" + std::to_string(level) + ".png"}}},
                 {"type", type},
                 {"rate", level * 2},
                 {"oreType", "fe"}};
  if (working) {
    record["work"] = {{"product", {{"code", "cannon-mk1"}, {"label", "Cannon"}, {"image", "constructs/fe.png"}}},
                      {"workCompletness", 55}};
  }
  return record;
}

// Three cities: Alderon with every facility, Cudworth with none, Fengxiang with an idle factory.
json galleryWorld() {
  json cities = json::array();
  cities.push_back({{"base", {{"code", "AL"}, {"label", "Alderon"}}},
                    {"facilities",
                     {facility("AL", "mine", 2, true), facility("AL", "factory", 3, true),
                      facility("AL", "research-centre", 1, false)}}});
  // Cudworth has no facilities key at all, not an empty list.
  cities.push_back({{"base", {{"code", "CU"}, {"label", "Cudworth"}}}});
  cities.push_back(
      {{"base", {{"code", "FE"}, {"label", "Fengxiang"}}}, {"facilities", {facility("FE", "factory", 5, false)}}});
  return {{"cities", cities}};
}

// The facility page over the gallery's world.
WorldControl* showPage(QWidget* window) {
  FacilityActions::updateWorldData();
  auto* page = new WorldControl(window);
  // Centres a 930 x 490 page: in a 1100 x 650 window it sits at (85, 80), in a 1920 x 1080 window
  // at (495, 295).
  page->setGeometry((window->width() - 930) / 2, (window->height() - 490) / 2, 930, 490);
  page->show();
  return page;
}

// The open menu of the first card of `column`, its disc showing the card's own panel.
void openFirstMenu(QWidget* window, int column) {
  // The columns run mine, factory, research centre, so column 1 opens Alderon's factory and column
  // 2 its research centre.
  FacilityCard* card = showPage(window)->column(column)->cards().at(0);
  card->buildInfoWidget(card->defaultInfoText(), true);
  card->menu()->openMenu();
  // Progress is set straight to 1.0, so the detail is measured at its end state.
  card->menu()->openDetail()->setProgress(1.0);
}

class FacilityGallery : public FacilityTest, public ::testing::WithParamInterface<std::tuple<Shot, QSize>> {};

TEST_P(FacilityGallery, ShowsWholeInTheWindow) {
  // Each parameter pairs one Shot with one window size.
  const auto& [shot, size] = GetParam();
  window()->resize(size);
  // The rule applies only to the widget named testWindow and gives the saved pictures a
  // background.
  window()->setStyleSheet(QStringLiteral("QWidget#testWindow { background: #004A5B; }"));
  inject("M58", galleryWorld());
  settle();
  shot.open(window());
  // Returns the named widget only while it is visible, and null otherwise.
  auto visible = [&](const char* name) {
    auto* widget = window()->findChild<QWidget*>(QString::fromLatin1(name));
    return widget && widget->isVisible() ? widget : nullptr;
  };
  auto shown = [&] {
    // The shot counts as shown once its route, if it has one, is on top and every name in whole is
    // visible.
    return (!shot.route || topIs(shot.route)) &&
           std::all_of(shot.whole.begin(), shot.whole.end(), [&](const char* name) { return visible(name); });
  };
  ASSERT_TRUE(waitUntil(shown)) << shot.name << " over " << (top() ? top()->objectName().toStdString() : "no route");
  if (shot.route) {
    // The first DialogCard under the top route is taken as the dialog's card.
    auto* card = top()->findChild<DialogCard*>();
    ASSERT_NE(card, nullptr) << shot.name;
    EXPECT_TRUE(window()->rect().contains(inWindow(card, window()))) << shot.name;
  }
  for (const char* name : shot.whole)
    EXPECT_TRUE(window()->rect().contains(inWindow(visible(name), window()))) << shot.name << ": " << name;
  // qobject_cast gives null for any shot without a visible radialMenu, so the item checks are
  // skipped.
  if (auto* menu = qobject_cast<RadialMenuDetail*>(visible("radialMenu"))) {
    ASSERT_GT(menu->count(), 0);
    // Each item is taken as an itemBox square around itemCentre, and that square, mapped into the
    // window, must lie inside it.
    const double half = RadialGeometry::itemBox / 2;
    for (int i = 0; i < menu->count(); ++i) {
      const QPointF centre = menu->mapTo(window(), menu->itemCentre(i));
      EXPECT_TRUE(QRectF(window()->rect()).contains(QRectF(centre - QPointF(half, half), QSizeF(2 * half, 2 * half))))
          << shot.name << ": item " << i;
    }
  }
  const QString dir = qEnvironmentVariable("BCR_SHOTS_DIR");
  // Without BCR_SHOTS_DIR the test ends here and saves nothing.
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  // The file is named after the shot and the width, for example add-1100.png.
  EXPECT_TRUE(window()->grab().save(QStringLiteral("%1/%2-%3.png").arg(dir, shot.name).arg(size.width())));
  // A nonzero BCR_SHOT_HOLD_MS keeps the window up that many milliseconds after saving.
  if (const int hold = qEnvironmentVariableIntValue("BCR_SHOT_HOLD_MS")) QTest::qWait(hold);
}

// Nine shots at two sizes give eighteen cases.
INSTANTIATE_TEST_SUITE_P(
    Facilities, FacilityGallery,
    ::testing::Combine(
        ::testing::
            Values(Shot{"add",
                        [](QWidget* w) {
                          // Costs al 50, cu 30, fe 150, ti 10 give all four chips; the confirm
                          // callback is empty because nothing is clicked.
                          showAddFacilityDialog(w, "Build a research centre",
                                                "assets/constructs/research-centre-lvl-1.png",
                                                "Alderon research centre", 50, 30, 150, 10, Type::RESEARCH_CENTRE, {});
                        },
                        "addFacilityDialog"},
                   Shot{"upgrade",
                        [](QWidget* w) {
                          showUpgradeFacilityDialog(w, "Upgrade factory", 3, "assets/constructs/factory-lvl-3.png",
                                                    "assets/constructs/factory-lvl-4.png", 30, 10, 150, 0, {});
                        },
                        "upgradeFacilityDialog"},
                   Shot{"dismantle",
                        [](QWidget* w) {
                          // Only fe 75 is above zero, so the dialog shows a single chip.
                          showDismantleFacilityDialog(w, "Dismantle mine", 2, "assets/constructs/mine-lvl-2.png",
                                                      "AL mine", 0, 0, 75, 0, {});
                        },
                        "dismantleFacilityDialog"},
                   Shot{"assignFactory", [](QWidget* w) { showAssignWorkDialog(w, {}, products()); }, "assignWorkDialog"},
                   Shot{"assignResearchNone", [](QWidget* w) { showAssignWorkDialog(w, {}, nullptr, nullptr); },
                        "assignWorkDialog"},
                   Shot{"page", [](QWidget* w) { showPage(w); }, nullptr, pageParts("worldControl")},
            Shot{"controlCenterPage",
                 [](QWidget* w) {
                   FacilityActions::updateWorldData();
                   auto* page = new ControlCenter(w);
                   // The control centre page fills the whole window, unlike the centred 930 x 490
                   // page from showPage.
                   page->setGeometry(w->rect());
                   page->show();
                 },
                 nullptr, pageParts("controlCenterPage")},
                   Shot{"menu", [](QWidget* w) { openFirstMenu(w, 1); }, nullptr, {"radialMenu", "radialMenuDisc"}},
                   Shot{"researchMenu", [](QWidget* w) { openFirstMenu(w, 2); }, nullptr,
                        {"radialMenu", "radialMenuDisc"}}),
        ::testing::Values(QSize(1100, 650), QSize(1920, 1080))),
    [](const auto& info) {
      // Case names join the shot name and the window width, for example menu_1920.
      return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param).width());
    });

}  // namespace
