/*
 * Drives FishButton::handleCatch with raw server answers and checks which dialog route ends up on
 * top. "null" gives a two-line info notice, and a single unobtainable item gives an event dialog.
 * Other lists, the empty one included, open the fishing dialog, while an errorId of 0 or text that
 * is not JSON shows nothing. A nonzero errorId shows its description and exits the game when that
 * box closes. SetUp installs the shell hooks so the real dialogs open, and TearDown resets the
 * dialog hooks that a test may replace.
 */
#include <QDialog>
#include <QLabel>

#include "helper/dialog_hooks.h"
#include "native_sound.h"
#include "shell_hooks.h"
#include "support/shell_window.h"
#include "widgets/navigation/fish_button.h"

class FishButtonTest : public ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    globalStateContainer().clear();
    installShellHooks();  // the fish button opens the real fishing dialog
    m_fish = new FishButton(window());
    m_fish->show();
  }
  void TearDown() override {
    resetDialogHooks();
    ShellWindowTest::TearDown();
  }
  QString topText(const char* label) const {
    auto* found = top() ? top()->findChild<QLabel*>(QString::fromLatin1(label)) : nullptr;
    return found ? found->text() : QStringLiteral("<none>");
  }
  FishButton* m_fish = nullptr;
};

TEST_F(FishButtonTest, NoFishShowsTheTwoLineNotice) {
  m_fish->handleCatch(QStringLiteral("null"));
  ASSERT_NE(top(), nullptr);
  EXPECT_EQ(top()->objectName(), QStringLiteral("infoDialogRoute"));
  EXPECT_TRUE(topText("infoDialogMessage").contains(QLatin1Char('\n')));
}

// Each "#XP#" in the description becomes "XP: " followed by xpValue, so with 50 the text "#XP# and
// again #XP#" reads "XP: 50 and again XP: 50".
TEST_F(FishButtonTest, ASingleUnobtainableCatchIsAnEventWithItsXp) {
  m_fish->handleCatch(QStringLiteral(
      R"([{"EventLabel": "Old boot", "EventDescription": "#XP# and again #XP#", "xpValue": 50, "isObtainable": false}])"));
  ASSERT_NE(top(), nullptr);
  EXPECT_EQ(top()->objectName(), QStringLiteral("eventDialogRoute"));
  EXPECT_EQ(topText("eventDialogHeader"), QStringLiteral("Old boot"));
  EXPECT_EQ(topText("eventDialogMessage"), QStringLiteral("XP: 50 and again XP: 50"));
}

TEST_F(FishButtonTest, OtherListsOpenTheFishingDialogAndBadAnswersNothing) {
  // An obtainable single item, a list of two and an empty list all open the fishing dialog.
  // Release-all is clicked each time so the next answer starts with nothing on top.
  for (const char* answer : {R"([{"EventLabel": "Trout", "isObtainable": true}])",
                             R"([{"EventLabel": "Trout"}, {"EventLabel": "Pike", "isObtainable": false}])", "[]"}) {
    m_fish->handleCatch(QString::fromUtf8(answer));
    drainCellReactions();
    ASSERT_NE(top(), nullptr) << answer;
    ASSERT_EQ(top()->objectName(), QStringLiteral("fishingDialogRoute")) << answer;
    QTest::mouseClick(top()->findChild<QWidget*>(QStringLiteral("fishingReleaseAll")), Qt::LeftButton);
    drainCellReactions();
  }
  // An errorId of 0 with an empty description, and text that is not JSON at all, must both leave
  // nothing on top.
  m_fish->handleCatch(QStringLiteral(R"({"errorId": 0, "errorDescription": "", "Content": ""})"));
  m_fish->handleCatch(QStringLiteral("not json"));
  drainCellReactions();
  EXPECT_EQ(top(), nullptr);
}

TEST_F(FishButtonTest, TheVerdictIsShownAndEndsTheGameWhenClosed) {
  int exitCode = -1;
  // Captures the exit code instead of quitting the test process. The default -1 shows whether any
  // exit happened.
  dialogHooks().exitApplication = [&](int code) { exitCode = code; };
  m_fish->handleCatch(QStringLiteral(R"({"errorId": 9, "errorDescription": "Too many sessions", "Content": ""})"));
  ASSERT_NE(top(), nullptr);
  EXPECT_EQ(topText("infoDialogMessage"), QStringLiteral("Too many sessions"));
  // The game is not ended while the verdict is still on screen, only once it is closed.
  EXPECT_EQ(exitCode, -1);
  clickInTop(QStringLiteral("infoDialogClose"));
  ASSERT_TRUE(waitUntil([&] { return exitCode == 0; }));
  resetDialogHooks();
}

// The fixture does not replace the sound hooks, so this test sets them itself and restores them at
// the end.
TEST_F(FishButtonTest, ATapDuringTheCooldownDoesNothingAndPlaysNothing) {
  QStringList played;
  nativeSound().play = [&](const QString& path) { played << path; };
  nativeSound().setVolume = [](int) {};
  // Writing false here marks the cooldown as running, so the click is expected to be ignored.
  globalStateContainer().write(fishCoolDownProvider, false);
  QTest::mouseClick(m_fish, Qt::LeftButton);
  drainCellReactions();
  EXPECT_TRUE(played.isEmpty());
  EXPECT_EQ(top(), nullptr);
  resetNativeSound();
}
