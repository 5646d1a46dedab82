// The chat log and its cells.
#include <gtest/gtest.h>

#include "support/qt_print.h"
#include "models/providers/chat_message_provider.h"
#include "models/providers/chat_provider.h"
#include "models/providers/chat_user_provider.h"

namespace {

// The content is the number as text, so tests tell messages apart by it; the timestamp is the
// current time.
Message message(const QString& user, bool outgoing, int n = 0) {
  return Message(user, QString::number(n), outgoing, QDateTime::currentDateTime());
}

class ChatStateTest : public ::testing::Test {
 protected:
  // The cells live in the shared global container, so it is cleared before and after each test.
  void SetUp() override { c.clear(); }
  void TearDown() override { c.clear(); }
  ChatMessageNotifier& log() { return c.read(chatMessageProvider); }
  StateContainer& c = globalStateContainer();
};

TEST_F(ChatStateTest, TheLogKeepsTheLastThousand) {
  // The 1001st add drops the oldest message, "1", keeping "2" through "1001".
  for (int n = 1; n <= 1001; ++n) log().addMessage(message("a", false, n));
  ASSERT_EQ(log().state().size(), 1000);
  EXPECT_EQ(log().state().front().content, QString("2"));
  EXPECT_EQ(log().state().back().content, QString("1001"));
}

TEST_F(ChatStateTest, OwnMessageWhileHiddenRaisesTheFlagButNotTheCount) {
  // With the hidden cell set, an outgoing message raises the new-message flag but adds nothing to
  // the count.
  c.write(chatHiddenProvider, true);
  log().addMessage(message("me", true));
  EXPECT_TRUE(c.value(newMsgFlagProvider));
  EXPECT_EQ(c.value(newMsgCount), 0);
}

TEST_F(ChatStateTest, IncomingMessageWhileShownCountsWithoutTheFlag) {
  log().addMessage(message("you", false));
  EXPECT_FALSE(c.value(newMsgFlagProvider));
  EXPECT_EQ(c.value(newMsgCount), 1);
}

TEST_F(ChatStateTest, SendersKeepTheirColourByExactName) {
  log().addMessage(message("Ann", false));
  const QColor first = c.read(chatUserProvider).colorOf("Ann");
  log().addMessage(message("Ann", false));
  // Names are matched exactly, case included, so "Ann" and "ann" are two users.
  log().addMessage(message("ann", false));
  EXPECT_EQ(c.value(chatUserProvider).size(), 2);
  log().clearAllMessages();
  EXPECT_TRUE(log().state().isEmpty());
  log().addMessage(message("Ann", false));
  // Clearing messages keeps the users and their colours. The count has risen by 4, one for each
  // incoming message, and clearing did not reset it.
  EXPECT_EQ(c.read(chatUserProvider).colorOf("Ann"), first);
  EXPECT_EQ(c.value(chatUserProvider).size(), 2);
  EXPECT_EQ(c.value(newMsgCount), 4);
}

TEST_F(ChatStateTest, CanHideChatStartsTrue) { EXPECT_TRUE(c.value(canHideChatProvider)); }

}  // namespace
