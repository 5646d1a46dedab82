// The facility price column, the build, upgrade and dismantle questions and
// their ore chips: order Al, Fe, Cu, Ti, amounts above zero only, the exact
// icon spelling of each, the value "yes" hands on, and closing without it.
#include <gtest/gtest.h>

#include <QLabel>

#include <optional>

#include "facilities/facility_fixture.h"
#include "widgets/common_widgets/add_facility_dialog.h"
#include "widgets/common_widgets/dismantle_facility_dialog.h"
#include "widgets/common_widgets/facility_dialog_parts.h"
#include "widgets/common_widgets/upgrade_facility_dialog.h"
#include "widgets/game/help_widgets/facility_price.h"
#include "widgets/kit/dialog_card.h"
#include "widgets/kit/modal_route.h"

namespace {

// Checks the price column and the build, upgrade and dismantle dialogs through their show calls
// and the widgets those calls create, found by object name. PriceCase rows drive one parameterised
// test that builds a price widget and compares its direct children, in order, against expected
// names and icon paths. chipsIn gathers the OreChip amounts and icons under a route. Each dialog
// test opens a dialog on the fixture's window, reads the top route, clicks a button by name, then
// waits for the returned Completion before reading what the confirm callback stored. In these
// tests the confirm callback closes its own dialog, since Yes alone leaves it open.
struct PriceCase {
  const char* name;
  std::int64_t al, cu, fe, ti;
  QStringList rows;   // object names, in order
  QStringList icons;  // their icon paths
};

// FacilityTest supplies the window and route helpers, and WithParamInterface hands each PriceCase
// in through GetParam.
class FacilityPrice : public FacilityTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(FacilityPrice, ShowsOneRowPerOreAboveZeroInShowingOrder) {
  const PriceCase& c = GetParam();
  // Arguments go in al, cu, fe, ti order while rows come out Al, Fe, Cu, Ti; the unique_ptr owns
  // the returned widget, so it is deleted when the test ends.
  std::unique_ptr<QWidget> price(getFacilityPrice(c.al, c.cu, c.fe, c.ti));
  QStringList rows;
  QStringList icons;
  // Only direct children count as rows, so the labels inside a row are not taken for rows; an
  // all-zero price has no children and gives two empty lists.
  for (QWidget* row : price->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    rows << row->objectName();
    // The icon path is read from the label's imagePath property, not from its pixmap.
    icons << row->findChild<QLabel*>("icon")->property("imagePath").toString();
    EXPECT_NE(row->findChild<QLabel*>("amount")->text(), "0");
    // Plain text format keeps an amount from being read as rich text.
    EXPECT_EQ(row->findChild<QLabel*>("amount")->textFormat(), Qt::PlainText);
  }
  EXPECT_EQ(rows, c.rows);
  EXPECT_EQ(icons, c.icons);
}

// In AllFour, al 50, cu 30, fe 150, ti 10 give rows Al 50, Fe 150, Cu 30, Ti 10; in Negative, Al
// at -5 is dropped like a zero and only Ti 7 shows. The last argument names each case after its
// name field.
INSTANTIATE_TEST_SUITE_P(
    Prices, FacilityPrice,
    ::testing::Values(PriceCase{"AllZero", 0, 0, 0, 0, {}, {}},
                      PriceCase{"IronOnly", 0, 0, 50, 0, {"facilityPriceFe"}, {"assets/icons/fe.png"}},
                      PriceCase{
                          "AllFour",
                          50,
                          30,
                          150,
                          10,
                          {"facilityPriceAl", "facilityPriceFe", "facilityPriceCu", "facilityPriceTi"},
                          {"assets/icons/Al.png", "assets/icons/fe.png", "assets/icons/cu.png", "assets/icons/ti.png"}},
                      PriceCase{"Negative", -5, 0, 0, 7, {"facilityPriceTi"}, {"assets/icons/ti.png"}}),
    [](const auto& info) { return std::string(info.param.name); });

using Chips = std::vector<std::pair<std::int64_t, QString>>;

// Collects (amount, icon path) for every OreChip under the route, in findChildren order, which the
// tests compare as the showing order.
Chips chipsIn(ModalRoute* route) {
  Chips chips;
  for (OreChip* chip : route->findChildren<OreChip*>()) chips.emplace_back(chip->amount(), chip->iconPath());
  return chips;
}

class FacilityDialogs : public FacilityTest {};

TEST_F(FacilityDialogs, BuildShowsItsPriceAndHandsTheKindToConfirm) {
  std::optional<Type> confirmed;
  // The four numbers are al 150, cu 0, fe 20, ti 0, so only the Al and Fe chips appear; the
  // callback gets the window as context, the route and the kind.
  Completion closed = showAddFacilityDialog(
      window(), "Build a research centre?", "assets/constructs/research-centre-lvl-1.png", "Alderon research centre",
      150, 0, 20, 0, Type::RESEARCH_CENTRE, [&](QWidget* context, ModalRoute* dialog, Type kind) {
        EXPECT_EQ(context, window());
        confirmed = kind;
        dialog->close();
      });
  ASSERT_NE(top(), nullptr);
  // The add dialog's card is 450 x 320, 30 px shorter than the upgrade dialog's 450 x 350.
  EXPECT_EQ(top()->findChild<QWidget*>("addFacilityDialog")->findChild<DialogCard*>()->cardSize(), QSize(450, 320));
  // Chip icon spellings are checked exactly as this dialog writes them, Fe.png here where the
  // price column uses fe.png.
  EXPECT_EQ(chipsIn(top()), (Chips{{150, "assets/icons/Al.png"}, {20, "assets/icons/Fe.png"}}));
  EXPECT_EQ(top()->findChild<QLabel*>("addFacilityDialogName")->text(), "Alderon research centre");
  EXPECT_EQ(top()->findChild<QLabel*>("addFacilityDialogPicture")->property("imagePath").toString(),
            "assets/constructs/research-centre-lvl-1.png");
  EXPECT_EQ(top()->findChild<QLabel*>("addFacilityDialogName")->textFormat(), Qt::PlainText);
  clickInTop("addFacilityDialogYes");
  // The Completion finishes only once the route closes, which here happens inside the callback
  // through dialog->close().
  ASSERT_TRUE(waitUntil([&] { return closed.isDone(); }));
  EXPECT_EQ(confirmed, Type::RESEARCH_CENTRE);
}

TEST_F(FacilityDialogs, UpgradeFromThreeShowsLevelsThreeAndFourAndHandsOnFour) {
  std::optional<std::int64_t> level;
  const QString prefix = "assets/constructs/factory-lvl-";
  // From level 3 with al 7, cu 9, fe 20, ti 3, the labels read Level 3 and Level 4 and the
  // callback receives 4, one above the current level.
  Completion closed = showUpgradeFacilityDialog(window(), "Upgrade?", 3, prefix + "3.png", prefix + "4.png", 7, 9, 20,
                                                3, [&](QWidget*, ModalRoute* dialog, std::int64_t value) {
                                                  level = value;
                                                  dialog->close();
                                                });
  ModalRoute* route = top();
  EXPECT_EQ(route->findChild<QLabel*>("upgradeFacilityDialogCurrentLevel")->text(), "Level 3");
  EXPECT_EQ(route->findChild<QLabel*>("upgradeFacilityDialogNextLevel")->text(), "Level 4");
  EXPECT_EQ(route->findChild<QLabel*>("upgradeFacilityDialogCurrentPicture")->property("imagePath"), prefix + "3.png");
  EXPECT_EQ(route->findChild<QLabel*>("upgradeFacilityDialogNextPicture")->property("imagePath"), prefix + "4.png");
  EXPECT_EQ(route->findChild<QWidget*>("upgradeFacilityDialog")->findChild<DialogCard*>()->cardSize(), QSize(450, 350));
  // All four amounts are above zero, so there are four chips in Al, Fe, Cu, Ti order, with
  // upper-case FE, CU and TI in this dialog's icon paths.
  EXPECT_EQ(chipsIn(route), (Chips{{7, "assets/icons/Al.png"},
                                   {20, "assets/icons/FE.png"},
                                   {9, "assets/icons/CU.png"},
                                   {3, "assets/icons/TI.png"}}));
  clickInTop("upgradeFacilityDialogYes");
  ASSERT_TRUE(waitUntil([&] { return closed.isDone(); }));
  EXPECT_EQ(level, 4);
}

TEST_F(FacilityDialogs, DismantleHandsOnTheLevelAndShowsNoChipForZeroOrLess) {
  std::optional<std::int64_t> level;
  // Costs al 0, cu -4, fe 0, ti 0 are all zero or less, so no chip is built; the callback receives
  // the current level 3 unchanged, unlike the upgrade dialog's level plus one.
  Completion closed =
      showDismantleFacilityDialog(window(), "Dismantle?", 3, "assets/constructs/mine-lvl-3.png", "AL mine", 0, -4, 0, 0,
                                  [&](QWidget*, ModalRoute* dialog, std::int64_t value) {
                                    level = value;
                                    dialog->close();
                                  });
  EXPECT_TRUE(chipsIn(top()).empty());
  EXPECT_EQ(top()->findChild<QLabel*>("dismantleFacilityDialogName")->text(), "AL mine");
  clickInTop("dismantleFacilityDialogYes");
  ASSERT_TRUE(waitUntil([&] { return closed.isDone(); }));
  EXPECT_EQ(level, 3);
}

// Each ore's icon stands out of its chip, 5 px left of and above it, and
// four chips still stand side by side inside the card.
TEST_F(FacilityDialogs, OreIconsStandOverTheChipsTopLeftCorner) {
  // An empty confirm callback is enough because Yes is never clicked; costs 150, 10, 20, 5 give
  // all four chips.
  showUpgradeFacilityDialog(window(), "Upgrade", 3, "assets/constructs/factory-lvl-3.png",
                            "assets/constructs/factory-lvl-4.png", 150, 10, 20, 5, {});
  ASSERT_NE(top(), nullptr);
  const QList<OreChip*> chips = top()->findChildren<OreChip*>();
  ASSERT_EQ(chips.size(), 4);
  auto* card = top()->findChild<DialogCard*>();
  // The geometry comes from OreChip's static rects, so it is the same for every chip: chip 100 x
  // 28, pill starting 10 px in, icon box starting 5 px left of and above the chip's corner.
  EXPECT_EQ(OreChip::iconBox().topLeft(), OreChip::chipRect().topLeft() - QPointF(5, 5));
  EXPECT_EQ(OreChip::pillRect().left(), OreChip::chipRect().left() + 10);
  EXPECT_EQ(OreChip::chipRect().size(), QSizeF(100, 28));
  QRect previous;
  for (OreChip* chip : chips) {
    // The chip's rect in card coordinates; mapTo walks up the parents to the card.
    const QRect inCard(chip->mapTo(card, QPoint(0, 0)), chip->size());
    EXPECT_TRUE(card->rect().contains(inCard)) << chip->objectName().toStdString();
    // Only neighbouring chips in findChildren order are compared; the first is compared with an
    // empty QRect, which intersects nothing.
    EXPECT_FALSE(inCard.intersects(previous)) << chip->objectName().toStdString();
    previous = inCard;
    // The pill is drawn where the chip says: amber at its right end.
    const QRectF pill = OreChip::pillRect();
    // Samples a fresh render of the chip 4 px inside the pill's right end at its vertical centre;
    // the expected colour is opaque ARGB 0xFFFFC107.
    const QColor end = chip->grab().toImage().pixelColor(QPointF(pill.right() - 4, pill.center().y()).toPoint());
    EXPECT_EQ(end, QColor(0xFFFFC107u)) << chip->objectName().toStdString();
  }
}

TEST_F(FacilityDialogs, NoOrATapOutsideClosesWithoutConfirming) {
  // Runs the same check twice: first pressing No, then clicking at (3, 3) of the route, outside
  // the centred card.
  for (const bool outside : {false, true}) {
    bool confirmed = false;
    Completion closed = showAddFacilityDialog(window(), "t", "p", "n", 1, 1, 1, 1, Type::MINE,
                                              [&](QWidget*, ModalRoute*, Type) { confirmed = true; });
    if (outside) {
      QTest::mouseClick(top(), Qt::LeftButton, {}, QPoint(3, 3));
    } else {
      clickInTop("addFacilityDialogNo");
    }
    ASSERT_TRUE(waitUntil([&] { return closed.isDone(); })) << outside;
    EXPECT_FALSE(confirmed) << outside;
    // routeCount 0 shows the route is gone before the next pass opens a new one.
    EXPECT_EQ(routeCount(), 0);
  }
}

TEST_F(FacilityDialogs, YesLeavesTheDialogOpenUntilTheConfirmCloses) {
  int calls = 0;
  // This callback does not close the route, so the dialog stays up after Yes.
  Completion closed = showAddFacilityDialog(window(), "t", "p", "n", 1, 0, 0, 0, Type::MINE,
                                            [&](QWidget*, ModalRoute*, Type) { ++calls; });
  clickInTop("addFacilityDialogYes");
  // settle lets the click's events run; the callback must have run exactly once, the Completion
  // stays pending and one route stays open.
  settle();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(closed.isDone());
  EXPECT_EQ(routeCount(), 1);
}

}  // namespace
