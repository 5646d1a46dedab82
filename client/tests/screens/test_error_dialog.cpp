/*
 * Checks that an ErrorDialog attached to the test window turns errors raised on the global
 * ErrorNotifier into modal error boxes. SetUp clears the global state before creating the dialog,
 * so no error or flag from an earlier test reaches it. Raises in separate turns stack one box over
 * another, and raises within a single turn collapse into one box showing the later error.
 */
#include <QLabel>

#include "models/providers/global_state.h"
#include "support/shell_window.h"
#include "widgets/common_widgets/error_dialog.h"

class ErrorDialogTest : public ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    globalStateContainer().clear();
    // Created after the clear so it starts listening from an empty state.
    new ErrorDialog(window());
  }
  static ErrorNotifier& errors() { return globalStateContainer().read(errorProvider); }
  QString shownText() const {
    auto* label = top() ? top()->findChild<QLabel*>(QStringLiteral("errorDialogMessage")) : nullptr;
    return label ? label->text() : QStringLiteral("<none>");
  }
};

TEST_F(ErrorDialogTest, EveryRaiseOpensABoxAboveTheLastAndResetsTheFlag) {
  errors().raiseErrorWithParams(QStringLiteral("Wrong passphrase <b>x</b>"));
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 1; }));
  EXPECT_EQ(shownText(), QStringLiteral("Wrong passphrase <b>x</b>"));
  EXPECT_EQ(top()->findChild<QLabel*>(QStringLiteral("errorDialogMessage"))->textFormat(), Qt::PlainText);
  // Once the box is open, the error flag reads false again.
  EXPECT_FALSE(globalStateContainer().value(errorFlagProvider));
  errors().raiseErrorWithParams(QStringLiteral("second"));
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 2; }));
  EXPECT_EQ(shownText(), QStringLiteral("second"));
  // Closing the top box must reveal the earlier one still open beneath it.
  clickInTop(QStringLiteral("errorDialogClose"));
  drainCellReactions();
  EXPECT_EQ(shownText(), QStringLiteral("Wrong passphrase <b>x</b>"));
}

// Both raises happen before the event loop runs, so only one box opens and it shows the second
// error.
TEST_F(ErrorDialogTest, TwoRaisesInOneTurnShowOneBoxWithTheLaterError) {
  errors().raiseErrorWithParams(QStringLiteral("first"));
  errors().raiseErrorWithParams(QStringLiteral("later"));
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 1; }));
  drainCellReactions();
  EXPECT_EQ(routeCount(), 1);
  EXPECT_EQ(shownText(), QStringLiteral("later"));
}

TEST_F(ErrorDialogTest, AnEmptyDescriptionShowsTheHeaderOnly) {
  errors().raiseError(Error{});
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 1; }));
  // A default Error gives an empty message while the header still has text.
  EXPECT_EQ(shownText(), QString());
  EXPECT_FALSE(top()->findChild<QLabel*>(QStringLiteral("errorDialogHeader"))->text().isEmpty());
}
