/*
 * Checks how chat lines from the loop content become Message values, and how ChatUserColor picks a
 * sender colour from a seven-entry palette. Message::received turns the line's seconds into a
 * local QDateTime. A missing time, or one outside the kept range, is replaced by the current time.
 * Messages built directly keep the arguments they are given.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>

#include "models/backend/a_loop.h"
#include "models/chat/chat_user_color.h"
#include "models/chat/message.h"
#include "record_test_support.h"

// The line's time is in seconds, and the message time holds milliseconds. 1700000000 becomes
// 1700000000000, with the time spec set to local time.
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

// A default ALoopChat has no time, user or text. The message still gets empty texts, and its time
// is the current time at the moment of building.
TEST(ChatRecords, LineWithoutTimeOrTextStillMakesAMessage) {
  const QDateTime before = QDateTime::currentDateTime();
  const Message m = Message::received(ALoopChat{});
  EXPECT_EQ(m.user, qs(""));
  EXPECT_EQ(m.content, qs(""));
  EXPECT_GE(m.time, before);
}

TEST(ChatRecords, LineTimeOutsideTheCalendarIsTakenAsNow) {
  struct Case {
    std::int64_t seconds;
    bool kept;
  };
  // The kept limits are 0, -62135596800 and 253402300799, and each is checked against the value
  // one second beyond it. The two int64 extremes also fall back to now. So does max/1000+1, a
  // value that would overflow int64 if multiplied by 1000 to get milliseconds.
  for (const Case& c : {Case{0, true}, Case{-62135596800, true}, Case{253402300799, true}, Case{-62135596801, false},
                        Case{253402300800, false}, Case{std::numeric_limits<std::int64_t>::max(), false},
                        Case{std::numeric_limits<std::int64_t>::min(), false},
                        Case{std::numeric_limits<std::int64_t>::max() / 1000 + 1, false}}) {
    ALoopChat line;
    line.time = c.seconds;
    const QDateTime before = QDateTime::currentDateTime();
    const Message m = Message::received(line);
    if (c.kept) {
      EXPECT_EQ(m.time.toMSecsSinceEpoch(), c.seconds * 1000) << c.seconds;
    } else {
      // A value that falls back to now must lie between the times read just before and just after
      // building the message.
      EXPECT_GE(m.time, before) << c.seconds;
      EXPECT_LE(m.time, QDateTime::currentDateTime()) << c.seconds;
    }
  }
}

TEST(ChatRecords, OwnMessageKeepsItsFields) {
  const QDateTime now = QDateTime::currentDateTime();
  const Message m(qs("skipper"), qs("hello"), true, now);
  EXPECT_EQ(m.user, qs("skipper"));
  EXPECT_TRUE(m.outgoing);
  EXPECT_EQ(m.time, now);
}

// Checks three palette entries by value, then checks that the 500 different sender names each get
// a colour from the palette. The ChatUserColor keeps the sender's name as given.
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
  // All seven palette colours appear across the 500 names, so no entry goes unused.
  EXPECT_EQ(seen.size(), 7u);
}
