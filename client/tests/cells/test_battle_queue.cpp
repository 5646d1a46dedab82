// The battle queue: one running battle per player boat, the release of the
// next one, the replay flags and the quick-battle path.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "support/qt_print.h"
#include "helper/dialog_hooks.h"
#include "models/providers/preferences.h"
#include "models/providers/event_count_provider.h"
#include "models/providers/fight_log_provider.h"

namespace {

// Only the fight key is set; removeBattle, increaseFireRound and every flag setter look battles up
// by this key.
Shared<VehicleInBattleEvent> event(const char* key) {
  auto e = std::make_shared<VehicleInBattleEvent>();
  e->fightKey = QString(key);
  return e;
}

// youAre picks the player's side: as the tests show, "WINNER" takes the player boat code from
// winner and "LOOSER" takes it from looser (F2 with looser B1 gives B1). rounds sets the number of
// rounds, and zero takes the show-at-once path.
Shared<FightLogEntry> entry(const char* youAre, const char* winner, const char* looser, int rounds) {
  auto e = std::make_shared<FightLogEntry>();
  e->youAre = QString(youAre);
  e->winnerVehicleCode = QString(winner);
  e->looserVehicleCode = QString(looser);
  e->log.rounds.resize(static_cast<size_t>(rounds));
  return e;
}

class BattleQueueTest : public ::testing::Test {
 protected:
  // Preferences are closed and the global container cleared, so each test starts with an empty
  // queue and a fight counter of zero. The aftermath hook records the fight key in place of a
  // dialog and completes at once.
  void SetUp() override {
    Preferences::closeForTesting();
    globalStateContainer().clear();
    dialogHooks().showBattleAftermathDialog = [this](const BattleData& b) {
      m_shown << b.fightKey();
      return Completion::done();
    };
  }
  // Puts the real dialog hooks back and clears the queue built in this test.
  void TearDown() override {
    resetDialogHooks();
    globalStateContainer().clear();
  }
  FightLogDataNotifier& queue() { return globalStateContainer().read(fightLogDataProvider); }
  const QList<BattleData>& battles() { return queue().state(); }
  qint64 fights() { return globalStateContainer().value(eventCountProvider).fightCounter; }
  QStringList m_shown;
};

TEST_F(BattleQueueTest, ASecondBattleOfTheSameBoatWaitsForTheFirst) {
  queue().addBattle(event("F1"), entry("WINNER", "B1", "P9", 3));
  queue().addBattle(event("F2"), entry("LOOSER", "P8", "B1", 3));
  ASSERT_EQ(battles().size(), 2);
  EXPECT_EQ(battles()[0].playerBoatCode, QString("B1"));
  EXPECT_EQ(battles()[1].playerBoatCode, QString("B1"));
  EXPECT_TRUE(battles()[0].canActivateBattle);
  EXPECT_FALSE(battles()[1].canActivateBattle);
  queue().removeBattle("F1");
  ASSERT_EQ(battles().size(), 1);
  EXPECT_TRUE(battles()[0].canActivateBattle);
  // Removing F1 released F2 and raised the counter to 1. In the next test, removing F1 with no
  // battle of its boat waiting behind it leaves the counter at 0.
  EXPECT_EQ(fights(), 1);
}

TEST_F(BattleQueueTest, BattlesOfDifferentBoatsRunTogether) {
  queue().addBattle(event("F1"), entry("WINNER", "B1", "P9", 3));
  queue().addBattle(event("F2"), entry("WINNER", "B2", "P9", 3));
  EXPECT_TRUE(battles()[0].canActivateBattle);
  EXPECT_TRUE(battles()[1].canActivateBattle);
  queue().removeBattle("F1");
  EXPECT_EQ(fights(), 0);
  // Removing F1 in this case also showed no aftermath dialog.
  EXPECT_TRUE(m_shown.isEmpty());
}

TEST_F(BattleQueueTest, ALogWithoutRoundsIsShownAtOnceAndNotQueued) {
  queue().addBattle(event("F1"), entry("WINNER", "B1", "P9", 3));
  // The spy starts after F1 is added, so it counts only changes caused by the zero-round battle.
  QSignalSpy spy(&queue(), &CellBase::changed);
  queue().addBattle(event("Q1"), entry("WINNER", "B1", "P9", 0));
  EXPECT_EQ(m_shown, QStringList{"Q1"});
  queue().removeBattle("Q1");
  // Q1 never entered the list, so adding it and removing it notify nobody, and F1 stays alone in
  // the queue.
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(battles().size(), 1);
}

TEST_F(BattleQueueTest, RoundsAdvanceUntilTheLastOne) {
  queue().addBattle(event("F1"), entry("WINNER", "B1", "P9", 3));
  EXPECT_TRUE(queue().increaseFireRound("F1"));
  EXPECT_TRUE(queue().increaseFireRound("F1"));
  // With 3 rounds, currentRound goes from 0 to 1 to 2, and the third call fails at the last index,
  // 2. An unknown key also returns false.
  EXPECT_FALSE(queue().increaseFireRound("F1"));
  EXPECT_EQ(battles()[0].currentRound, 2);
  EXPECT_FALSE(queue().increaseFireRound("nope"));
}

TEST_F(BattleQueueTest, FlagOperationsEditTheirBattleAndNotify) {
  queue().addBattle(event("F1"), entry("WINNER", "B1", "P9", 3));
  queue().addBattle(event("F2"), entry("WINNER", "B2", "P9", 3));
  QSignalSpy spy(&queue(), &CellBase::changed);
  queue().startFire("F2");
  queue().setBattleState("F2");
  queue().setFinalizeBattle("F2");
  queue().setEndBattleF("F2");
  queue().setEndBattleP("F2");
  queue().setWaitForDialog("F2", true);
  queue().setAnchorPoint("ax_4", "F2");
  queue().startFire("unknown");
  // Each of the seven setters on F2 notifies once, and startFire on an unknown key notifies
  // nothing, which gives 7.
  EXPECT_EQ(spy.count(), 7);
  const BattleData& b = battles()[1];
  EXPECT_TRUE(b.canFire && b.isBattleActive && b.finalizeBattle && b.endBattleF && b.endBattleP && b.waitForDialog);
  EXPECT_EQ(b.anchorPoint, QString("ax_4"));
  EXPECT_FALSE(battles()[0].canFire);
  queue().stopFire("F2");
  EXPECT_FALSE(battles()[1].canFire);
  // pauseAllBattles clears isBattleActive on every battle, including F2, where it was set above.
  queue().pauseAllBattles();
  EXPECT_FALSE(battles()[1].isBattleActive);
}

TEST_F(BattleQueueTest, PausingAnEmptyQueueNotifiesNobody) {
  QSignalSpy spy(&queue(), &CellBase::changed);
  queue().pauseAllBattles();
  // With no battles there is nothing to pause, so no change is emitted.
  EXPECT_EQ(spy.count(), 0);
}

}  // namespace
