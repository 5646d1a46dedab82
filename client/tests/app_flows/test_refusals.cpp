/*
 * Checks that when the M19 answer carries an error, the chat shows that error's description in a
 * dialog. It also keeps the typed text in both the field and the new-message cell, and adds no own
 * message.
 */
#include <QLabel>
#include <QPlainTextEdit>

#include "app_fixture.h"
#include "models/providers/chat_cells.h"
#include "models/providers/chat_message_provider.h"

TEST_F(AppTest, ARefusedChatMessageIsReportedAndKeptInTheField) {
  loginFirstRun();
  // Injected before typing, so the send triggered by Return gets this error answer.
  inject("M19", R"({"errorId": 7, "errorDescription": "Message too long", "Content": ""})");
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
