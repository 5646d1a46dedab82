/*
 * Checks that chat history stays bounded. `GameStore` keeps each room's newest `kChatLinesPerRoom`
 * lines and at most `kChatRooms` rooms, drops the least recently used room, and keeps what it
 * holds across a reopen. `ChatRooms` keeps nothing for rooms that are only visited, bounds pending
 * answers, and caps lines waiting for the store at `kMaxUnsaved`, dropping the oldest. Each test
 * uses its own temporary directory named from the process id, suite and test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/sim/chat_rooms.h"
#include "core/store/game_store.h"

namespace {

using namespace bcr;

class ChatHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = std::filesystem::temp_directory_path() /
            ("bcr-core-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    // Clears leftovers from an earlier run with the same name before the store opens.
    std::filesystem::remove_all(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  static ChatLine line(const std::string& room, int n) {
    return {1000 + n, "SaltyPete", "line " + std::to_string(n), room};
  }

  std::filesystem::path m_dir;
};

TEST_F(ChatHistory, EachRoomKeepsItsNewestLines) {
  GameStore store(m_dir);
  std::vector<ChatLine> lines;
  for (int n = 0; n < 250; ++n) lines.push_back(line("#flood", n));
  store.appendChat(lines);
  store.appendChat({line("", 1)});
  const std::vector<ChatLine> kept = store.recentChat("#flood", 1000);
  ASSERT_EQ(kept.size(), GameStore::kChatLinesPerRoom);
  EXPECT_EQ(kept.front().msg, "line 50");
  EXPECT_EQ(kept.back().msg, "line 249");
  EXPECT_EQ(kept.back().time, 1249);
  EXPECT_EQ(kept.back().room, "#flood");
  EXPECT_EQ(store.recentChat("#flood", 3).front().msg, "line 247") << "the newest, oldest first";
  EXPECT_EQ(store.recentChat("", 1000).size(), 1u) << "another room keeps its own lines";
}

TEST_F(ChatHistory, RoomsBeyondTheBoundPushOutTheLeastRecentOnes) {
  {
    GameStore store(m_dir);
    for (std::size_t n = 0; n < GameStore::kChatRooms + 50; ++n) {
      store.appendChat({line("#room" + std::to_string(n), static_cast<int>(n))});
    }
    EXPECT_EQ(store.chatRoomCount(), GameStore::kChatRooms);
    EXPECT_TRUE(store.recentChat("#room0", 10).empty());
    // "#room149" is the last room appended, and "#room0" the least recent.
    EXPECT_EQ(store.recentChat("#room149", 10).size(), 1u);
  }
  GameStore reopened(m_dir);
  EXPECT_EQ(reopened.chatRoomCount(), GameStore::kChatRooms) << "what is kept survives a restart";
}

TEST_F(ChatHistory, VisitedRoomsAreNotKeptInMemory) {
  ChatRooms chat;
  EventQueue events;
  std::mt19937_64 rng(7);
  chat.startChatter(0, rng);
  const std::size_t chattering = chat.keptRooms();
  // 100,000 visits, each followed by a return to the main room, must not grow the kept rooms.
  for (int n = 0; n < 100'000; ++n) {
    chat.setFilter("#visit" + std::to_string(n), events);
    chat.setFilter("", events);
  }
  EXPECT_EQ(chat.keptRooms(), chattering);

  // The player's own lines are stored by the caller; only a bounded number
  // of answers stays due.
  for (int n = 0; n < 10'000; ++n) chat.answerLater({n, "Captain Nemo", "hello", "#talk" + std::to_string(n)}, rng);
  EXPECT_LE(chat.keptRooms(), chattering + 20);
  EXPECT_TRUE(chat.unsaved().empty());
}

TEST_F(ChatHistory, LinesWaitingForTheStoreAreBounded) {
  ChatRooms chat;
  EventQueue events;
  for (std::size_t n = 0; n < ChatRooms::kMaxUnsaved + 10; ++n) {
    chat.post(line("#room" + std::to_string(n), static_cast<int>(n)), "Captain Nemo", events);
  }
  ASSERT_EQ(chat.unsaved().size(), ChatRooms::kMaxUnsaved);
  EXPECT_EQ(chat.unsaved().front().msg, "line 10") << "the oldest go first";
  chat.markSaved();
  // Once the lines are saved, no room stays in memory.
  EXPECT_EQ(chat.keptRooms(), 0u);
}

}  // namespace
