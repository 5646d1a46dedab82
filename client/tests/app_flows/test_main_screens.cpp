/*
 * These tests walk through the main screens of a logged-in app: chat, the page buttons with
 * settings, the wallet data dialog, and fishing. They type and click through the widgets and check
 * three things: the recorded library calls via `callsOf`, the global state cells, and the dialog
 * route on top. The fixture's `control` channel sets the conditions first: the chatter and clock
 * for messages from others, the catch answer for fishing, and the clearing of logs. Screenshots
 * are taken only after `drainCellReactions` has settled the cells.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>

#include "app_fixture.h"
#include "helper/worker_threads.h"
#include "models/providers/chat_cells.h"
#include "models/providers/chat_provider.h"
#include "models/providers/page_location_cells.h"
#include "widgets/navigation/fish_button.h"
#include "widgets/pages/settings.h"

TEST_F(AppTest, ChatSendsJoinsARoomLeavesItAndHides) {
  loginFirstRun();
  auto* field = find<QPlainTextEdit>("chatMessageField");
  ASSERT_NE(field, nullptr);
  // The text has markup in it so the test can check that it is sent and shown unchanged.
  QTest::keyClicks(field, QStringLiteral("hello <b>all</b>"));
  QTest::keyClick(field, Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return find<QWidget>("ownMessage") != nullptr; }));
  // The first recorded M19 call holds the raw text, tags included, followed by "captain1".
  EXPECT_EQ(callsOf("M19").value(0), (QStringList{QStringLiteral("hello <b>all</b>"), QStringLiteral("captain1")}));
  auto* text = find<QWidget>("ownMessage")->findChild<QTextEdit*>(QStringLiteral("messageText"));
  ASSERT_NE(text, nullptr);
  // The message view refuses rich text, so "<b>" shows as literal characters rather than bold.
  EXPECT_FALSE(text->acceptRichText());
  EXPECT_EQ(text->toPlainText(), QStringLiteral("hello <b>all</b>"));
  // A send that succeeds empties the field; a refused one keeps the text, as the refusal test
  // checks.
  EXPECT_TRUE(field->toPlainText().isEmpty());
  ASSERT_TRUE(waitUntil([&] { return !find<QWidget>("chatInformation")->isVisible(); }));
  shot(QStringLiteral("chat-own"));

  auto* room = find<QLineEdit>("chatRoomField");
  QTest::keyClicks(room, QStringLiteral("pirates"));
  QTest::keyClick(room, Qt::Key_Return);
  EXPECT_TRUE(callsOf("M20").isEmpty());  // no leading "#": ignored
  // The field is cleared first so the next text is not appended to "pirates".
  room->clear();
  QTest::keyClicks(room, QStringLiteral("#pirates"));
  QTest::keyClick(room, Qt::Key_Return);
  EXPECT_EQ(callsOf("M20").value(0), QStringList{QStringLiteral("#pirates")});
  ASSERT_TRUE(waitUntil([&] { return find<QWidget>("chatRoomClose")->isVisible(); }));
  click(find<QWidget>("chatRoomClose"));
  // Leaving the room is a second M20 call with `QString()` as its argument. It also empties the
  // room field and resets the in-room cell.
  EXPECT_EQ(callsOf("M20").value(1), QStringList{QString()});
  EXPECT_TRUE(room->text().isEmpty());
  EXPECT_FALSE(globalStateContainer().value(isInChatRoomProvider));

  // Chatter plus a 600-unit clock advance brings in messages from others; the wait is widened to
  // 10 s for them.
  control({{"cmd", "chatter"}, {"enabled", true}});
  control({{"cmd", "clock"}, {"advance", 600}});
  ASSERT_TRUE(waitUntil([&] { return find<QWidget>("otherMessage") != nullptr; }, std::chrono::seconds(10)));
  drainCellReactions();
  shot(QStringLiteral("chat-others"));

  click(find<QWidget>("chatHideButton"));
  // Hiding removes the chat panel outright (find returns null) rather than hiding it, and the open
  // button builds it again.
  ASSERT_TRUE(waitUntil([&] { return find<QWidget>("chatPanel") == nullptr; }));
  auto* open = find<QWidget>("openChatButton");
  ASSERT_TRUE(waitUntil([&] { return open->isVisible(); }));
  click(open);
  ASSERT_TRUE(waitUntil([&] { return find<QWidget>("chatPanel") != nullptr; }));
}

TEST_F(AppTest, PageButtonsSettingsMuteAndTheWalletData) {
  loginFirstRun();
  click(find<QWidget>("settingsButton"));
  ASSERT_TRUE(waitUntil([&] { return find<QWidget>("settingsPage") != nullptr; }));
  EXPECT_EQ(globalStateContainer().value(activeMenuProvider), ActiveMenu::settings);
  EXPECT_EQ(find<QWidget>("chatPanel"), nullptr);
  ASSERT_TRUE(
      waitUntil([&] { return find<QLabel>("settingsVersion")->text().startsWith(QStringLiteral("BrineCrest")); }));
  drainCellReactions();
  shot(QStringLiteral("settings"));

  auto& prefs = globalStateContainer().read(sharedPrefsProvider);
  // The volume is set to 0.6 so that muting stores it in lastVolume and unmuting restores it.
  prefs.setVolume(0.6);
  control({{"cmd", "soundlog"}, {"clear", true}});
  find<QCheckBox>("muteSwitch")->click();
  EXPECT_DOUBLE_EQ(prefs.volume(), 0.0);
  EXPECT_DOUBLE_EQ(prefs.lastVolume(), 0.6);
  find<QCheckBox>("muteSwitch")->click();
  EXPECT_DOUBLE_EQ(prefs.volume(), 0.6);
  // Only the last two M101 calls are compared: mute sends "0", and unmuting 0.6 sends "60", the
  // volume as a percentage.
  EXPECT_EQ(callsOf("M101").mid(callsOf("M101").size() - 2),
            (QList<QStringList>{{QStringLiteral("0")}, {QStringLiteral("60")}}));

  find<QCheckBox>("quickBattleSwitch")->click();
  EXPECT_TRUE(prefs.quickBattle());
  click(find<QWidget>("aboutTile"));
  ASSERT_TRUE(waitUntil([&] { return topIs("aboutDialogRoute"); }));
  click(inTop<QWidget>("aboutDialogClose"));
  ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }));

  click(find<QWidget>("walletDataTile"));
  ASSERT_TRUE(waitUntil([&] { return topIs("passDialogRoute"); }));
  // Pressing Return in the pass field submits it; the wallet info dialog then replaces the pass
  // dialog on top.
  QTest::keyClicks(inTop<QLineEdit>("passDialogField"), QStringLiteral("sea-secret"));
  QTest::keyClick(inTop<QLineEdit>("passDialogField"), Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return topIs("walletInfoDialogRoute"); }));
  const QString info = inTop<QPlainTextEdit>("walletInfoText")->toPlainText();
  // The wallet text begins with the seed section, and an "Addresses:" section follows after blank
  // lines.
  EXPECT_TRUE(info.startsWith(QStringLiteral("Seed:\n\n")));
  EXPECT_TRUE(info.contains(QStringLiteral("\n\nAddresses:\n\n")));
  shot(QStringLiteral("settings-wallet"));
  click(inTop<QWidget>("walletInfoClose"));

  click(find<QWidget>("marketButton"));
  ASSERT_TRUE(waitUntil([&] { return find<QWidget>("marketFrame") != nullptr; }));
  EXPECT_EQ(globalStateContainer().value(activeMenuProvider), ActiveMenu::market);
  click(find<QWidget>("homeButton"));
  ASSERT_TRUE(waitUntil([&] { return find<QWidget>("homePage") != nullptr; }));
}

TEST_F(AppTest, FishingStartsOnceAMinute) {
  loginFirstRun();
  control({{"cmd", "catch"}, {"answer", nullptr}});  // nothing bites: the notice shows
  // Cleared after the catch is set, so the M27 count below starts from zero.
  control({{"cmd", "calls"}, {"clear", true}});
  click(find<QWidget>("fishButton"));
  // Checked synchronously right after the click: the cool-down cell has not turned true at this
  // point.
  EXPECT_FALSE(globalStateContainer().value(fishCoolDownProvider));
  ASSERT_TRUE(waitUntil([&] { return !callsOf("M27").isEmpty(); }));
  click(find<QWidget>("fishButton"));  // again within the minute
  // The first session ends with its notice; a second one would have started
  // its worker by the time that worker's start delay has passed.
  ASSERT_TRUE(waitUntil([&] { return top() != nullptr && !topIs("waitDialogRoute"); }));
  waitPast(std::chrono::seconds(1));
  ASSERT_TRUE(waitUntil([] { return WorkerThreads::liveCount() <= 1; })) << "only the poll is left";
  // Exactly one M27 call shows that the second click within the minute started no session.
  EXPECT_EQ(callsOf("M27").size(), 1);
  shot(QStringLiteral("fishing"));
  EXPECT_TRUE(playedSounds().join(QLatin1Char(' ')).contains(QStringLiteral("audio/fish_it.mp3")))
      << playedSounds().join(QLatin1Char(' ')).toStdString();
}

TEST_F(AppTest, AFindAloneShowsItsEventWithTheExperienceTheLibraryGives) {
  loginFirstRun();
  // The catch answer is a single find, "bottle", with isObtainable false.
  control({{"cmd", "catch"}, {"answer", nlohmann::json::array({{{"code", "bottle"}, {"isObtainable", false}}})}});
  click(find<QWidget>("fishButton"));
  ASSERT_TRUE(waitUntil([&] { return topIs("eventDialogRoute"); }));
  EXPECT_EQ(top()->findChild<QLabel*>(QStringLiteral("eventDialogHeader"))->text(),
            QStringLiteral("Message in a bottle"));
  // The message ends with the experience value the library gives for this find.
  EXPECT_EQ(top()->findChild<QLabel*>(QStringLiteral("eventDialogMessage"))->text(),
            QStringLiteral("A message in a bottle! XP: 50"));
}
