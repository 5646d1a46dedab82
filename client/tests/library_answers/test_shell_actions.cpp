// The top bar's news feed, profession and fish buttons and the chat's room
// switch against the scripted library: what each opens through the dialog
// hooks, and that an answer the client cannot use ends the action quietly or
// leaves the state as it was.
#include <QCoreApplication>
#include <QLineEdit>
#include <QPromise>
#include <QWidget>

#include <memory>

#include "models/providers/global_state.h"
#include "helper/dialog_hooks.h"
#include "loop_fixture.h"
#include "models/chat/message.h"
#include "models/game/world_loop.h"
#include "models/providers/chat_message_provider.h"
#include "models/providers/error_provider.h"
#include "models/providers/news_feed_provider.h"
#include "models/providers/world_loop_provider.h"
#include "support/wait_until.h"
#include "widgets/game/sea_map/sea_map.h"
#include "widgets/moduls/chat/chat_cells.h"
#include "widgets/moduls/fishing/fishing-dialog.h"
#include "widgets/navigation/fish_button.h"
#include "widgets/navigation/top_bar_actions.h"
#include "widgets/pages/chat.h"

namespace {

using Json = nlohmann::json;
StateContainer& cells() { return globalStateContainer(); }

// Not UTF-8: the facade refuses the answer.
const std::string broken = "\xff\xfe";

class ShellActions : public LoopAnswerTest {
 protected:
  void SetUp() override {
    LoopAnswerTest::SetUp();
    m_context = std::make_unique<QWidget>();
    DialogHooks& hooks = dialogHooks();
    hooks.showNewsFeedDialog = [this](QWidget* context) {
      m_opened << QStringLiteral("newsFeed");
      EXPECT_EQ(context, m_context.get());
      return QtFuture::makeReadyFuture();
    };
    hooks.showFishingDialog = [this](QWidget*, const SharedList<FishingContent>& catches) {
      m_opened << QStringLiteral("fishing:%1").arg(catches ? catches->size() : 0);
      // The dialog notes the location on show as it opens.
      cells().write(prevInventoryLocationProvider, QStringLiteral("CITY-7"));
      return m_fishingClosed.future();
    };
  }
  void TearDown() override {
    m_context.reset();
    LoopAnswerTest::TearDown();
  }
  static std::optional<QString> lastError() { return cells().value(errorProvider).errorDescription; }
  static void worldOf(const char* json) {
    cells().read(worldLoopProvider).replace(worldLoopFromJson(QString::fromUtf8(json)));
  }

  std::unique_ptr<QWidget> m_context;
  QStringList m_opened;
  QPromise<void> m_fishingClosed;
};

TEST_F(ShellActions, TheNewsFeedIsStoredAndOpenedThroughItsDialog) {
  setAnswer("M81", R"({"routeInfo": [{"startPoint": "A", "destinationPoint": "B", "totalFishingBoats": 2}]})");
  TopBarActions::showNewsFeed(m_context.get());
  EXPECT_EQ(m_opened, QStringList{QStringLiteral("newsFeed")});
  const auto feed = cells().value(newsFeedProvider);
  ASSERT_TRUE(feed && feed->routeInfo);
  EXPECT_EQ(feed->routeInfo->front().startPoint, QStringLiteral("A"));
}

TEST_F(ShellActions, ANewsFeedThatCannotBeReadEndsQuietly) {
  const auto before = cells().value(newsFeedProvider);
  for (const std::string& answer : {std::string("not json"), broken, std::string("[1, 2]")}) {
    setAnswer("M81", answer);
    TopBarActions::showNewsFeed(m_context.get());
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_FALSE(lastError().has_value()) << lastError().value_or(QString()).toStdString();
    EXPECT_EQ(cells().value(newsFeedProvider), before);
  }
}

TEST_F(ShellActions, AProfessionSwitchTheLibraryCannotAnswerEndsQuietly) {
  worldOf(R"({"proffesion": {"code": "FISHERMAN"}, "canChangeProffesion": true})");
  const auto before = cells().value(worldLoopProvider);
  setAnswer("M80", broken);
  TopBarActions::switchProfession(m_context.get());
  EXPECT_EQ(lastCall("M80"), Json{"PIRATE"});
  EXPECT_FALSE(lastError().has_value());
  EXPECT_EQ(cells().value(worldLoopProvider), before);
  EXPECT_FALSE(cells().value(localIsDirtyProvider));
  // Switched, but the new world cannot be read: nothing more happens.
  setAnswer("M80", "OK");
  setAnswer("M58", "not json");
  TopBarActions::switchProfession(m_context.get());
  EXPECT_FALSE(lastError().has_value());
  EXPECT_EQ(cells().value(worldLoopProvider), before);
  EXPECT_FALSE(cells().value(localIsDirtyProvider));
  // A refusal is still the player's to read.
  setAnswer("M80", "Not in port");
  TopBarActions::switchProfession(m_context.get());
  EXPECT_EQ(lastError(), QStringLiteral("Not in port"));
}

TEST_F(ShellActions, ACatchOpensTheFishingDialogAndItsLocationIsReloadedAfterwards) {
  FishButton button(m_context.get());
  button.handleCatch(QStringLiteral(R"([{"EventLabel": "Trout"}, {"EventLabel": "Pike", "isObtainable": true}])"));
  EXPECT_EQ(m_opened, QStringList{QStringLiteral("fishing:2")});
  const size_t loadsBefore = calls("M28").size();
  QCoreApplication::processEvents();
  EXPECT_EQ(calls("M28").size(), loadsBefore) << "nothing is reloaded while the dialog is open";
  m_fishingClosed.start();
  m_fishingClosed.finish();
  ASSERT_TRUE(waitUntil([&] { return calls("M28").size() == loadsBefore + 1; }));
  EXPECT_EQ(lastCall("M28"), Json{"CITY-7"});
}

class ChatFilter : public ShellActions {
 protected:
  void SetUp() override {
    ShellActions::SetUp();
    m_chat = new Chat(m_context.get());
    auto& log = cells().read(chatMessageProvider);
    for (const char* line : {"ahoy", "fair winds"})
      log.addMessage(Message(QStringLiteral("anna"), QString::fromLatin1(line), false, QDateTime::currentDateTime()));
  }
  void enterRoom(const char* room) {
    auto* field = m_chat->findChild<QLineEdit*>(QStringLiteral("chatRoomField"));
    field->setText(QString::fromLatin1(room));
    cells().write(chatRoomProvider, std::optional<QString>(QString::fromLatin1(room)));
    m_chat->changeChatRoom();
  }
  static qsizetype logSize() { return cells().value(chatMessageProvider).size(); }

  Chat* m_chat = nullptr;
};

TEST_F(ChatFilter, AFilterTheLibraryRefusesLeavesTheLogAndTheRoomAsTheyWere) {
  setAnswer("M20", broken);
  enterRoom("#pirates");
  EXPECT_EQ(lastCall("M20"), Json{"#pirates"});
  EXPECT_EQ(logSize(), 2);
  EXPECT_FALSE(cells().value(isInChatRoomProvider));
  EXPECT_TRUE(lastError().has_value());

  setAnswer("M20", "");
  enterRoom("#pirates");
  EXPECT_EQ(logSize(), 0);
  EXPECT_TRUE(cells().value(isInChatRoomProvider));
  cells()
      .read(chatMessageProvider)
      .addMessage(Message(QStringLiteral("bob"), QStringLiteral("arr"), false, QDateTime::currentDateTime()));

  setAnswer("M20", broken);
  m_chat->returnToMainChat();
  EXPECT_EQ(lastCall("M20"), Json{""});
  EXPECT_EQ(logSize(), 1);
  EXPECT_TRUE(cells().value(isInChatRoomProvider));
  EXPECT_EQ(cells().value(chatRoomProvider), QStringLiteral("#pirates"));

  setAnswer("M20", "");
  m_chat->returnToMainChat();
  EXPECT_EQ(logSize(), 0);
  EXPECT_FALSE(cells().value(isInChatRoomProvider));
  EXPECT_FALSE(cells().value(chatRoomProvider).has_value());
}

}  // namespace
