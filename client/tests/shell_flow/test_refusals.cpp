/*
 * Checks how refused library answers show up: each test injects an error answer for a named export
 * and expects its description in the error dialog. A refused chat message stays in the field and
 * in the draft text provider, and no own message is added. A failed initialisation after the
 * first-run dialogs leaves no strip, and after the error closes there is no passphrase dialog.
 */
#include <QLabel>
#include <QPlainTextEdit>

#include "app_fixture.h"
#include "models/providers/chat_message_provider.h"
#include "widgets/moduls/chat/chat_cells.h"

TEST_F(AppTest, ARefusedChatMessageIsReportedAndKeptInTheField) {
  loginFirstRun();
  // The injected answer carries errorId 7 and the description the error dialog must show.
  control({{"cmd", "inject"},
           {"symbol", "M19"},
           {"answer", R"({"errorId": 7, "errorDescription": "Message too long", "Content": ""})"},
           {"times", 1}});
  auto* field = find<QPlainTextEdit>("chatMessageField");
  QTest::keyClicks(field, QStringLiteral("a very long line"));
  QTest::keyClick(field, Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return topIs("errorDialogRoute"); }));
  EXPECT_EQ(inTop<QLabel>("errorDialogMessage")->text(), QStringLiteral("Message too long"));
  EXPECT_EQ(field->toPlainText(), QStringLiteral("a very long line"));
  EXPECT_EQ(globalStateContainer().value(newMsgTextProvider),
            std::optional<QString>(QStringLiteral("a very long line")));
  EXPECT_EQ(find<QWidget>("ownMessage"), nullptr);
}

TEST_F(AppTest, AFailedInitialisationLeavesTheSplashWithTheErrorAndNoStrip) {
  control({{"cmd", "inject"},
           {"symbol", "M14"},
           {"answer", R"({"errorId": 3, "errorDescription": "Database is locked", "Content": ""})"},
           {"times", 1}});
  // The refusal is injected before start, so it is in place when initialisation runs.
  startApp();
  ASSERT_TRUE(waitUntil([&] { return topIs("eulaDialogRoute"); }));
  click(inTop<QWidget>("eulaDialogYes"));
  ASSERT_TRUE(
      waitUntil([&] { return topIs("passphraseDialogRoute") && inTop<QLineEdit>("passphraseDialogUserName"); }));
  type("passphraseDialogUserName", QStringLiteral("captain1"));
  type("passphraseDialogPassphrase", QStringLiteral("sea-secret"));
  type("passphraseDialogRepeat", QStringLiteral("sea-secret"));
  click(inTop<QWidget>("passphraseDialogConfirm"));
  ASSERT_TRUE(waitUntil([&] { return topIs("errorDialogRoute"); }));
  EXPECT_EQ(inTop<QLabel>("errorDialogMessage")->text(), QStringLiteral("Database is locked"));
  ASSERT_TRUE(waitUntil([&] { return navigatorKey().currentNavigator()->routes().size() == 1; }));  // no strip left
  click(inTop<QWidget>("errorDialogClose"));
  // The wait lets the close play out before checking that no route remains and that the
  // data-loaded state never turned true.
  QTest::qWait(300);
  EXPECT_EQ(top(), nullptr);  // the passphrase dialog does not come back
  EXPECT_FALSE(mainShown());
}
