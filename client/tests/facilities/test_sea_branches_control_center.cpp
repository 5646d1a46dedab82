// The control center over the stand-in's "sea-branches" player, nothing
// injected: the facility page shows each city's mine, factory and research
// centre as the library's world has them, and the boat page shows the
// player's boats by the filter chosen in the dialog or by a map group.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "facilities/facility_fixture.h"
#include "models/game/world_loop.h"
#include "models/providers/map_state_cells.h"
#include "models/providers/world_loop_provider.h"
#include "widgets/game/control_center/boat_item.h"
#include "widgets/game/control_center/control_item.h"
#include "widgets/game/control_center/facility_card.h"
#include "widgets/game/control_center/vehicle_control.h"
#include "widgets/game/control_center/world_control.h"
#include "widgets/game/control_center/world_control_dialog.h"
#include "widgets/kit/modal_route.h"

namespace {

// Fixture over the "sea-branches" scenario with nothing injected, so every level, title and boat
// checked below comes from that scenario's world; the helpers read the open dialog's widgets by
// object name.
class SeaBranchesControlCenter : public FacilityTest {
 protected:
  void SetUp() override {
    FacilityTest::SetUp();
    // The base setup runs first and the scenario is loaded after it, so each test starts from that
    // scenario's world.
    playScenario("sea-branches");
  }
  template <class T = QWidget>
  T* inDialog(const char* name) const {
    // Null when no route is open or no child of type T has that name, so callers can poll with
    // waitUntil until a page appears.
    return top() ? top()->findChild<T*>(name) : nullptr;
  }
  static QString cityLabel(const QString& code) {
    // Scans the world loop's cities for a matching base code and returns that city's label; the
    // result is empty when no city matches or its label is unset. The expected build titles use
    // it, so they follow the world's labels.
    const Shared<WorldLoop>& world = globalStateContainer().value(worldLoopProvider);
    for (const WorldCity& city : *world->cities) {
      if (city.base && city.base->code == code) return city.base->label.value_or(QString());
    }
    return {};
  }
  // What a card shows: "Lvl n" for a built facility, the build title else.
  static QString face(FacilityCard* card) {
    // A missing card yields a marker text instead of a crash, so the comparison fails with a
    // readable value.
    if (!card) return QStringLiteral("<no card>");
    // An unbuilt card shows its build title, for example "Build " plus the city label plus "
    // mine"; "<no title>" when that label is absent.
    if (!card->isBuilt()) {
      auto* title = card->findChild<QLabel*>("buildTitle");
      return title ? title->text() : QStringLiteral("<no title>");
    }
    auto* level = card->findChild<QWidget*>("level");
    // A built card reads "Lvl " followed by the value label inside the level widget, or "?" when
    // the card has no level widget.
    return QStringLiteral("Lvl ") + (level ? level->findChild<QLabel*>("value")->text() : QStringLiteral("?"));
  }
  // Codes of the vehicle page's boat cards in the page's own order; empty while that page is not
  // open, so the waits below keep polling until it shows.
  QStringList shownBoats() const {
    QStringList codes;
    if (auto* page = inDialog<VehicleControl>("vehicleControl")) {
      for (BoatItem* card : page->cards()) codes << card->code();
    }
    return codes;
  }
  // Expands inclusive ranges into "V<n>" codes in the order given, e.g. {{1, 3}, {21, 22}} gives
  // V1 V2 V3 V21 V22; a pair with first greater than last adds nothing.
  static QStringList boatsNumbered(std::initializer_list<std::pair<int, int>> ranges) {
    QStringList codes;
    for (const auto& [first, last] : ranges) {
      for (int number = first; number <= last; ++number) codes << QStringLiteral("V%1").arg(number);
    }
    return codes;
  }
};

}  // namespace

TEST_F(SeaBranchesControlCenter, TheFacilityPageShowsEachCitysFacilitiesAsTheWorldHasThem) {
  showControlCenterDialog(window());
  auto* page = inDialog<WorldControl>("worldControl");
  ASSERT_NE(page, nullptr);
  settle();
  // Finds the card of one city in a column; the cases use column 0 for mines, 1 for factories and
  // 2 for research centres. Null when the column has no card for that city.
  auto card = [page](int column, const char* city) -> FacilityCard* {
    for (FacilityCard* card : page->column(column)->cards())
      if (card->cityCode() == QLatin1String(city)) return card;
    return nullptr;
  };
  // Built facilities are expected by level, unbuilt ones by "Build ", the city label and a type
  // word, which is "research" in the research column.
  const QString build = QStringLiteral("Build ");
  const struct {
    int column;
    const char* city;
    QString face;
  } cases[] = {
      {0, "AL", "Lvl 2"},
      {0, "CU", "Lvl 1"},
      {0, "FE", build + cityLabel("FE") + " mine"},
      {0, "TI", build + cityLabel("TI") + " mine"},
      {1, "AL", "Lvl 3"},
      {1, "CU", "Lvl 1"},
      {1, "FE", build + cityLabel("FE") + " factory"},
      {1, "TI", build + cityLabel("TI") + " factory"},
      {2, "AL", "Lvl 5"},
      {2, "CU", build + cityLabel("CU") + " research"},
      {2, "FE", build + cityLabel("FE") + " research"},
      {2, "TI", "Lvl 1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(face(card(c.column, c.city)), c.face) << c.column << " " << c.city;
  }
  // Exactly four cards in each column, so no city outside the cases shows up.
  for (int column = 0; column < 3; ++column) EXPECT_EQ(page->column(column)->cards().size(), 4);
  // AL's factory is at work on its product, CU's stands idle
  FacilityCard* working = card(1, "AL");
  // Asserted rather than expected because the next line dereferences the work widget.
  ASSERT_NE(working->findChild<QWidget*>("work"), nullptr);
  // The work value of a working factory is a percentage.
  EXPECT_TRUE(working->findChild<QWidget*>("work")->findChild<QLabel*>("value")->text().endsWith('%'));
  EXPECT_NE(working->findChild<QLabel*>("productPicture"), nullptr);
  EXPECT_EQ(working->findChild<QLabel*>("notWorking"), nullptr);
  FacilityCard* idle = card(1, "CU");
  EXPECT_NE(idle->findChild<QLabel*>("notWorking"), nullptr);
  EXPECT_EQ(idle->findChild<QLabel*>("productPicture"), nullptr);
  // The idle card shows the factory's not-working picture in place of a product.
  EXPECT_EQ(idle->findChild<QLabel*>("idlePicture")->property("imagePath"),
            "assets/images/game/factory-not-working.png");
}

TEST_F(SeaBranchesControlCenter, TheBoatPageShowsAllAnchoredOrUnderWayBoatsByTheFilter) {
  showControlCenterDialog(window());
  clickInTop("shipsLink");
  // The link switches the dialog to the boat page; the wait covers the page being built after the
  // click.
  ASSERT_TRUE(waitUntil([&] { return inDialog("vehicleControl") != nullptr; }));
  auto* filter = inDialog<QComboBox>("controlCenterFilter");
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->currentText(), "All");
  // Waits for all 25 boats before comparing, so the order check does not race the loading.
  ASSERT_TRUE(waitUntil([&] { return shownBoats().size() == 25; }));
  EXPECT_EQ(shownBoats(), boatsNumbered({{1, 25}}));
  // Anchored and On route split the 25 boats with no overlap: 17 anchored (1 to 15, 21 and 22) and
  // 8 under way (16 to 20, 23 to 25). The last case restores All.
  const struct {
    const char* filter;
    QStringList boats;
  } cases[] = {
      {"Anchored", boatsNumbered({{1, 15}, {21, 22}})},
      {"On route", boatsNumbered({{16, 20}, {23, 25}})},
      {"All", boatsNumbered({{1, 25}})},
  };
  for (const auto& c : cases) {
    filter = inDialog<QComboBox>("controlCenterFilter");
    // setCurrentIndex alone does not emit textActivated in Qt, so the signal is emitted by hand to
    // act as a user's choice.
    filter->setCurrentIndex(filter->findText(c.filter));
    Q_EMIT filter->textActivated(filter->currentText());
    ASSERT_TRUE(waitUntil([&] { return shownBoats() == c.boats; }))
        << c.filter << ": " << shownBoats().join(' ').toStdString();
  }
  // each card tells its boat's state: green "anchor" at a harbour, the way and progress under way
  auto* page = inDialog<VehicleControl>("vehicleControl");
  // Each card's anchored flag follows the boat's isAnchored, with a missing value counted as not
  // anchored, and its progress text is empty exactly when it is anchored.
  for (BoatItem* card : page->cards()) {
    SCOPED_TRACE(card->code().toStdString());
    EXPECT_EQ(card->face().anchored, card->boat().isAnchored.value_or(false));
    EXPECT_EQ(card->face().progress.isEmpty(), card->face().anchored);
  }
}

TEST_F(SeaBranchesControlCenter, AMapGroupShowsTheBoatsOfItsSpotWithoutAFilter) {
  // Each group maps to its own run of boats: the city AL, the spot X and the route anchor ac_7.
  const struct {
    const char* group;
    QStringList boats;
  } cases[] = {
      {"AL", boatsNumbered({{1, 3}})},
      {"X", boatsNumbered({{4, 15}})},
      {"ac_7", boatsNumbered({{16, 17}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    // Group and menu are written before the dialog opens, so it starts on the boat page for that
    // group and shows no filter.
    globalStateContainer().write(selectedBoatGroupProvider, std::optional<QString>(QString::fromLatin1(c.group)));
    globalStateContainer().write(selectedControlMenuProvider, 2);
    Completion closed = showControlCenterDialog(window());
    ASSERT_TRUE(waitUntil([&] { return shownBoats() == c.boats; })) << shownBoats().join(' ').toStdString();
    EXPECT_EQ(inDialog("controlCenterFilter"), nullptr);
    // A click near the route's top-left corner closes the dialog, as the closed completion
    // confirms. settle lets the close finish before the next case opens its own dialog.
    QTest::mouseClick(top(), Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_TRUE(waitUntil([&] { return closed.isDone(); }));
    settle();
  }
}
