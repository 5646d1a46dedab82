// The boat–city transfer dialog against the scripted library.
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>

#include "inventory_fixture.h"
#include "models/providers/transfer_cells.h"
#include "widgets/common_widgets/boat_inventory_transfer/boat_inventory_transfer_dialog.h"
#include "widgets/common_widgets/boat_inventory_transfer/transfer_actions.h"
#include "widgets/kit/modal_route.h"

namespace {

class TransferDialogTest : public InventoryFakeTest {
 protected:
  // The next two inventory reads answer the boat and then the city.
  void serve(const Json& boat, const Json& city) {
    // Queued answers are used in order, and the dialog reads the boat first, so the first entry
    // goes to the boat.
    queueAnswer("M28", boat.dump());
    queueAnswer("M28", city.dump());
  }
  void open(const Json& boat, const Json& city) {
    serve(boat, city);
    // Both sides get the same capacity answer, 12.5 of 100, so the shown capacity comes from this
    // call and not from the records.
    setAnswer("M82", Json{{"CurrentCapacity", 12.5}, {"MaxCapacity", 100.0}}.dump());
    // m_closed is the completion returned by the dialog; tests check isDone() on it to know the
    // dialog has closed.
    m_closed = showInventoryTransferDialog(window(), "V1", "AL");
    settle();
  }
  static Json boat(int quantity) {
    // The boat has code V1 and a capacity of 1 of 20, so only the item count varies.
    return inventory("V1", "Sea Dog", 1, 20, Json::array({item("salmon", quantity, 1)}));
  }
  static Json city(Json items = Json::array({item("salmon", 2, 1)})) {
    return inventory("AL", "Alderon", 1, 100, std::move(items));
  }
  Completion m_closed;
};

TEST_F(TransferDialogTest, OpeningLoadsBothSidesAndShowsTheirCapacities) {
  open(boat(3), city());
  // Each side is read once, boat then city, for the inventory and again for the capacity.
  EXPECT_EQ(calls("M28"), (Json{{"V1"}, {"AL"}}));
  EXPECT_EQ(calls("M82"), (Json{{"V1"}, {"AL"}}));
  // The header keeps a trailing space, and the capacity shows two decimals in brackets.
  EXPECT_EQ(find<QLabel>("transferCityHeader")->text(), QStringLiteral("Alderon inventory "));
  EXPECT_EQ(find<QLabel>("transferCityCapacity")->text(), QStringLiteral("(12.50/100)"));
  EXPECT_NE(find("transferItem_V1_salmon"), nullptr);
  // Cards are named "transferItem_" plus side code plus item code, and the label shows the count
  // in brackets when it is above one.
  EXPECT_EQ(find<PictureTile>("transferItem_V1_salmon")->label(), QStringLiteral("Label salmon (3)"));
  EXPECT_NE(find("transferHelp"), nullptr) << "nothing hovered: the help text";
  click("transferClose");
  EXPECT_TRUE(waitUntil([&] { return m_closed.isDone(); }));
}

TEST_F(TransferDialogTest, FiveOrFewerMoveOneUnitAtOnceAndBothListsAreReadAgain) {
  open(boat(5), city());
  setAnswer("M41", "OK");
  // A move reloads both sides, so a fresh boat and city answer is queued before the click.
  serve(boat(4), city(Json::array({item("salmon", 3, 1)})));
  click("transferItem_V1_salmon");
  // Five units move one at a time on a click, with no quantity dialog; the count is sent as text.
  EXPECT_EQ(lastCall("M41"), (Json{"V1", "AL", "salmon", "1"}));
  // Two reads at opening plus two after the move.
  EXPECT_EQ(calls("M28").size(), 4u);
  EXPECT_EQ(calls("M82").size(), 4u) << "a move made reads the capacities again";
  EXPECT_EQ(find<PictureTile>("transferItem_AL_salmon")->label(), QStringLiteral("Label salmon (3)"));
}

TEST_F(TransferDialogTest, ARefusedMoveSaysThereIsNoSpaceAndStillReloads) {
  open(boat(1), city());
  setAnswer("M41", "Transfers need a boat and the city where it lies.");
  serve(boat(1), city());
  click("transferItem_V1_salmon");
  // Whatever text the refusal carries, the error shown is the no_space key.
  EXPECT_EQ(lastError(), QStringLiteral("missing_text in: inventory_transfer_no_space"));
  EXPECT_EQ(calls("M28").size(), 4u);
  // After a refused move both inventories are read again, but the capacities are not: two calls to
  // M82, both from opening.
  EXPECT_EQ(calls("M82").size(), 2u);
}

TEST_F(TransferDialogTest, SixOrMoreAskHowManyAndACancelOrZeroMovesNothing) {
  open(boat(6), city());
  setAnswer("M41", "OK");
  serve(boat(6), city());
  click("transferItem_V1_salmon");
  ASSERT_NE(find("transferQuantityDialog"), nullptr);
  EXPECT_EQ(find<QLineEdit>("transferQuantityDialogField")->text(), QStringLiteral("1"));
  click("transferQuantityDialogCancel");
  EXPECT_TRUE(calls("M41").empty());
  serve(boat(6), city());
  click("transferItem_V1_salmon");
  find<QLineEdit>("transferQuantityDialogField")->selectAll();
  QTest::keyClicks(find("transferQuantityDialogField"), "9");
  // 9 is above the six units, so the field is cleared, as QuantityRule does for an over-maximum
  // text.
  EXPECT_EQ(find<QLineEdit>("transferQuantityDialogField")->text(), QString()) << "above the maximum: cleared";
  click("transferQuantityDialogConfirm");
  // The cleared field reads as 0, and confirming moves nothing.
  EXPECT_TRUE(calls("M41").empty()) << "an answer of 0 moves nothing";
  serve(boat(6), city());
  click("transferItem_V1_salmon");
  find<QLineEdit>("transferQuantityDialogField")->selectAll();
  QTest::keyClicks(find("transferQuantityDialogField"), "4");
  // The reload answer is queued before confirming, since the move and its reload follow the
  // confirm.
  serve(boat(2), city());
  click("transferQuantityDialogConfirm");
  ASSERT_TRUE(waitUntil([&] { return !calls("M41").empty(); }));
  EXPECT_EQ(lastCall("M41"), (Json{"V1", "AL", "salmon", "4"}));
}

TEST_F(TransferDialogTest, TheHoverPanelDescribesTheItemUnderThePointer) {
  open(boat(2), city(Json::array({item("tuna", 1, 3, "FISH", 2.5, "Big #VOL# fish #tier#.")})));
  QWidget* card = find("transferItem_AL_tuna");
  // The same point is given for the local, scene and global position, which is enough to count as
  // entering the card.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(card, &enter);
  settle();
  // In the hover panel #VOL# becomes "Volume: 2.5" while #tier# becomes empty text; the tier shows
  // on its own line below.
  EXPECT_EQ(find<QLabel>("transferHoverDescription")->text(), QStringLiteral("Big Volume: 2.5 fish ."));
  EXPECT_EQ(find<QLabel>("transferHoverQuantity")->text(), QStringLiteral("Quantity: 1"));
  EXPECT_EQ(find<QLabel>("transferHoverTier")->text(), QStringLiteral("Tier: 3"));
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(card, &leave);
  settle();
  // On leave, the help text takes the hover panel's place again.
  EXPECT_NE(find("transferHelp"), nullptr);
}

TEST_F(TransferDialogTest, ANullSideLeavesTheAreaEmptyAndAnEmptySideSaysSo) {
  // A null boat record makes no boat column at all; the city's empty list is the empty-side case
  // checked next.
  open(Json(nullptr), city(Json::array()));
  EXPECT_EQ(find("transferBoatColumn"), nullptr);
  click("transferClose");
  open(boat(1), city(Json::array()));
  EXPECT_EQ(find<QLabel>("transferCityEmpty")->text(), QStringLiteral("missing_text in: inventory_transfer_no_item"));
}

}  // namespace

// At 1100 x 650 a name too long for its card is cut in its middle: two
// names that differ at their end stay apart, and the count after a name
// stays whole; a single unit shows no count.
TEST_F(TransferDialogTest, LongNamesKeepTheirEndAndTheirCountOnTheCards) {
  const auto named = [](const std::string& code, const std::string& label, int quantity) {
    // Every card here is EQUIPMENT with tier 1; only code, label and count vary.
    Json j = item(code, quantity, 1, "EQUIPMENT");
    j["Label"] = label;
    return j;
  };
  const std::string cannon = "Reinforced long-barrelled deck cannon of the navy ";
  // The two cannon names share a long start and differ only in "Mk1" and "Mk2", so a cut at the
  // end would make them look the same.
  open(boat(1), city(Json::array({named("cannon-mk1", cannon + "Mk1", 2), named("cannon-mk2", cannon + "Mk2", 1),
                                  named("scrap-metal", "Scrap metal from the wreck of the old harbour crane", 2),
                                  named("motor-boat", "Motor boat", 1)})));
  const auto shown = [&](const QString& code) {
    auto* tile = find<PictureTile>(QStringLiteral("transferItem_AL_") + code);
    EXPECT_NE(tile, nullptr) << code.toStdString();
    // Waiting for more than 60 pixels of width makes sure the tile is laid out before its lines
    // are read.
    EXPECT_TRUE(tile && waitUntil([&] { return tile->width() > 60; })) << "laid out";
    return tile ? tile->shownLabel().lines : QStringList();
  };
  const QStringList mk1 = shown("cannon-mk1");
  const QStringList mk2 = shown("cannon-mk2");
  const QStringList scrap = shown("scrap-metal");
  ASSERT_FALSE(mk1.isEmpty());
  ASSERT_FALSE(mk2.isEmpty());
  ASSERT_FALSE(scrap.isEmpty());
  EXPECT_TRUE(mk1.last().contains(QChar(0x2026))) << "the name is too long for the card: " << mk1.join('|').toStdString();
  EXPECT_NE(mk1, mk2);
  EXPECT_TRUE(mk1.last().endsWith(QStringLiteral("Mk1 (2)"))) << mk1.join('|').toStdString();
  // A single unit carries no count, so Mk2's last line ends with the name itself.
  EXPECT_TRUE(mk2.last().endsWith(QStringLiteral("Mk2"))) << mk2.join('|').toStdString();
  EXPECT_TRUE(scrap.last().endsWith(QStringLiteral("crane (2)"))) << scrap.join('|').toStdString();
  // A name that fits shows whole and without an ellipsis.
  EXPECT_EQ(shown("motor-boat").join(' '), QStringLiteral("Motor boat"));
}

TEST(TransferTitles, ShowTheQuantityAboveOne) {
  // A count of 0 or 1 gives the plain title, and only a count above one adds " (n)".
  EXPECT_EQ(TransferActions::title("Salmon", 1), QStringLiteral("Salmon"));
  EXPECT_EQ(TransferActions::title("Salmon", 0), QStringLiteral("Salmon"));
  EXPECT_EQ(TransferActions::title("Salmon", 3), QStringLiteral("Salmon (3)"));
}
