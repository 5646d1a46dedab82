#include <gtest/gtest.h>

#include <set>

#include "models/backend/a_loop.h"
#include "models/chat/chat_user_color.h"
#include "models/chat/message.h"
#include "record_test_support.h"

TEST(ChatRecords, ReceivedLineBecomesAnIncomingMessage) {
  const auto content = aLoopContentFromJson(qs(R"({"chat":[{"eventName":"CHAT","time":1700000000,
      "user":"anna","msg":"ahoy"}]})"));
  const Message m = Message::received((*content->chat)[0]);
  EXPECT_EQ(m.user, qs("anna"));
  EXPECT_EQ(m.content, qs("ahoy"));
  EXPECT_FALSE(m.outgoing);
  EXPECT_EQ(m.time.toMSecsSinceEpoch(), 1700000000LL * 1000);
  EXPECT_EQ(m.time.timeSpec(), Qt::LocalTime);
}

TEST(ChatRecords, LineWithoutTimeOrTextStillMakesAMessage) {
  const QDateTime before = QDateTime::currentDateTime();
  const Message m = Message::received(ALoopChat{});
  EXPECT_EQ(m.user, qs(""));
  EXPECT_EQ(m.content, qs(""));
  EXPECT_GE(m.time, before);
}

TEST(ChatRecords, OwnMessageKeepsItsFields) {
  const QDateTime now = QDateTime::currentDateTime();
  const Message m(qs("skipper"), qs("hello"), true, now);
  EXPECT_EQ(m.user, qs("skipper"));
  EXPECT_TRUE(m.outgoing);
  EXPECT_EQ(m.time, now);
}

TEST(ChatRecords, SenderColoursComeFromTheSevenAndAllOccur) {
  ASSERT_EQ(ChatUserColor::availableColors[0], QColor(0xFFF44336u));
  ASSERT_EQ(ChatUserColor::availableColors[1], QColor(Qt::black));
  ASSERT_EQ(ChatUserColor::availableColors[6], QColor(0xFF69F0AEu));
  std::set<QRgb> seen;
  for (int i = 0; i < 500; ++i) {
    const ChatUserColor c(qs("sender %1").arg(i));
    EXPECT_EQ(c.user, qs("sender %1").arg(i));
    const auto& colors = ChatUserColor::availableColors;
    EXPECT_NE(std::find(colors.begin(), colors.end(), c.color), colors.end());
    seen.insert(c.color.rgba());
  }
  EXPECT_EQ(seen.size(), 7u);
}
