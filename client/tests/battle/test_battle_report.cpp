// The fight report and its spoils, opened by the loop answers of the
// stand-in library at sea.
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "battle/battle_report_fixture.h"
#include "models/providers/preferences.h"
#include "models/providers/error_provider.h"
#include "models/providers/fight_log_provider.h"
#include "support/wait_until.h"
#include "widgets/common_widgets/battle_aftermath_dialog.h"
#include "widgets/common_widgets/battle_spoils_item.h"
#include "widgets/kit/dialog_card.h"

namespace {

using nlohmann::json;

// One parameter set for the quick-battle report test. It holds the fields given to queueFight and
// the texts the report must then show. name becomes the instance suffix through the naming lambda
// below.
struct ReportCase {
  const char* name;
  json fight;              // fields of the test control's battle event
  const char* header;      // the report's header
  const char* ownBoat;     // left
  const char* otherBoat;   // right
  const char* leftState;   // "Sunken" / "Afloat" under the player's side
  const char* rightState;  // the same for the opponent
  // Also fixes how many M97 calls are expected: one when true, none when false.
  bool spoilsButton;
};

// Joins the report fixture with gtest parameters, so every ReportCase runs the same check.
class ReportCaseTest : public BattleReportTest, public ::testing::WithParamInterface<ReportCase> {};

// With quick battle on, the loop answer opens the report straight away and no replay is queued.
// The test reads the texts, closes the report by its cross, and expects a single M96 call carrying
// the fight key.
TEST_P(ReportCaseTest, AQuickBattleShowsWhoFoughtTheRoundsAndTheEnd) {
  const ReportCase& c = GetParam();
  cells().read(sharedPrefsProvider).setQuickBattle(true);
  const QString key = queueFight(c.fight);
  applyLoop();
  // The report opens asynchronously after applyLoop, so the test polls until the aftermath route
  // is on top.
  ASSERT_TRUE(waitUntil([&] { return topIs("battleAftermathDialogRoute"); }));
  EXPECT_TRUE(cells().read(fightLogDataProvider).state().isEmpty());  // quick battles are not queued

  EXPECT_EQ(textOf("battleAftermathHeader"), QString::fromUtf8(c.header));
  EXPECT_EQ(textOf("battleMyBoat"), QString::fromUtf8(c.ownBoat));
  EXPECT_EQ(textOf("battleTheirBoat"), QString::fromUtf8(c.otherBoat));
  // The captains' names and the crew count come from the fixture's world and are the same in every
  // case.
  EXPECT_EQ(textOf("battleMyPlayer"), QStringLiteral("(captain)"));
  EXPECT_EQ(textOf("battleTheirPlayer"), QStringLiteral("(Redbeard)"));
  EXPECT_EQ(textOf("battleVersus"), QStringLiteral("V.S."));
  // A fisherman: his own side on the left.
  EXPECT_EQ(textOf("battleMineHeading"), QStringLiteral("Fisherman end-stats"));
  EXPECT_EQ(textOf("battleTheirsHeading"), QStringLiteral("Pirate end-stats"));
  EXPECT_EQ(textOf("battleMineState"), QString::fromUtf8(c.leftState));
  EXPECT_EQ(textOf("battleTheirsState"), QString::fromUtf8(c.rightState));
  EXPECT_EQ(textOf("battleMineCrew"), QStringLiteral("Crew count 4"));
  // Button and M97 call go together: a case with spoils shows the button and makes exactly one M97
  // call.
  EXPECT_EQ(inTop<QPushButton>("battleSpoilsButton") != nullptr, c.spoilsButton);
  EXPECT_EQ(callsOf("M97").size(), c.spoilsButton ? 1 : 0);

  click(inTop<QWidget>("battleAftermathClose"));
  // Closing must empty the route stack before the M96 call is checked.
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 0; }));
  EXPECT_EQ(callsOf("M96"), QList<QStringList>{QStringList{key}});
}

// Three cases. Won has the pirate sunk, so the states read Afloat then Sunken. Lost has the
// fisherman sunk, so they read Sunken then Afloat. WonWithSpoils names no sunk side, so both read
// Afloat, and it is the only case with the button.
INSTANTIATE_TEST_SUITE_P(
    Fights, ReportCaseTest,
    ::testing::Values(ReportCase{"Won", json{{"winner", "FISHERMAN"}, {"sunk", {"pirate"}}}, "Battle result: winner!",
                                 "Sea Breeze", "Black Gull", "Afloat", "Sunken", false},
                      ReportCase{"Lost", json{{"winner", "PIRATE"}, {"sunk", {"fisherman"}}}, "Battle result: looser!",
                                 "Sea Breeze", "Black Gull", "Sunken", "Afloat", false},
                      ReportCase{"WonWithSpoils",
                                 json{{"winner", "FISHERMAN"}, {"spoils", {{{"code", "cannon-mk1"}, {"quantity", 2}}}}},
                                 "Battle result: winner!", "Sea Breeze", "Black Gull", "Afloat", "Afloat", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Four rounds with the pirate first alternate P, F, P, F from row 0. The even rows, the first and
// the third, are the pirate's and the shaded ones. Rows 1 and 3 have no brush.
TEST_F(BattleReportTest, TheRoundsTableListsEachShotWithGreyFirstAndThirdRows) {
  cells().read(sharedPrefsProvider).setQuickBattle(true);
  queueFight(json{{"rounds", 4}, {"whoFiredFirst", "PIRATE"}});
  applyLoop();
  ASSERT_TRUE(waitUntil([&] { return topIs("battleAftermathDialogRoute"); }));
  auto* table = inTop<QTableWidget>("battleRoundsTable");
  ASSERT_NE(table, nullptr);
  // The table's size is fixed at 550 by 200, whatever the window size.
  EXPECT_EQ(table->size(), QSize(550, 200));
  ASSERT_EQ(table->rowCount(), 4);
  // The headings are compared exactly, including the trailing space in "Damage to crew " and the
  // leading space in " Damage taken".
  const QStringList headings{"Actor", "Damage done", "Damage to crew ", " Damage taken"};
  for (int column = 0; column < 4; ++column) EXPECT_EQ(table->horizontalHeaderItem(column)->text(), headings[column]);
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(table->item(row, 0)->text(), row % 2 == 0 ? QStringLiteral("P") : QStringLiteral("F"));
    EXPECT_GT(table->item(row, 1)->text().toInt(), 0);
    // Any brush style other than NoBrush counts as shading. Row 0 and row 2 must have one, and
    // rows 1 and 3 must not.
    EXPECT_EQ(table->item(row, 0)->background().style() != Qt::NoBrush, row % 2 == 0) << row;
  }
  EXPECT_EQ(table->item(0, 0)->background().color(), QColor(200, 200, 200));
}

// In a world loaded as PIRATE the left side is the pirate's. He is sunk at 0 HP, and the fisherman
// on the right has 55 HP.
TEST_F(BattleReportTest, APirateSeesHisOwnSideOnTheLeft) {
  loadWorld(QStringLiteral("PIRATE"));
  cells().read(sharedPrefsProvider).setQuickBattle(true);
  queueFight(json{{"winner", "FISHERMAN"}, {"sunk", {"pirate"}}});
  applyLoop();
  ASSERT_TRUE(waitUntil([&] { return topIs("battleAftermathDialogRoute"); }));
  EXPECT_EQ(textOf("battleMineHeading"), QStringLiteral("Pirate end-stats"));
  EXPECT_EQ(textOf("battleMineHealth"), QStringLiteral("0 HP"));
  EXPECT_EQ(textOf("battleMineState"), QStringLiteral("Sunken"));
  EXPECT_EQ(textOf("battleTheirsHeading"), QStringLiteral("Fisherman end-stats"));
  EXPECT_EQ(textOf("battleTheirsHealth"), QStringLiteral("55 HP"));
  auto* own = inTop<QLabel>("battleMyPicture");
  ASSERT_NE(own, nullptr);
  // The player's picture must carry a pixmap, not just an empty label.
  EXPECT_FALSE(own->pixmap().isNull());
}

// The spoils dialog opens over the report, and its close returns to the report. No M96 call is
// made because the report is still open.
TEST_F(BattleReportTest, TheSpoilsOpenOverTheReportAndCloseBackToIt) {
  cells().read(sharedPrefsProvider).setQuickBattle(true);
  queueFight(
      json{{"winner", "FISHERMAN"},
           {"spoils", {{{"code", "cannon-mk1"}, {"quantity", 2}}, {{"code", "hull-plate-mk1"}, {"quantity", 1}}}}});
  applyLoop();
  ASSERT_TRUE(waitUntil([&] { return topIs("battleAftermathDialogRoute"); }));
  // A won fight sets the flag held by winnerSetProvider by the time its report is up.
  EXPECT_TRUE(cells().acquire(winnerSetProvider)->get());
  shot(QStringLiteral("battle-report"));
  click(inTop<QWidget>("battleSpoilsButton"));
  ASSERT_TRUE(waitUntil([&] { return topIs("battleSpoilsDialogRoute"); }));
  EXPECT_EQ(textOf("battleSpoilsHeader"), QStringLiteral("Spoils won"));
  // The items follow the order of the spoils list, so item 0 is cannon-mk1: shown as "Cannon Mk1",
  // quantity 2, tier T1.
  const QList<BattleSpoilsItem*> items = top()->findChildren<BattleSpoilsItem*>();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->label(), QStringLiteral("Cannon Mk1"));
  EXPECT_EQ(items[0]->findChild<QLabel*>(QStringLiteral("battleSpoilsQuantity"))->text(), QStringLiteral("2"));
  EXPECT_EQ(items[0]->findChild<QLabel*>(QStringLiteral("battleSpoilsTier"))->text(), QStringLiteral("T1"));
  EXPECT_LE(items[0]->width(), 140);
  // The height must be three fifths of the width, within a pixel: a 140-wide item is about 84
  // high.
  EXPECT_NEAR(items[0]->height(), items[0]->width() * 3 / 5, 1);
  shot(QStringLiteral("battle-spoils"));
  click(inTop<QWidget>("battleSpoilsClose"));
  ASSERT_TRUE(waitUntil([&] { return topIs("battleAftermathDialogRoute"); }));
  EXPECT_TRUE(callsOf("M96").isEmpty());
}

// The rounds table ends above the end-stats, and everything stands inside
// the card, with many rounds and the spoils button, at the smallest window
// and a large one.
TEST_F(BattleReportTest, TheRoundsTableEndsAboveTheEndStatsAtEveryWindowSize) {
  cells().read(sharedPrefsProvider).setQuickBattle(true);
  // Each window size gets its own fight and closes its report at the end, so the next size starts
  // with an empty route stack.
  for (const QSize size : {QSize(1100, 650), QSize(1920, 1080)}) {
    window()->resize(size);
    queueFight(json{{"winner", "FISHERMAN"}, {"rounds", 12}, {"spoils", {{{"code", "cannon-mk1"}, {"quantity", 2}}}}});
    applyLoop();
    ASSERT_TRUE(waitUntil([&] { return topIs("battleAftermathDialogRoute"); }));
    // Lets pending layout events run, so the geometry read below is settled.
    QApplication::processEvents();
    auto* card = top()->findChild<DialogCard*>();
    ASSERT_NE(card, nullptr);
    // Maps a widget's origin into card coordinates, so widgets nested at different depths compare
    // in one frame.
    const auto inCard = [card](QWidget* w) { return QRect(w->mapTo(card, QPoint(0, 0)), w->size()); };
    QWidget* table = inTop<QWidget>("battleRoundsTable");
    QWidget* spoils = inTop<QWidget>("battleSpoilsButton");
    ASSERT_TRUE(table && spoils);
    EXPECT_EQ(table->width(), 550);
    EXPECT_GE(table->height(), 120) << "room for the heading and a few rounds";
    // The table's bottom edge may touch, but must not pass, the top of either end-stats heading.
    for (const char* below : {"battleMineHeading", "battleTheirsHeading"})
      EXPECT_LE(inCard(table).bottom(), inCard(inTop<QWidget>(below)).top()) << below << " " << size.width();
    EXPECT_LE(inCard(inTop<QWidget>("battleMineState")).bottom(), inCard(spoils).top()) << size.width();
    // The card's area is shrunk by 2 pixels on every side, and each checked part must lie wholly
    // inside it.
    const QRect inside = QRect(QPoint(0, 0), card->cardSize()).marginsRemoved(QMargins(2, 2, 2, 2));
    for (QWidget* part : {table, spoils, inTop<QWidget>("battleAftermathHeader"), inTop<QWidget>("battleMyPicture")})
      EXPECT_TRUE(inside.contains(inCard(part))) << part->objectName().toStdString() << " " << size.width();
    shot(QStringLiteral("battle-report-%1").arg(size.width()));
    click(inTop<QWidget>("battleAftermathClose"));
    ASSERT_TRUE(waitUntil([&] { return routeCount() == 0; }));
  }
}

// Without quick battle the fight is queued for replay. After the loop the fight log holds one
// entry and no route is open. Opening its report and closing it empties the queue, makes one M96
// call with the key, and leaves no error description.
TEST_F(BattleReportTest, ClosingAQueuedBattleRemovesItAndFinishesTheFight) {
  const QString key = queueFight(json{{"rounds", 2}});
  applyLoop();
  ASSERT_EQ(cells().read(fightLogDataProvider).state().size(), 1);
  EXPECT_EQ(routeCount(), 0);  // replayed first, reported afterwards
  const BattleData battle = cells().read(fightLogDataProvider).state().first();
  bool finished = false;
  // The continuation runs in the window's context once the report's future finishes.
  openReport(battle).then(window(), [&](const QVariant&) { finished = true; });
  click(inTop<QWidget>("battleAftermathClose"));
  ASSERT_TRUE(waitUntil([&] { return finished; }));
  EXPECT_TRUE(cells().read(fightLogDataProvider).state().isEmpty());
  EXPECT_EQ(callsOf("M96"), QList<QStringList>{QStringList{key}});
  EXPECT_TRUE(cells().value(errorProvider).errorDescription.value_or(QString()).isEmpty());
}

// A default event and no fight log entry give a table with no rows and no spoils button.
TEST_F(BattleReportTest, AReportWithoutALogOpensEmptyAndClosesOnlyByItsCross) {
  BattleData battle;
  battle.vehicleInBattleEvent = std::make_shared<const VehicleInBattleEvent>(VehicleInBattleEvent{});
  bool finished = false;
  openReport(battle).then(window(), [&](const QVariant&) { finished = true; });
  ASSERT_TRUE(topIs("battleAftermathDialogRoute"));
  EXPECT_EQ(inTop<QTableWidget>("battleRoundsTable")->rowCount(), 0);
  EXPECT_EQ(inTop<QPushButton>("battleSpoilsButton"), nullptr);
  // Only the cross closes the report: a tap beside it does nothing.
  QTest::mouseClick(top(), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(routeCount(), 1);
  click(inTop<QWidget>("battleAftermathClose"));
  ASSERT_TRUE(waitUntil([&] { return finished; }));
  EXPECT_EQ(routeCount(), 0);
}

// A name too long for its spoils card is cut in its middle, so two parts
// that differ at their end stay apart.
TEST(BattleSpoilsItemLabel, ALongNameKeepsItsEnd) {
  // The two labels share this prefix and differ only in their last character.
  const QString cannon = QStringLiteral("Reinforced long-barrelled deck cannon Mk");
  QStringList shown;
  for (const QString& label : {cannon + "1", cannon + "2"}) {
    // Each item is shown and resized to 140 by 84, the largest width allowed above, before its
    // label text is read.
    BattleSpoilsItem item(label, QString(), 2, 3);
    item.show();
    item.resize(140, 84);
    shown << item.findChild<QLabel*>(QStringLiteral("battleSpoilsLabel"))->text();
    // The shown text must hold an ellipsis (U+2026) and end with the label's last three
    // characters, "Mk1" or "Mk2".
    EXPECT_TRUE(shown.last().contains(QChar(0x2026))) << shown.last().toStdString();
    EXPECT_TRUE(shown.last().endsWith(label.right(3))) << shown.last().toStdString();
  }
  // Because each end is kept, the two shortened labels still differ.
  EXPECT_NE(shown[0], shown[1]);
}

}  // namespace
