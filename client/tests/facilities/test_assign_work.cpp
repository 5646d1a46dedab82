// The assign-work dialog: its two lists, the toggled selection, confirm with
// and without a choice, and a label that shrinks and then takes an ellipsis.
#include <gtest/gtest.h>

#include <QLabel>

#include "facilities/facility_fixture.h"
#include "widgets/common_widgets/assign_work/assign_work_dialog.h"
#include "widgets/common_widgets/assign_work/assign_work_dialog_item.h"
#include "widgets/common_widgets/assign_work/work_items_grid.h"
#include "widgets/kit/auto_size_label.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/shell_strings.h"

namespace {

// One factory-list entry in the form the parser reads. Only the iron cost varies, so a tile shows
// fe next to three zero ores, with work 40 and tier 2.
nlohmann::json item(const std::string& code, const std::string& label, int fe = 0) {
  return {{"code", code},
          {"label", label},
          {"imgUrl", "constructs/fe.png"},
          {"tier", 2},
          {"description", "d"},
          {"researchDone", false},
          {"workRequired", 40},
          {"cost", {{"fe", fe}, {"al", 0}, {"cu", 0}, {"ti", 0}}}};
}

// Goes through the same text parser that library answers use, so the dialog gets a list parsed
// exactly as in play.
SharedList<FactoryItems> factory(const nlohmann::json& list) {
  return factoryItemsFromJson(QString::fromStdString(list.dump()));
}

class AssignWork : public FacilityTest {
 protected:
  // The confirm callback records the chosen code and closes the dialog itself. Closing is what
  // finishes the returned Completion.
  Completion open(const SharedList<FactoryItems>& items, SharedList<ResearchItems> research = nullptr) {
    return showAssignWorkDialog(
        window(),
        [this](QWidget*, ModalRoute* dialog, const QString& code) {
          m_confirmed << code;
          dialog->close();
        },
        items, research);
  }
  // Tiles are found by the object name assignWorkItem_ plus the item code, looked up inside the
  // current top route.
  AssignWorkListItem* tile(const QString& code) const {
    return top()->findChild<AssignWorkListItem*>("assignWorkItem_" + code);
  }
  void tap(const QString& code) const { QTest::mouseClick(tile(code), Qt::LeftButton, {}, QPoint(5, 5)); }
  QStringList m_confirmed;
};

TEST_F(AssignWork, AnEmptyFactoryListShowsTheIntroOverAnEmptyGridAndConfirmExplains) {
  Completion closed = open(factory(nlohmann::json::array()));
  ModalRoute* dialog = top();
  EXPECT_NE(dialog->findChild<QLabel*>("assignWorkIntro"), nullptr);
  auto* grid = dialog->findChild<WorkItemsGrid*>();
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->tiles().empty());
  clickInTop("assignWorkDialogConfirm");
  // With nothing to choose, confirm opens an info dialog as a second route over the assign dialog.
  // The assign dialog stays open and unfinished, and no code is recorded.
  ASSERT_EQ(routeCount(), 2);
  EXPECT_NE(top()->findChild<QWidget*>("infoDialog"), nullptr);
  EXPECT_FALSE(closed.isDone());
  EXPECT_TRUE(m_confirmed.isEmpty());
}

TEST_F(AssignWork, AnAbsentOrEmptyResearchListShowsNothingToResearch) {
  // Runs once with no research list and once with an empty one. Both show the
  // no_researchable_items label instead of the intro and grid. Cancel finishes each pass before
  // the next one opens.
  for (const bool empty : {false, true}) {
    Completion closed = open(nullptr, empty ? researchItemsFromJson("[]") : nullptr);
    EXPECT_EQ(top()->findChild<QLabel*>("assignWorkIntro"), nullptr);
    EXPECT_EQ(top()->findChild<WorkItemsGrid*>(), nullptr);
    auto* none = top()->findChild<QLabel*>("noResearchableItems");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->text(), appString("no_researchable_items"));
    clickInTop("assignWorkDialogCancel");
    ASSERT_TRUE(waitUntil([&] { return closed.isDone(); }));
  }
}

TEST_F(AssignWork, TapsToggleOneSelectionAndConfirmHandsItOn) {
  Completion closed = open(factory(nlohmann::json::array({item("prod-a", "Cannon"), item("prod-b", "Hull plate")})));
  tap("prod-a");
  // Two taps on the same tile clear the selection, so confirm still sees no choice.
  tap("prod-a");
  EXPECT_FALSE(tile("prod-a")->isSelected());
  clickInTop("assignWorkDialogConfirm");
  ASSERT_EQ(routeCount(), 2);  // nothing chosen: the explanation
  // Closes the explanation, and settle lets the route stack react before the next taps.
  top()->close();
  settle();
  tap("prod-a");
  // Selection holds one tile only: tapping prod-b drops prod-a.
  tap("prod-b");
  EXPECT_FALSE(tile("prod-a")->isSelected());
  EXPECT_TRUE(tile("prod-b")->isSelected());
  clickInTop("assignWorkDialogConfirm");
  ASSERT_TRUE(waitUntil([&] { return closed.isDone(); }));
  EXPECT_EQ(m_confirmed, QStringList{"prod-b"});

  // A new opening starts with nothing chosen.
  open(factory(nlohmann::json::array({item("prod-a", "Cannon")})));
  EXPECT_FALSE(tile("prod-a")->isSelected());
}

TEST_F(AssignWork, ATileShowsEveryOreWithZerosAndItsWorkAndTier) {
  open(factory(nlohmann::json::array({item("prod-a", "Cannon", 12)})));
  // Each ore, work and tier line is a child widget named after its field, holding a QLabel named
  // value.
  const auto value = [&](const char* line) {
    return tile("prod-a")->findChild<QWidget*>(line)->findChild<QLabel*>("value")->text();
  };
  EXPECT_EQ(value("assignWorkItemFe"), "12");
  EXPECT_EQ(value("assignWorkItemAl"), "0");
  EXPECT_EQ(value("assignWorkItemCu"), "0");
  EXPECT_EQ(value("assignWorkItemTi"), "0");
  EXPECT_EQ(value("assignWorkItemWork"), "40");
  EXPECT_EQ(value("assignWorkItemTier"), "2");
  // Written in the accent colour, as the dialog's own texts are.
  for (QLabel* text : tile("prod-a")->findChildren<QLabel*>()) {
    // Labels without text are skipped, since only written texts are held to the accent colour.
    if (text->text().isEmpty()) continue;
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(0xFF004A5Bu)) << text->text().toStdString();
  }
  // Three tiles a row in the dialog, 25 wide for 17 high.
  EXPECT_LE(tile("prod-a")->width(), WorkItemsGrid::maxTileWidth);
  EXPECT_GT(tile("prod-a")->width(), 150);
  // Height follows the 25:17 ratio in integer math: a width of 250 gives 170. The 1 pixel
  // tolerance covers the rounding.
  EXPECT_NEAR(tile("prod-a")->height(), tile("prod-a")->width() * 17 / 25, 1);
}

// The arguments are the text, a 12 px base font, a 9 px floor, at most two lines, a colour and an
// object name, as the checks below rely on.
TEST(AutoSizeLabel, ShrinksToFitTwoLinesThenTakesAnEllipsis) {
  const QFont font = [] {
    QFont f;
    f.setPixelSize(12);
    return f;
  }();
  AutoSizeLabel small("Cannon", font, 9, 2, 0xFF000000u, "label");
  small.resize(150, 40);
  // Cannon fits on one line in 150 x 40 at the base size, so the size stays at 12.
  EXPECT_EQ(small.chosenPixelSize(), 12);
  EXPECT_EQ(small.shownLines(), QStringList{"Cannon"});

  const QString longer = "Reinforced armour-piercing cannon";
  AutoSizeLabel shrinking(longer, font, 9, 2, 0xFF000000u, "label");
  shrinking.resize(100, 40);
  // The longer text at 100 wide needs a smaller size, but it fits in two lines above the floor, so
  // no ellipsis is added.
  EXPECT_LT(shrinking.chosenPixelSize(), 12);
  EXPECT_GE(shrinking.chosenPixelSize(), 9);
  EXPECT_FALSE(shrinking.shownLines().last().endsWith(QChar(0x2026)));

  AutoSizeLabel cut(longer + " " + longer + " " + longer, font, 9, 2, 0xFF000000u, "label");
  cut.resize(150, 40);
  // Three copies of the text do not fit even at the 9 px floor. The size stops at 9, and the
  // second line is cut to end in U+2026.
  EXPECT_EQ(cut.chosenPixelSize(), 9);
  ASSERT_EQ(cut.shownLines().size(), 2);
  EXPECT_TRUE(cut.shownLines().last().endsWith(QChar(0x2026)));
}

}  // namespace
