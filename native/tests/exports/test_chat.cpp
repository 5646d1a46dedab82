/*
 * Tests the chat calls inside a logged-in session. M19 sends a line as the player, M20 changes the
 * current room, the chat control event injects a line from another user, and loop() returns the
 * pending lines. Lines are delivered once and only for the current room, and the player's own
 * lines are not echoed within a session. Stored lines come back at the next login. When chatter is
 * enabled and the manual clock advances, the simulated players post lines.
 */
#include <csignal>

#include "support/stand_in_test.h"

namespace {

using nlohmann::json;

class Chat : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    login();
  }
  // Each loop call consumes the pending lines, so a second call straight after returns an empty
  // array.
  json chatLines() { return loop().at("chat"); }
  void say(const std::string& user, const std::string& msg, const std::string& room) {
    control({{"cmd", "event"}, {"kind", "chat"}, {"user", user}, {"msg", msg}, {"room", room}});
  }
};

TEST_F(Chat, TheSenderIsAlwaysThePlayer) {
  // The second argument names another sender, yet the session keeps the player's name. The content
  // comes back with its surrounding spaces trimmed.
  const json sent = envelope(call("M19", "  Ahoy there  ", "Somebody Else"));
  EXPECT_EQ(sent.at("errorDescription"), "");
  EXPECT_EQ(sent.at("Content"), "Ahoy there");
  EXPECT_EQ(chatLines(), json::array()) << "the player's own line is never echoed";
  const json log = control({{"cmd", "dump"}});
  EXPECT_EQ(log.at("session").at("userName"), kUserName);
}

TEST_F(Chat, LinesOfOtherPlayersArriveOnceInTheirRoom) {
  say("SaltyPete", "main line", "");
  // While the player is in the main room, written as the empty room name, a #trade line is dropped
  // rather than queued. After M20 joins #trade, only the new trade line arrives.
  say("MarinaK", "trade line", "#trade");
  json lines = chatLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].at("user"), "SaltyPete");
  EXPECT_EQ(lines[0].at("msg"), "main line");
  EXPECT_EQ(lines[0].at("eventName"), "CHAT");
  EXPECT_EQ(chatLines(), json::array());

  call("M20", "#trade");
  say("MarinaK", "second trade line", "#trade");
  say("SaltyPete", "another main line", "");
  lines = chatLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].at("msg"), "second trade line");
}

TEST_F(Chat, EmptyMessagesAreRefusedAndLongOnesCut) {
  const json empty = envelope(call("M19", "   ", ""));
  EXPECT_EQ(empty.at("errorDescription"), "Message is empty.");
  EXPECT_EQ(empty.at("Content"), "");
  const std::string longText(900, 'x');
  // The 900 ASCII characters come back cut to 500.
  EXPECT_EQ(envelope(call("M19", longText, "")).at("Content").get<std::string>().size(), 500u);
  // Quotes, markup, a literal backslash-n and a multi-byte sequence have to come back exactly as
  // sent.
  const std::string quoted = "say \"hi\" <b>\\n</b> \xF0\x9F\x90\x9F";
  EXPECT_EQ(envelope(call("M19", quoted, "")).at("Content"), quoted);
}

TEST_F(Chat, SimulatedPlayersTalkAsTimePasses) {
  control({{"cmd", "chatter"}, {"enabled", true}});
  // In manual mode the clock moves only on advance, so the 600 seconds of chatter happen in one
  // step.
  control({{"cmd", "clock"}, {"mode", "manual"}});
  control({{"cmd", "clock"}, {"advance", 600}});
  const json lines = chatLines();
  ASSERT_FALSE(lines.empty());
  for (const auto& line : lines) EXPECT_NE(line.at("user"), kUserName);
}

TEST_F(Chat, SimulatedPlayersSometimesAnswerThePlayer) {
  control({{"cmd", "chatter"}, {"enabled", true}});
  control({{"cmd", "clock"}, {"mode", "manual"}});
  call("M20", "#quiet-room");
  // Forty questions in a room no one else uses, then 16 seconds, have to bring at least one answer
  // from a simulated player. None of the lines may repeat the question.
  for (int i = 0; i < 40; ++i) call("M19", "anyone there?", "");
  control({{"cmd", "clock"}, {"advance", 16}});
  const json lines = chatLines();
  ASSERT_FALSE(lines.empty());
  for (const auto& line : lines) {
    EXPECT_NE(line.at("user"), kUserName);
    EXPECT_NE(line.at("msg"), "anyone there?");
  }
}

// A line as the loop answer carries it: who wrote what.
json said(const std::string& user, const std::string& msg) { return json{{"user", user}, {"msg", msg}}; }

// Reduces each line to user and msg, so the comparisons ignore other fields such as eventName.
json whoSaidWhat(const json& lines) {
  json out = json::array();
  for (const auto& line : lines) out.push_back(said(line.at("user"), line.at("msg")));
  return out;
}

TEST_F(Chat, StoredLinesComeBackAtTheNextLogin) {
  say("SaltyPete", "before the restart", "");
  say("MarinaK", "a line of another room", "#trade");
  ASSERT_EQ(chatLines().size(), 1u);
  ASSERT_EQ(envelope(call("M19", "my own line", "")).at("errorDescription"), "");
  EXPECT_EQ(chatLines(), json::array()) << "within a session the player's own line is not echoed";

  control({{"cmd", "reopen"}});
  ASSERT_EQ(envelope(call("M14", kPassphrase, "")).at("errorDescription"), "");
  EXPECT_EQ(whoSaidWhat(chatLines()),
            json::array({said("SaltyPete", "before the restart"), said(kUserName, "my own line")}));
  EXPECT_EQ(chatLines(), json::array()) << "the catch-up comes once";
}

TEST_F(Chat, LinesSurviveAKilledProcess) {
  GTEST_FLAG_SET(death_test_style, "fast");
  control({{"cmd", "reopen"}});  // no open database crosses the fork
  // The child logs in, sends a line, reports a line and calls M15, then SIGKILL ends it with no
  // cleanup. The parent then has to find both lines, so they were stored before the kill.
  EXPECT_EXIT(
      {
        call("M14", kPassphrase, "");
        call("M19", "written before the kill", "");
        say("SaltyPete", "reported before the kill", "");
        call("M15");
        std::raise(SIGKILL);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  ASSERT_EQ(envelope(call("M14", kPassphrase, "")).at("errorDescription"), "");
  EXPECT_EQ(whoSaidWhat(chatLines()),
            json::array({said(kUserName, "written before the kill"), said("SaltyPete", "reported before the kill")}));
}

TEST_F(Chat, TheCatchUpBringsTheNewestLinesOfTheMainChat) {
  for (int n = 0; n < 150; ++n) say("SaltyPete", "line " + std::to_string(n), "");
  // Drains the live lines so that only the catch-up is read after the reopen.
  chatLines();
  control({{"cmd", "reopen"}});
  ASSERT_EQ(envelope(call("M14", kPassphrase, "")).at("errorDescription"), "");
  const json lines = chatLines();
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_EQ(lines.front().at("msg"), "line 50");
  EXPECT_EQ(lines.back().at("msg"), "line 149");
}

TEST_F(Chat, VisitedRoomsLeaveNothingBehind) {
  const auto kept = [&] { return control({{"cmd", "dump"}}).at("chat"); };
  const json before = kept();
  // 100,000 visits to empty rooms have to leave the kept chat state exactly as it was.
  for (int n = 0; n < 100'000; ++n) {
    call("M20", "#visit" + std::to_string(n));
    call("M20", "");
  }
  EXPECT_EQ(kept(), before);

  for (int n = 0; n < 300; ++n) {
    call("M20", "#talk" + std::to_string(n));
    call("M19", "hello", "");
  }
  const json after = kept();
  // Speaking in 300 rooms may raise roomsKept by at most 20, while the store holds exactly 100
  // rooms.
  EXPECT_LE(after.at("roomsKept").get<int>(), before.at("roomsKept").get<int>() + 20) << "only answers that are due";
  EXPECT_EQ(after.at("roomsStored"), 100) << "the store keeps the rooms spoken in last";
}

}  // namespace
