/*
 * These tests drive the logged-in app through the fixture's `control` channel and check what each
 * loop event or top-bar action leaves on screen. Snack, listing and stock events show up as
 * snackbar text, a market badge count and a single achievement dialog. The news feed and
 * profession actions each open an info dialog, and the ecosystem switch changes the world. The
 * last test restarts the app on the lake after an at-sea scenario and checks that the profession
 * button still follows the world.
 */
#include <QLabel>

#include "api/backend.h"
#include "app_fixture.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/page_location_cells.h"
#include "support/qt_print.h"
#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/common_widgets/custom_snackbar.h"
#include "widgets/kit/image_button.h"
#include "widgets/navigation/app_bar_item.h"
#include "widgets/navigation/top_bar_actions.h"

TEST_F(AppTest, LoopEventsReachTheSnackbarTheBadgesAndTheDialogs) {
  loginFirstRun();
  control({{"cmd", "event"}, {"kind", "snack"}, {"message", "A merchant ship docked at BeachBar"}, {"soundFile", ""}});
  control({{"cmd", "event"}, {"kind", "listing"}, {"n", 3}});
  // The snackbar may not exist until the event arrives, so the lambda checks for null first;
  // joining the shown lines with spaces lets a message wrapped over several lines still match.
  ASSERT_TRUE(waitUntil([&] {
    auto* bar = find<CustomSnackbar>("customSnackbar");
    return bar && bar->shownLines().join(QLatin1Char(' ')).contains(QStringLiteral("merchant ship"));
  }));
  // The listing event's count n = 3 becomes the badge text "3".
  ASSERT_TRUE(waitUntil([&] { return find<AppBarItem>("marketButton")->badgeText() == QStringLiteral("3"); }));
  shot(QStringLiteral("loop-snack"));
  control({{"cmd", "event"}, {"kind", "stock"}, {"n", 2}});
  ASSERT_TRUE(waitUntil([&] { return topIs("achievementDialogRoute"); }));
  // Waiting for the polls first means the route count below also sees any dialog a later poll
  // would push.
  ASSERT_TRUE(waitForPolls());
  shot(QStringLiteral("loop-stock"));
  EXPECT_EQ(navigatorKey().currentNavigator()->routes().size(), 1);  // one dialog however large the count
  click(inTop<QWidget>("achievementDialogClose"));
  // Visiting the market after closing the dialog clears the badge; the wait is for the badge to
  // become empty.
  click(find<QWidget>("marketButton"));
  ASSERT_TRUE(waitUntil([&] { return find<AppBarItem>("marketButton")->badgeText().isEmpty(); }));
}

TEST_F(AppTest, NewsFeedAndProfessionExplainWhatIsMissing) {
  loginFirstRun();
  // Clearing the call log means `callsOf` sees only calls made by the actions below.
  control({{"cmd", "calls"}, {"clear", true}});
  TopBarActions::showNewsFeed(m_app.get());
  ASSERT_TRUE(waitUntil([&] { return top() != nullptr; }));
  EXPECT_FALSE(callsOf("M81").isEmpty());
  // The first dialog's name is kept before it closes and is checked at the end.
  const QString first = top()->objectName();
  top()->close();
  ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }));
  TopBarActions::switchProfession(m_app.get());
  ASSERT_TRUE(waitUntil([&] { return topIs("infoDialogRoute"); }));
  EXPECT_TRUE(callsOf("M80").isEmpty());                // the lake world does not allow a change: nothing is asked
  EXPECT_EQ(first, QStringLiteral("infoDialogRoute"));  // no research centre yet
}

TEST_F(AppTest, TheEcosystemSwitchAsksForTheSeaFromTheLake) {
  loginFirstRun();
  control({{"cmd", "calls"}, {"clear", true}});
  // The checks follow the call with no wait: the M76 call carrying "2" and the eco system cell
  // reading 2 are both in place when `switchEcoSystem` returns.
  TopBarActions::switchEcoSystem();
  EXPECT_EQ(callsOf("M76").value(0), QStringList{QStringLiteral("2")});
  EXPECT_EQ(globalStateContainer().value(ecoSystemProvider), 2);
  EXPECT_EQ(globalStateContainer().value(activeMenuProvider), ActiveMenu::home);
}

// The profession switch reads the world, which the sea map keeps: a session
// that starts on the lake must read it too, or the switch stays locked.
TEST_F(AppTest, AReturningPlayerStartingOnTheLakeSeesTheProfessionSwitchTheWorldAllows) {
  loginFirstRun();
  // The at-sea scenario is loaded during the first session, before the eco system for the next
  // session is set.
  ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "at-sea"}}).value("ok", false));
  Backend::backendFacade().Game.gSetEcoSystem(QStringLiteral("1"));  // the next session starts on the lake
  restartApp();
  // After a restart a returning player is asked for the passphrase, not taken through the first
  // run.
  ASSERT_TRUE(waitUntil([&] { return topIs("passphraseDialogRoute"); }));
  type("passphraseDialogPassphrase", passphrase);
  click(inTop<QWidget>("passphraseDialogConfirm"));
  ASSERT_TRUE(waitUntil([&] { return mainLayoutShown(); }, loadTimeout));
  EXPECT_EQ(globalStateContainer().value(ecoSystemProvider), 1);
  auto* profession = find<ImageButton>("professionButton");
  ASSERT_TRUE(waitUntil([&] { return profession->isVisible(); }));
  // EXPECT rather than ASSERT, so a wrong path is printed and the tooltip and map checks still
  // run.
  EXPECT_TRUE(waitUntil([&] {
    return profession->imagePath() == QStringLiteral("images/game/change-profession-to-pirate.png");
  })) << profession->imagePath().toStdString();
  EXPECT_EQ(ButtonTooltip::of(profession)->text(), QStringLiteral("Switch to pirate"));
  EXPECT_NE(find<QWidget>("lakeMap"), nullptr);
  EXPECT_EQ(find<QWidget>("seaMap"), nullptr) << "the sea map was never shown in this session";
  shot(QStringLiteral("lake-profession-switch"));
}
