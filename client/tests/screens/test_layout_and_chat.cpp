/*
 * Tests how AppLayout swaps pages and side areas as navigationProvider, ecoSystemProvider and
 * chatHiddenProvider change. It also tests the chat panel's following of new lines, its unread
 * badge, card sizes and the trimming of a full log, along with the pure helpers behind chat cards
 * and the wallet settings. Every fixture clears the global state container in SetUp. Widgets react
 * to provider writes only after drainCellReactions or inside waitUntil, so each check comes after
 * one of these. The unread count newMsgCount is shared by all chat panels, which is why a fresh
 * panel can clear or keep a count built up while the chat was hidden.
 */
#include <QAbstractAnimation>
#include <QPointer>
#include <QTextEdit>
#include <QtMath>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

#include "app_layout.h"
#include "models/chat/message.h"
#include "models/providers/chat_message_provider.h"
#include "models/providers/chat_provider.h"
#include "models/providers/game_data_provider.h"
#include "support/shell_window.h"
#include "widgets/common_widgets/chat_button.h"
#include "widgets/game/lake_map/lake_map.h"
#include "widgets/game/sea_map/sea_map.h"
#include "widgets/moduls/chat/message_list_item.h"
#include "widgets/pages/chat.h"
#include "widgets/pages/market.h"
#include "widgets/pages/settings_actions.h"
#include "widgets/pages/settings_dialogs.h"

class LayoutTest : public ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    globalStateContainer().clear();
    m_layout = new AppLayout(window());
    m_layout->setGeometry(window()->rect());
    m_layout->show();
  }
  // Writes the navigation event and drains the reactions, so the new page is built before the
  // caller inspects it.
  static void go(NavigationEvents page) {
    globalStateContainer().read(navigationProvider).setState(page);
    drainCellReactions();
  }
  template <typename T>
  T* inPage() const {
    return m_layout->page()->findChild<T*>();
  }
  AppLayout* m_layout = nullptr;
};

// The home page starts with the lake map. Ecosystem 2 swaps it for the sea map, and hiding the
// chat leaves the side area empty.
TEST_F(LayoutTest, HomeFirstThenTheMapOfTheEcosystem) {
  EXPECT_EQ(m_layout->page()->objectName(), QStringLiteral("homePage"));
  EXPECT_NE(inPage<LakeMap>(), nullptr);
  globalStateContainer().write(ecoSystemProvider, 2);
  drainCellReactions();
  EXPECT_EQ(inPage<LakeMap>(), nullptr);
  EXPECT_NE(inPage<SeaMap>(), nullptr);
  EXPECT_NE(inPage<Chat>(), nullptr);
  globalStateContainer().write(chatHiddenProvider, true);
  drainCellReactions();
  EXPECT_EQ(inPage<Chat>(), nullptr);  // an empty side area on the home page
}

// On the inventory page, hiding the chat puts inventoryInfoBar in its place. The settings page has
// no chat even while the chat is shown.
TEST_F(LayoutTest, HiddenChatGivesTheInfoBarAndSettingsNeverShowsTheChat) {
  go(NavigationEvents::InventoryPageClickEvent);
  EXPECT_NE(inPage<Chat>(), nullptr);
  globalStateContainer().write(chatHiddenProvider, true);
  drainCellReactions();
  EXPECT_EQ(inPage<Chat>(), nullptr);
  EXPECT_NE(m_layout->page()->findChild<QWidget*>(QStringLiteral("inventoryInfoBar")), nullptr);
  globalStateContainer().write(chatHiddenProvider, false);
  go(NavigationEvents::SettingsPageClickedEvent);
  EXPECT_EQ(inPage<Chat>(), nullptr);
  EXPECT_NE(m_layout->page()->findChild<QWidget*>(QStringLiteral("settingsPage")), nullptr);
}

// Choosing the market while already on it destroys the old Market, as the QPointer going null
// shows, and builds a new one.
TEST_F(LayoutTest, TheMarketStartsAFreshStackEachTimeItIsChosen) {
  go(NavigationEvents::MarketPageClickEvent);
  QPointer<Market> first = inPage<Market>();
  ASSERT_FALSE(first.isNull());
  go(NavigationEvents::MarketPageClickEvent);
  EXPECT_TRUE(first.isNull());
  EXPECT_NE(inPage<Market>(), nullptr);
}

// A one-letter name gives that letter in upper case, and a longer name its first two letters. A
// leading four-byte UTF-8 character, a surrogate pair in QString, is kept whole as the first
// initial, followed by the next letter in upper case.
TEST(ChatItem, AvatarLettersAndSubtitle) {
  EXPECT_EQ(MessageListItem::initials(QStringLiteral("x")), QStringLiteral("X"));
  EXPECT_EQ(MessageListItem::initials(QStringLiteral("Anna")), QStringLiteral("AN"));
  EXPECT_EQ(MessageListItem::initials(QString::fromUtf8("\xF0\x9F\x90\x9F"
                                                        "fish")),
            QString::fromUtf8("\xF0\x9F\x90\x9F"
                              "F"));
  const QDateTime time(QDate(2026, 5, 1), QTime(14, 3, 9));
  // The name is lower-cased and followed by two spaces and the time as hh:mm:ss.
  EXPECT_EQ(MessageListItem::subtitle(QStringLiteral("Anna"), time), QStringLiteral("anna  14:03:09"));
}

// The seed is printed once although two rows carry it, a row without a seed still adds its
// address, and every item is followed by a blank line. A JSON object instead of an array throws,
// and the query puts the player id straight into the WHERE clause.
TEST(SettingsWallet, TextShowsTheSeedOnceAndEveryAddress) {
  const auto rows = settingsWalletDataFromJson(QStringLiteral(
      R"([{"BCH_ADDR": "a1", "BIP_39_SEED": "w o r d s"}, {"BCH_ADDR": "a2", "BIP_39_SEED": "w o r d s"}, {"BCH_ADDR": "a3"}])"));
  EXPECT_EQ(walletInfoText(rows), QStringLiteral("Seed:\n\nw o r d s\n\nAddresses:\n\na1\n\na2\n\na3\n\n"));
  EXPECT_THROW(settingsWalletDataFromJson(QStringLiteral(R"({"BCH_ADDR": "a1"})")), std::exception);
  EXPECT_EQ(SettingsActions::walletQuery(42),
            QStringLiteral("SELECT PUBLIC_ADDR.BCH_ADDR, WALLET.BIP_39_SEED FROM PUBLIC_ADDR JOIN WALLET "
                           "ON WALLET.ID = PUBLIC_ADDR.WALLET_ID WHERE WALLET.PLAYER_ID = 42"));
}

class ChatPanelTest : public ShellWindowTest {
 protected:
  // Whether the panel is still animating its way to the newest line.
  static bool scrolling(const QWidget* chat) {
    // Any running animation under the panel counts, not only the one that scrolls.
    const auto animations = chat->findChildren<QAbstractAnimation*>();
    return std::any_of(animations.begin(), animations.end(),
                       [](const QAbstractAnimation* a) { return a->state() == QAbstractAnimation::Running; });
  }
  void SetUp() override {
    ShellWindowTest::SetUp();
    globalStateContainer().clear();
  }
  static void receive(int count) {
    auto& log = globalStateContainer().read(chatMessageProvider);
    for (int i = 0; i < count; ++i) {
      log.addMessage(
          Message(QStringLiteral("anna"), QStringLiteral("line %1").arg(i), false, QDateTime::currentDateTime()));
    }
  }
};

// After 60 lines the panel sits at the end and the unread count is 0. Once the reader scrolls up
// 300 px, a new line neither moves the bar nor clears the count, and clicking the badge clears it.
TEST_F(ChatPanelTest, FollowsNewLinesAtTheEndButNotWhenScrolledUp) {
  auto* chat = new Chat(window());
  chat->setGeometry(700, 0, 400, 650);
  chat->show();
  receive(60);
  auto* bar = chat->findChild<QScrollArea*>(QStringLiteral("chatMessageList"))->verticalScrollBar();
  ASSERT_TRUE(waitUntil([&] { return globalStateContainer().value(newMsgCount) == 0; }));  // was at the end
  // A maximum above 400 makes sure the list really overflows, so "at the end" is not met just
  // because there is nothing to scroll.
  ASSERT_TRUE(waitUntil([&] { return bar->value() == bar->maximum() && bar->maximum() > 400; }));
  ASSERT_TRUE(waitUntil([&] { return !scrolling(chat); }));
  // For example, a maximum of 2000 leaves the bar at 1700, well away from the end.
  const int kept = bar->maximum() - 300;
  bar->setValue(kept);
  receive(1);
  // Past the moment the badge's reset (100 ms after a line that is followed) would come.
  waitPast(std::chrono::milliseconds(250));
  EXPECT_FALSE(scrolling(chat));
  EXPECT_EQ(globalStateContainer().value(newMsgCount), 1);
  EXPECT_EQ(bar->value(), kept);
  auto* badge = chat->findChild<QWidget*>(QStringLiteral("chatUnreadBadge"));
  ASSERT_TRUE(badge->isVisible());
  QTest::mouseClick(badge, Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return globalStateContainer().value(newMsgCount) == 0; }));
}

// Outside a chat room the flag stays set and no turn starts. Inside one, a set flag starts exactly
// one turn and is cleared.
TEST_F(ChatPanelTest, ChatIconTurnsOnlyInARoom) {
  auto* icon = new ChatButton(window());
  globalStateContainer().write(newMsgFlagProvider, true);
  drainCellReactions();
  EXPECT_EQ(icon->turnsStarted(), 0);
  EXPECT_TRUE(globalStateContainer().value(newMsgFlagProvider));
  // The room is entered before the flag is written, so the write is seen while in the room.
  globalStateContainer().write(isInChatRoomProvider, true);
  globalStateContainer().write(newMsgFlagProvider, true);
  ASSERT_TRUE(waitUntil([&] { return icon->turnsStarted() == 1; }));
  EXPECT_FALSE(globalStateContainer().value(newMsgFlagProvider));
}

// Covers normal wrapped text and one address with no spaces that is wider than the card. Both must
// stay inside the card's width, and the text box, the card with 12 px to spare, and the item's
// size hint must all be tall enough.
TEST(ChatItem, CardIsTallEnoughForItsWrappedTextAndAWordWiderThanTheCardWraps) {
  const QString address = QStringLiteral("bitcoincash:qpm2qsznhks23z7629mms6s4cwef74vcwvy22gdx6a");
  for (const QString& message : {QStringLiteral("Anyone selling rope in Alderon? I pay well for good rope"),
                                 QStringLiteral("Pay to ") + address + QStringLiteral(" please")}) {
    MessageListItem item(QStringLiteral("anna"), message, QDateTime::currentDateTime(), Qt::red, false, 220);
    auto* card = item.findChild<QWidget*>(QStringLiteral("messageCard"));
    auto* text = item.findChild<QTextEdit*>(QStringLiteral("messageText"));
    ASSERT_NE(text, nullptr);
    item.show();
    drainCellReactions();
    EXPECT_EQ(text->toPlainText(), message);
    // Rich text is refused, so a message is always shown exactly as typed.
    EXPECT_FALSE(text->acceptRichText());
    const QSizeF used = text->document()->size();
    EXPECT_LE(used.width(), text->width()) << "a line runs past the card's edge";
    EXPECT_LE(text->geometry().right(), card->width());
    EXPECT_GE(text->height(), qCeil(used.height()));
    EXPECT_GE(card->height(), text->height() + 12);
    EXPECT_GE(item.minimumSizeHint().height(), card->height());
  }
}

TEST_F(ChatPanelTest, EveryCardFollowsAFifthOfTheWindowWidth) {
  auto* chat = new Chat(window());
  chat->setGeometry(700, 0, 400, 650);
  chat->show();
  receive(3);
  ASSERT_TRUE(waitUntil([&] { return chat->findChildren<MessageListItem*>().size() == 3; }));
  // Card width is the window width divided by five in whole pixels: 1500 gives 300, 1100 gives 220
  // and 1920 gives 384. A new line after each resize is part of the test's sequence, and the
  // window is set back to 1100 afterwards.
  for (const int width : {1500, 1100, 1920}) {
    window()->resize(width, 650);
    receive(1);
    ASSERT_TRUE(waitUntil([&] {
      const auto cards = chat->findChildren<MessageListItem*>();
      return std::all_of(cards.begin(), cards.end(),
                         [&](MessageListItem* card) { return card->cardWidth() == width / 5; });
    })) << width;
  }
  window()->resize(1100, 650);
}

// Three lines arriving while the chat is hidden count as unread. A new panel that shows every
// message clears the count.
TEST_F(ChatPanelTest, TheUnreadBadgeClearsWhenThePanelReopensWithEveryMessageInView) {
  globalStateContainer().write(chatHiddenProvider, true);
  receive(3);
  ASSERT_EQ(globalStateContainer().value(newMsgCount), 3);
  // The page frame makes a new panel when the chat is shown again.
  globalStateContainer().write(chatHiddenProvider, false);
  auto* chat = new Chat(window());
  chat->setGeometry(700, 0, 400, 650);
  chat->show();
  ASSERT_TRUE(waitUntil([&] { return globalStateContainer().value(newMsgCount) == 0; }));
}

TEST_F(ChatPanelTest, TheUnreadBadgeStaysWhenThePanelReopensScrolledUp) {
  auto* chat = new Chat(window());
  chat->setGeometry(700, 0, 400, 650);
  chat->show();
  receive(60);
  auto* bar = chat->findChild<QScrollArea*>(QStringLiteral("chatMessageList"))->verticalScrollBar();
  ASSERT_TRUE(waitUntil([&] { return globalStateContainer().value(newMsgCount) == 0; }));
  ASSERT_TRUE(waitUntil([&] { return bar->value() == bar->maximum() && bar->maximum() > 400; }));
  // Scrolled 600 px up from the end, so the two lines received later stay out of view.
  const int kept = bar->maximum() - 600;
  bar->setValue(kept);
  // The panel is deleted while scrolled up, and the new panel must come back to that same
  // position.
  delete chat;
  globalStateContainer().write(chatHiddenProvider, true);
  receive(2);
  globalStateContainer().write(chatHiddenProvider, false);
  chat = new Chat(window());
  chat->setGeometry(700, 0, 400, 650);
  chat->show();
  bar = chat->findChild<QScrollArea*>(QStringLiteral("chatMessageList"))->verticalScrollBar();
  ASSERT_TRUE(waitUntil([&] { return bar->value() == kept; })) << "the panel comes back where it was";
  // Past the moment the badge's reset (100 ms after a line that is followed) would come.
  waitPast(std::chrono::milliseconds(250));
  EXPECT_EQ(bar->value(), kept);
  EXPECT_EQ(globalStateContainer().value(newMsgCount), 2);
}

// The user's own line comes first, then twelve others with reactions drained in between, so the
// layout is updated once per line rather than all at once.
TEST_F(ChatPanelTest, CardsNeverOverlapAsLinesArriveOneByOne) {
  auto* chat = new Chat(window());
  chat->setGeometry(700, 0, 320, 650);
  chat->show();
  auto& log = globalStateContainer().read(chatMessageProvider);
  log.addMessage(Message(QStringLiteral("me"), QStringLiteral("Ahoy!"), true, QDateTime::currentDateTime()));
  for (int i = 0; i < 12; ++i) {
    drainCellReactions();
    log.addMessage(Message(QStringLiteral("anna"), QStringLiteral("The trout are biting on the lake today %1").arg(i),
                           false, QDateTime::currentDateTime()));
  }
  auto sortedCards = [&] {
    auto cards = chat->findChildren<MessageListItem*>();
    std::sort(cards.begin(), cards.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    return cards;
  };
  auto overlapFree = [&] {
    const auto cards = sortedCards();
    for (int i = 1; i < cards.size(); ++i) {
      if (cards[i]->y() < cards[i - 1]->geometry().bottom()) return false;
    }
    // The thirteen cards are the user's own line plus the twelve others.
    return cards.size() == 13;
  };
  // The layout settles a few events after the last line; once it has, no card may overlap another.
  waitUntil(overlapFree);
  const auto cards = sortedCards();
  ASSERT_EQ(cards.size(), 13);
  for (int i = 1; i < cards.size(); ++i) EXPECT_GE(cards[i]->y(), cards[i - 1]->geometry().bottom()) << i;
}

TEST_F(ChatPanelTest, AFullLogTrimsTheOldestCardsInsteadOfDrawingAllAnew) {
  auto* chat = new Chat(window());
  chat->setGeometry(700, 0, 400, 650);
  chat->show();
  // Five lines beyond the limit must leave exactly chatLogLimit cards.
  receive(static_cast<int>(chatLogLimit) + 5);
  ASSERT_TRUE(waitUntil([&] { return chat->findChildren<MessageListItem*>().size() == chatLogLimit; }));
  auto newest = [&] {
    auto* list = chat->findChild<QScrollArea*>(QStringLiteral("chatMessageList"))->widget();
    // The newest card is the last item in the list widget's layout.
    return qobject_cast<MessageListItem*>(list->layout()->itemAt(list->layout()->count() - 1)->widget());
  };
  QPointer<MessageListItem> kept = newest();
  ASSERT_NE(kept, nullptr);
  receive(3);
  ASSERT_TRUE(waitUntil([&] { return newest() != kept.data(); }));
  // The card that was newest is still alive after three more lines, so the oldest cards are
  // removed while the rest stay as they were.
  EXPECT_FALSE(kept.isNull()) << "a card still in the log was drawn anew";
  EXPECT_EQ(chat->findChildren<MessageListItem*>().size(), chatLogLimit);
}
