/*
 * Checks that when saving to the database fails, the exported call reports the failure and leaves
 * the game state as it was, and that the same call succeeds once the database can be written
 * again. A WriteLock on bcr.db, held for the length of a brace block, makes the writes fail. After
 * the block, each test checks state() or the next answers, then repeats the call unlocked. The
 * parameterised cases each cover a call that changes one state field; the fixed tests cover a
 * fight's end, a loop answer with pending events, a world command, and the player-facing wording
 * of a write failure.
 */
#include "support/stand_in_test.h"
#include "support/write_lock.h"

namespace {

using nlohmann::json;

// One call whose effect under test is a change to the field at pointer.
struct FailedWriteCase {
  const char* name;
  const char* pointer;  // the state field the call would change
  json before;          // its value before the call
  const char* symbol;
  const char* argument;  // nullptr for a call without arguments
  const char* refusal;   // the call's failure form
  const char* retried;   // the answer once the write can go through
};

void PrintTo(const FailedWriteCase& c, std::ostream* out) { *out << c.name; }

class FailedWrites : public StandInTest, public ::testing::WithParamInterface<FailedWriteCase> {};

TEST_P(FailedWrites, AFailedWriteLeavesTheStateAsItWas) {
  const FailedWriteCase& c = GetParam();
  login();
  // The field is first set to before through the control, so the expected value does not depend on
  // what login left there.
  ASSERT_TRUE(control({{"cmd", "set"}, {"pointer", c.pointer}, {"value", c.before}}).value("ok", false));
  // Picks the call shape with or without an argument according to whether argument is null.
  const auto invoke = [&] { return c.argument ? call(c.symbol, c.argument) : call(c.symbol); };
  {
    // The lock lives only in this block; leaving it releases the database before the checks below,
    // so the retry can write.
    WriteLock lock(m_dir / "bcr.db");
    ASSERT_TRUE(lock.locked());
    EXPECT_EQ(invoke(), c.refusal);
  }
  // For the ecoSystem case, "/ecoSystem" must still read 2 after the refused M76.
  EXPECT_EQ(state().at(json::json_pointer(c.pointer)), c.before);
  // The unlocked retry gives the success answer: for the worldDirty case, M57 still reports TRUE,
  // showing the refused poll did not clear it.
  EXPECT_EQ(invoke(), c.retried);
}

INSTANTIATE_TEST_SUITE_P(Calls, FailedWrites,
                         ::testing::Values(FailedWriteCase{"WorldDirtyIsKeptForTheNextPoll", "/worldDirty", true, "M57",
                                                           nullptr, "FALSE", "TRUE"},
                                           FailedWriteCase{"EcoSystemStaysWhenNotSaved", "/ecoSystem", 2, "M76", "1",
                                                           "ERROR", "OK"}),
                         [](const auto& info) { return std::string(info.param.name); });

using FailedWrite = StandInTest;

TEST_F(FailedWrite, AFightStaysUnfinishedWhenItsEndIsNotSaved) {
  login();
  ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "at-sea"}}).value("ok", false));
  // The control starts a battle for V1 and returns its fightKey, which M96 takes as its argument.
  const json battle = control({{"cmd", "event"}, {"kind", "battle"}, {"vehicle", "V1"}});
  ASSERT_TRUE(battle.value("ok", false)) << battle.dump();
  const std::string key = battle.at("fightKey");
  {
    WriteLock lock(m_dir / "bcr.db");
    ASSERT_TRUE(lock.locked());
    EXPECT_EQ(call("M96", key), "ERROR");
  }
  // Exactly one fight must exist and stay unfinished after the refused M96; an end that was
  // applied without being saved would show finished as true here.
  ASSERT_EQ(state().at("fights").size(), 1u);
  EXPECT_EQ(state().at("fights").at(0).at("finished"), false);
  EXPECT_EQ(call("M96", key), "OK");
  EXPECT_EQ(state().at("fights").at(0).at("finished"), true);
}

TEST_F(FailedWrite, ALoopAnswerThatCannotSaveTheClockKeepsItsEvents) {
  login();
  ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "at-sea"}}).value("ok", false));
  const json battle = control({{"cmd", "event"}, {"kind", "battle"}, {"vehicle", "V1"}});
  ASSERT_TRUE(battle.value("ok", false)) << battle.dump();
  control({{"cmd", "clock"}, {"mode", "manual"}, {"advance", 600}});
  {
    WriteLock lock(m_dir / "bcr.db");
    ASSERT_TRUE(lock.locked());
    // Under the lock, M15 must answer with a nonzero errorId; the battle event stays pending, and
    // loop() delivers it afterwards.
    EXPECT_NE(envelope(call("M15")).at("errorId"), 0);
  }
  const json content = loop();
  ASSERT_TRUE(content.contains("vehicleInBattleEvent")) << content.dump();
  // The matching fightKey shows that the event delivered is the battle started above.
  EXPECT_EQ(content.at("vehicleInBattleEvent").at("fightKey"), battle.at("fightKey"));
}

TEST_F(FailedWrite, AWorldCommandThatCannotBeSavedChangesNothing) {
  login();
  ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "at-sea"}}).value("ok", false));
  // This first M57 answer is discarded, so the later FALSE reflects only what the locked M62 did.
  call("M57");
  const json before = state();
  {
    WriteLock lock(m_dir / "bcr.db");
    ASSERT_TRUE(lock.locked());
    // Any answer other than OK counts as the refusal.
    EXPECT_NE(call("M62", "CU", "mine"), "OK");
  }
  EXPECT_EQ(state(), before);
  EXPECT_EQ(call("M57"), "FALSE") << "nothing changed, nothing to redraw";
  EXPECT_EQ(call("M62", "CU", "mine"), "OK");
  // Once M62 succeeds unlocked, the next M57 reports TRUE.
  EXPECT_EQ(call("M57"), "TRUE");
}

}  // namespace

TEST_F(FailedWrite, APlayTimeWriteFailureIsToldInThePlayersWords) {
  login();
  std::string answer;
  {
    WriteLock lock(m_dir / "bcr.db");
    ASSERT_TRUE(lock.locked());
    answer = envelope(call("M19", "a line", "")).at("errorDescription");
  }
  // The message must name the cause and the folder path, and must not be the generic
  // internal-error text.
  EXPECT_NE(answer.find("in use by another program"), std::string::npos) << answer;
  EXPECT_NE(answer.find(m_dir.string()), std::string::npos) << answer;
  EXPECT_EQ(answer.find("Internal error"), std::string::npos) << answer;
}
