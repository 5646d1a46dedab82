/*
 * Sends events through the library's test control after a first-run login and checks where each
 * lands. A snack message appears in the snackbar, and a listing count of 3 becomes the market
 * button's badge. A stock event opens one achievement dialog, and opening the market page clears
 * the badge.
 */
#include <QLabel>

#include "app_fixture.h"
#include "widgets/common_widgets/custom_snackbar.h"
#include "widgets/navigation/app_bar_item.h"

TEST_F(AppTest, LoopEventsReachTheSnackbarTheBadgesAndTheDialogs) {
  loginFirstRun();
  control({{"cmd", "event"}, {"kind", "snack"}, {"message", "A merchant ship docked at BeachBar"}, {"soundFile", ""}});
  control({{"cmd", "event"}, {"kind", "listing"}, {"n", 3}});
  ASSERT_TRUE(waitUntil([&] {
    auto* bar = find<CustomSnackbar>("customSnackbar");
    return bar && bar->shownLines().join(QLatin1Char(' ')).contains(QStringLiteral("merchant ship"));
  }));
  ASSERT_TRUE(waitUntil([&] { return find<AppBarItem>("marketButton")->badgeText() == QStringLiteral("3"); }));
  shot(QStringLiteral("loop-snack"));
  control({{"cmd", "event"}, {"kind", "stock"}, {"n", 2}});
  ASSERT_TRUE(waitUntil([&] { return topIs("achievementDialogRoute"); }));
  // The short wait lets the dialog settle before the screenshot.
  QTest::qWait(50);
  shot(QStringLiteral("loop-stock"));
  EXPECT_EQ(navigatorKey().currentNavigator()->routes().size(), 1);  // one dialog however large the count
  click(inTop<QWidget>("achievementDialogClose"));
  click(find<QWidget>("marketButton"));
  ASSERT_TRUE(waitUntil([&] { return find<AppBarItem>("marketButton")->badgeText().isEmpty(); }));
}
