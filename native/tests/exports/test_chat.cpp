#include "support/stand_in_test.h"

namespace {

using nlohmann::json;

class Chat : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    login();
  }
  json chatLines() { return loop().at("chat"); }
  void say(const std::string& user, const std::string& msg, const std::string& room) {
    control({{"cmd", "event"}, {"kind", "chat"}, {"user", user}, {"msg", msg}, {"room", room}});
  }
};

TEST_F(Chat, TheSenderIsAlwaysThePlayer) {
  const json sent = envelope(call("M19", "  Ahoy there  ", "Somebody Else"));
  EXPECT_EQ(sent.at("errorDescription"), "");
  EXPECT_EQ(sent.at("Content"), "Ahoy there");
  EXPECT_EQ(chatLines(), json::array()) << "the player's own line is never echoed";
  const json log = control({{"cmd", "dump"}});
  EXPECT_EQ(log.at("session").at("userName"), kUserName);
}

TEST_F(Chat, LinesOfOtherPlayersArriveOnceInTheirRoom) {
  say("SaltyPete", "main line", "");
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
  EXPECT_EQ(envelope(call("M19", longText, "")).at("Content").get<std::string>().size(), 500u);
  const std::string quoted = "say \"hi\" <b>\\n</b> \xF0\x9F\x90\x9F";
  EXPECT_EQ(envelope(call("M19", quoted, "")).at("Content"), quoted);
}

TEST_F(Chat, SimulatedPlayersTalkAsTimePasses) {
  control({{"cmd", "chatter"}, {"enabled", true}});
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
  for (int i = 0; i < 40; ++i) call("M19", "anyone there?", "");
  control({{"cmd", "clock"}, {"advance", 16}});
  const json lines = chatLines();
  ASSERT_FALSE(lines.empty());
  for (const auto& line : lines) {
    EXPECT_NE(line.at("user"), kUserName);
    EXPECT_NE(line.at("msg"), "anyone there?");
  }
}

}  // namespace
