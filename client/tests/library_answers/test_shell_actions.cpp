// The screens' actions units against the scripted library: the top bar's news
// feed, profession and fish buttons, the chat, the settings, the login, taking
// a market order and the battle report. What each opens through the dialog hooks; that each reads the
// library's answer into a typed result and reports a refusal through the error
// holder; and that an answer the client cannot use ends the action quietly,
// gives its empty result, or leaves the state as it was.
#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>

#include <memory>

#include "app_actions.h"
#include "models/providers/global_state.h"
#include "helper/dialog_hooks.h"
#include "helper/guard.h"
#include "loop_fixture.h"
#include "models/chat/message.h"
#include "models/game/world_loop.h"
#include "models/providers/chat_message_provider.h"
#include "models/providers/error_provider.h"
#include "models/providers/fight_log_provider.h"
#include "models/providers/news_feed_provider.h"
#include "models/providers/world_loop_provider.h"
#include "support/wait_until.h"
#include "widgets/common_widgets/battle_aftermath_actions.h"
#include "widgets/game/sea_map/sea_map.h"
#include "models/providers/chat_cells.h"
#include "widgets/moduls/fishing/fishing-dialog.h"
#include "widgets/moduls/fishing/fishing_actions.h"
#include "widgets/moduls/market/market_detail_actions.h"
#include "widgets/navigation/fish_button.h"
#include "widgets/navigation/top_bar_actions.h"
#include "widgets/pages/chat.h"
#include "widgets/pages/chat_actions.h"
#include "widgets/pages/settings_actions.h"

namespace {

using Json = nlohmann::json;

// Not UTF-8: the facade refuses the answer.
const std::string broken = "\xff\xfe";

// Fixture that replaces the news feed and fishing dialog hooks with recorders, noting each opening
// in m_opened instead of showing a dialog.
class ShellActions : public LoopAnswerTest {
 protected:
  void SetUp() override {
    LoopAnswerTest::SetUp();
    m_context = std::make_unique<QWidget>();
    DialogHooks& hooks = dialogHooks();
    hooks.showNewsFeedDialog = [this](QWidget* context) {
      m_opened << QStringLiteral("newsFeed");
      // The action must pass its caller's widget through to the dialog.
      EXPECT_EQ(context, m_context.get());
      return Completion::done();
    };
    hooks.showFishingDialog = [this](QWidget*, const SharedList<FishingContent>& catches) {
      // Records the catch count, so two catches are noted as fishing:2.
      m_opened << QStringLiteral("fishing:%1").arg(catches ? catches->size() : 0);
      // The dialog notes the location on show as it opens.
      cells().write(prevInventoryLocationProvider, QStringLiteral("CITY-7"));
      // The flow waits on this completion, which stays open until a test calls complete() on it.
      return m_fishingClosed;
    };
  }
  void TearDown() override {
    m_context.reset();
    LoopAnswerTest::TearDown();
  }
  // Empty when nothing has been reported through the error holder.
  static std::optional<QString> lastError() { return cells().value(errorProvider).errorDescription; }
  // Replaces the world loop state with one parsed from the given JSON.
  static void worldOf(const char* json) {
    cells().read(worldLoopProvider).replace(worldLoopFromJson(QString::fromUtf8(json)));
  }

  std::unique_ptr<QWidget> m_context;
  QStringList m_opened;
  Completion m_fishingClosed;
};

TEST_F(ShellActions, TheNewsFeedIsStoredAndOpenedThroughItsDialog) {
  // A single route, which must be read into the stored feed and open the dialog once.
  setAnswer("M81", R"({"routeInfo": [{"startPoint": "A", "destinationPoint": "B", "totalFishingBoats": 2}]})");
  TopBarActions::showNewsFeed(m_context.get());
  EXPECT_EQ(m_opened, QStringList{QStringLiteral("newsFeed")});
  const auto feed = cells().value(newsFeedProvider);
  ASSERT_TRUE(feed && feed->routeInfo);
  EXPECT_EQ(feed->routeInfo->front().startPoint, QStringLiteral("A"));
}

TEST_F(ShellActions, ANewsFeedThatCannotBeReadEndsQuietly) {
  const auto before = cells().value(newsFeedProvider);
  // Three ways to fail: text that is not JSON, bytes that are not UTF-8 and JSON of the wrong
  // shape; each must open nothing, report nothing and leave the stored feed pointer as it was.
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
  // A fisherman switching asks the library for PIRATE; the broken answer then changes neither the
  // world nor the dirty flag.
  EXPECT_EQ(lastCall("M80"), Json{"PIRATE"});
  EXPECT_FALSE(lastError().has_value());
  EXPECT_EQ(cells().value(worldLoopProvider), before);
  EXPECT_FALSE(cells().value(localIsDirtyProvider));
  // Switched, but the new world cannot be read: nothing more happens.
  setAnswer("M80", "OK");
  // The unparsable reload also leaves the dirty flag clear and reports nothing.
  setAnswer("M58", "not json");
  TopBarActions::switchProfession(m_context.get());
  EXPECT_FALSE(lastError().has_value());
  EXPECT_EQ(cells().value(worldLoopProvider), before);
  EXPECT_FALSE(cells().value(localIsDirtyProvider));
  // A refusal is still the player's to read.
  setAnswer("M80", "Not in port");
  TopBarActions::switchProfession(m_context.get());
  // Plain text other than OK is taken as the refusal and stored verbatim as the error.
  EXPECT_EQ(lastError(), QStringLiteral("Not in port"));
}

TEST_F(ShellActions, ACatchOpensTheFishingDialogAndItsLocationIsReloadedAfterwards) {
  FishButton button(m_context.get());
  // Two entries, one without isObtainable, make a list that opens the dialog with both catches.
  button.handleCatch(QStringLiteral(R"([{"EventLabel": "Trout"}, {"EventLabel": "Pike", "isObtainable": true}])"));
  EXPECT_EQ(m_opened, QStringList{QStringLiteral("fishing:2")});
  const size_t loadsBefore = calls("M28").size();
  // Lets queued cell reactions run, so a reload started too early would show up in the count.
  drainCellReactions();
  EXPECT_EQ(calls("M28").size(), loadsBefore) << "nothing is reloaded while the dialog is open";
  m_fishingClosed.complete();
  ASSERT_TRUE(waitUntil([&] { return calls("M28").size() == loadsBefore + 1; }));
  // The reload asks for CITY-7, written when the dialog opened, rather than any location held
  // before.
  EXPECT_EQ(lastCall("M28"), Json{"CITY-7"});
}

TEST(Guard, AttemptGivesTheValueOrNothing) {
  // attempt gives the callable's result, or nothing when it throws; reported passes the
  // exception's text to the handler.
  EXPECT_EQ(attempt("sum", [] { return 2 + 3; }), std::optional<int>(5));
  EXPECT_FALSE(attempt("failure", []() -> int { throw std::runtime_error("no"); }).has_value());
  QString reportedText;
  reported([] { throw std::runtime_error("sunk"); }, [&](const QString& text) { reportedText = text; });
  EXPECT_EQ(reportedText, QStringLiteral("sunk"));
}

TEST(FishingActions, ReadsEveryKindOfSessionAnswer) {
  using Kind = FishingActions::Catch::Kind;
  struct Case {
    const char* answer;
    Kind kind;
    size_t catches;
  };
  // null is Nothing; an envelope with a nonzero errorId is a Verdict carrying its description; a
  // list holding one unobtainable entry is an Event; other lists, the empty one included, are
  // Catches, even when one of two entries is unobtainable; an envelope with errorId 0, text that
  // is not JSON and a list with a non-text label are Unreadable.
  const Case cases[] = {
      {"null", Kind::Nothing, 0},
      {R"({"errorId": 9, "errorDescription": "Too many sessions", "Content": ""})", Kind::Verdict, 0},
      {R"([{"EventLabel": "Old boot", "isObtainable": false}])", Kind::Event, 1},
      {R"([{"EventLabel": "Trout", "isObtainable": true}])", Kind::Catches, 1},
      {R"([{"EventLabel": "Trout"}])", Kind::Catches, 1},
      {R"([{"EventLabel": "Trout"}, {"EventLabel": "Pike", "isObtainable": false}])", Kind::Catches, 2},
      {"[]", Kind::Catches, 0},
      {R"({"errorId": 0, "errorDescription": "", "Content": ""})", Kind::Unreadable, 0},
      {"not json", Kind::Unreadable, 0},
      {R"([{"EventLabel": 5}])", Kind::Unreadable, 0},
  };
  for (const Case& c : cases) {
    const auto read = FishingActions::readCatch(QString::fromUtf8(c.answer));
    EXPECT_EQ(read.kind, c.kind) << c.answer;
    // A result without a list counts as zero catches.
    EXPECT_EQ(read.catches ? read.catches->size() : 0, c.catches) << c.answer;
  }
  EXPECT_EQ(FishingActions::readCatch(QString::fromUtf8(cases[1].answer)).verdict, QStringLiteral("Too many sessions"));
}

TEST_F(ShellActions, AChatMessageIsSentRefusedOrDroppedByItsAnswer) {
  setAnswer("M19", R"({"errorId": 0, "errorDescription": "", "Content": "hello"})");
  // A zero errorId gives an outgoing message with the envelope's Content as its text.
  const auto sent = ChatActions::sendMessage(QStringLiteral("hello"));
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(sent->content, QStringLiteral("hello"));
  EXPECT_TRUE(sent->outgoing);
  EXPECT_FALSE(lastError().has_value());

  // An unreadable answer drops the message without reporting an error.
  for (const std::string& answer : {std::string("not json"), broken}) {
    setAnswer("M19", answer);
    EXPECT_FALSE(ChatActions::sendMessage(QStringLiteral("hello")).has_value());
    EXPECT_FALSE(lastError().has_value());
  }

  // A nonzero errorId both refuses the send and becomes the reported error text.
  setAnswer("M19", R"({"errorId": 7, "errorDescription": "Message too long", "Content": ""})");
  EXPECT_FALSE(ChatActions::sendMessage(QStringLiteral("hello")).has_value());
  EXPECT_EQ(lastError(), QStringLiteral("Message too long"));
}

TEST_F(ShellActions, TakingAnOrderReadsItsAnswerOnceAndReportsAnyOtherAnswerAsItsText) {
  setAnswer("M52", R"({"errorId": 0, "errorDescription": "", "Content": "{\"assetCode\": \"FISH_T1\"}"})");
  // true sends through M52, false through M53; the order number is passed as a string, so 17 goes
  // out as "17".
  const auto submitted = MarketDetailActions::submitAccept(true, 17);
  EXPECT_EQ(lastCall("M52"), Json{"17"});
  ASSERT_TRUE(submitted.has_value());
  // The envelope's Content is itself JSON, read into the deal's fields.
  EXPECT_EQ(MarketDetailActions::dealOf(*submitted)->assetCode, QStringLiteral("FISH_T1"));
  EXPECT_FALSE(lastError().has_value());

  struct Case {
    std::string answer;
    QString error;
  };
  // Each failed answer yields no result and reports text: a nonzero errorId its description, an
  // empty answer a fixed message, and anything else, even an envelope missing errorDescription,
  // its own raw text.
  const Case cases[] = {
      {R"({"errorId": 5, "errorDescription": "The order is gone.", "Content": ""})",
       QStringLiteral("The order is gone.")},
      {"", QStringLiteral("The game library gave no answer.")},
      {"not json", QStringLiteral("not json")},
      {"null", QStringLiteral("null")},
      {R"({"errorId": 0, "Content": "{}"})", QStringLiteral(R"({"errorId": 0, "Content": "{}"})")},
  };
  for (const Case& c : cases) {
    setAnswer("M53", c.answer);
    EXPECT_FALSE(MarketDetailActions::submitAccept(false, 18).has_value()) << c.answer;
    EXPECT_EQ(lastError(), c.error) << c.answer;
  }
}

TEST_F(ShellActions, SettingsStepsTheLibraryCannotAnswerGiveTheirEmptyResult) {
  // A broken version answer gives an empty string rather than an error.
  setAnswer("M92", broken);
  EXPECT_EQ(SettingsActions::appVersion(), QString());
  setAnswer("M94", broken);
  EXPECT_FALSE(SettingsActions::checkPassphrase(QStringLiteral("sea-secret")));
  // TRUE accepts the passphrase, which is sent as the call's only argument.
  setAnswer("M94", "TRUE");
  EXPECT_TRUE(SettingsActions::checkPassphrase(QStringLiteral("sea-secret")));
  EXPECT_EQ(lastCall("M94"), Json{"sea-secret"});

  // The M36 answer 42 must reach the wallet query: the M17 argument is checked against
  // walletQuery(42) below.
  setAnswer("M36", "42");
  for (const std::string& answer :
       {std::string("not json"), broken, std::string(R"({"errorId": 0, "errorDescription": "", "Content": "{}"})")}) {
    setAnswer("M17", answer);
    EXPECT_TRUE(SettingsActions::walletRows().empty());
  }
  setAnswer("M17", R"({"errorId": 0, "errorDescription": "", "Content": "[{\"BCH_ADDR\": \"a1\"}]"})");
  const auto rows = SettingsActions::walletRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.front().BCH_ADDR, QStringLiteral("a1"));
  EXPECT_EQ(lastCall("M17"), Json{SettingsActions::walletQuery(42).toStdString()});

  setAnswer("M32", "not json");
  // loadAutoReleaseData reports success as a bool: false on unparsable text, true on an empty
  // list, with no error reported either way.
  EXPECT_FALSE(SettingsActions::loadAutoReleaseData());
  setAnswer("M32", "[]");
  EXPECT_TRUE(SettingsActions::loadAutoReleaseData());
  EXPECT_FALSE(lastError().has_value());
}

TEST(AppActions, ALoginAnswerIsReadAsSuccessOrTheTextToShow) {
  struct Case {
    const char* answer;
    std::optional<QString> refusal;
  };
  // A zero errorId is success; a nonzero one refuses with its description; plain text is the
  // refusal itself; blank text gets a fixed message; an envelope lacking errorId is shown raw.
  const Case cases[] = {
      {R"({"errorId": 0, "errorDescription": "", "Content": ""})", std::nullopt},
      {R"({"errorId": 3, "errorDescription": "Wrong passphrase", "Content": ""})", QStringLiteral("Wrong passphrase")},
      {"The store is locked", QStringLiteral("The store is locked")},
      {"  ", QStringLiteral("The game library gave no answer.")},
      {R"({"Content": ""})", QStringLiteral(R"({"Content": ""})")},
  };
  for (const Case& c : cases) EXPECT_EQ(AppActions::loginRefusal(QString::fromUtf8(c.answer)), c.refusal) << c.answer;
}

TEST_F(ShellActions, AFailedLoginCheckIsARefusalAndAFailedFirstRunQuestionIsReportedOnlyWhenAsked) {
  setAnswer("M13", broken);
  // An unreadable login check counts as a refusal with some text to show, not as success.
  const auto refusal = AppActions::connectionRefusal(QStringLiteral("sea-secret"));
  ASSERT_TRUE(refusal.has_value());
  EXPECT_FALSE(refusal->isEmpty());
  setAnswer("M13", R"({"errorId": 0, "errorDescription": "", "Content": ""})");
  EXPECT_FALSE(AppActions::connectionRefusal(QStringLiteral("sea-secret")).has_value());

  setAnswer("M90", broken);
  // Drop and Report both give nothing on failure; only Report writes the error holder.
  EXPECT_FALSE(AppActions::isFirstRun(AppActions::OnFailure::Drop).has_value());
  EXPECT_FALSE(lastError().has_value());
  EXPECT_FALSE(AppActions::isFirstRun(AppActions::OnFailure::Report).has_value());
  EXPECT_TRUE(lastError().has_value());
  setAnswer("M90", "TRUE");
  EXPECT_EQ(AppActions::isFirstRun(AppActions::OnFailure::Drop), std::optional<bool>(true));
}

TEST_F(ShellActions, ClosingABattleReportFinishesTheFightEvenWhenTheLibraryFails) {
  // A one-entry fight log keyed F1, which finishing the battle must empty.
  auto event = std::make_shared<VehicleInBattleEvent>();
  event->fightKey = QStringLiteral("F1");
  auto entry = std::make_shared<FightLogEntry>();
  entry->youAre = QStringLiteral("WINNER");
  entry->winnerVehicleCode = QStringLiteral("B1");
  entry->log.rounds.resize(2);
  cells().read(fightLogDataProvider).addBattle(event, entry);
  ASSERT_EQ(cells().value(fightLogDataProvider).size(), 1);
  setAnswer("M96", broken);
  // The library's answer is broken, yet the entry is removed and nothing is reported.
  BattleAftermathActions::finishBattle(QStringLiteral("F1"));
  EXPECT_EQ(lastCall("M96"), Json{"F1"});
  EXPECT_TRUE(cells().value(fightLogDataProvider).isEmpty());
  EXPECT_FALSE(lastError().has_value());
}

// Chat page fixture with two messages already in the log, used to watch the room filter clear it
// or not.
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
    // The field text and the room cell are both set before changeChatRoom, which sends the room
    // name as the filter.
    cells().write(chatRoomProvider, std::optional<QString>(QString::fromLatin1(room)));
    m_chat->changeChatRoom();
  }
  static qsizetype logSize() { return cells().value(chatMessageProvider).size(); }

  Chat* m_chat = nullptr;
};

TEST_F(ChatFilter, AFilterTheLibraryRefusesLeavesTheLogAndTheRoomAsTheyWere) {
  // A broken answer to the filter keeps both messages and leaves the chat outside the room, but
  // reports an error.
  setAnswer("M20", broken);
  enterRoom("#pirates");
  EXPECT_EQ(lastCall("M20"), Json{"#pirates"});
  EXPECT_EQ(logSize(), 2);
  EXPECT_FALSE(cells().value(isInChatRoomProvider));
  EXPECT_TRUE(lastError().has_value());

  // An empty answer accepts the room: the log is cleared and the chat counts as in the room.
  setAnswer("M20", "");
  enterRoom("#pirates");
  EXPECT_EQ(logSize(), 0);
  EXPECT_TRUE(cells().value(isInChatRoomProvider));
  cells()
      .read(chatMessageProvider)
      .addMessage(Message(QStringLiteral("bob"), QStringLiteral("arr"), false, QDateTime::currentDateTime()));

  // Going back to the main chat sends an empty filter; a broken answer keeps the room, its name
  // and its one message.
  setAnswer("M20", broken);
  m_chat->returnToMainChat();
  EXPECT_EQ(lastCall("M20"), Json{""});
  EXPECT_EQ(logSize(), 1);
  EXPECT_TRUE(cells().value(isInChatRoomProvider));
  EXPECT_EQ(cells().value(chatRoomProvider), QStringLiteral("#pirates"));

  // Accepted, the return clears the log, leaves the room and empties the room name.
  setAnswer("M20", "");
  m_chat->returnToMainChat();
  EXPECT_EQ(logSize(), 0);
  EXPECT_FALSE(cells().value(isInChatRoomProvider));
  EXPECT_FALSE(cells().value(chatRoomProvider).has_value());
}

}  // namespace
