/*
 * Checks the one-at-a-time rule of the wait and progress dialogs on a shell window. A second show
 * answers false while one dialog is up, and hide answers true only when it closed something. The
 * progress strip can also be shown again after its route is closed from outside. Each test reads
 * the dialogs' Completion results through answer.
 */
#include "progress_dialog.h"
#include "support/shell_window.h"
#include "widgets/common_widgets/info_dialog.h"
#include "widgets/common_widgets/wait_dialog.h"

namespace {
// Waits for the completion and then reads its result as a bool. A timeout records a non-fatal
// failure, and the result is still read.
bool answer(const Completion& completion) {
  EXPECT_TRUE(waitUntil([&] { return completion.isDone(); }));
  return completion.result().toBool();
}
}  // namespace

TEST_F(ShellWindowTest, WaitDialogShowsOnceAndHidesItsOwnRouteUnderOthers) {
  WaitDialog dialog(window(), ProgressDialogType::Normal);
  EXPECT_FALSE(answer(dialog.hide()));  // nothing shows yet
  dialog.style();
  EXPECT_TRUE(answer(dialog.show()));
  EXPECT_TRUE(WaitDialog::isShowing());
  // A second instance's show answers false while the first is showing and adds no route, so the
  // count stays at one.
  EXPECT_FALSE(answer(WaitDialog(window(), ProgressDialogType::Normal).show()));
  EXPECT_EQ(routeCount(), 1);
  // Neither Escape nor a tap outside dismisses the wait dialog.
  pressEscape();
  tapOutside();
  EXPECT_EQ(routeCount(), 1);
  // An info dialog is pushed over the wait dialog, so the wait route is no longer on top when it
  // is hidden.
  showInfoDialog(window(), QStringLiteral("Over"), QStringLiteral("it"));
  // Hide removes its own route from under the info dialog. The first hide answers true and the
  // second false, because nothing is showing any more.
  EXPECT_TRUE(answer(dialog.hide()));
  EXPECT_FALSE(answer(dialog.hide()));
  drainCellReactions();
  ASSERT_EQ(routeCount(), 1);
  EXPECT_EQ(top()->objectName(), QStringLiteral("infoDialogRoute"));
}

TEST_F(ShellWindowTest, ProgressHideDuringTheShowDelayStillClosesTheStrip) {
  ProgressDialog progress(window(), ProgressDialogType::Normal, Qt::LeftToRight);
  progress.style(QColor(255, 255, 255, 102), QFont(), QColor(0xFF004A5Bu));
  Completion shown = progress.show();
  EXPECT_EQ(routeCount(), 1);
  // No event runs before the hide, so the show delay cannot pass first
  // however slow the machine is.
  const Completion again = ProgressDialog(window(), ProgressDialogType::Normal, Qt::LeftToRight).show();
  // The second show finishes at once with false while the first is still in its show delay.
  EXPECT_TRUE(again.isDone());
  EXPECT_FALSE(again.result().toBool());
  EXPECT_TRUE(answer(progress.hide()));
  // The pending show of the hidden strip resolves to false.
  EXPECT_FALSE(answer(shown));
  drainCellReactions();
  EXPECT_EQ(routeCount(), 0);
  EXPECT_FALSE(ProgressDialog::isShowing());
}

TEST_F(ShellWindowTest, ProgressStripSitsBottomLeftAndCanShowAgainAfterItsRouteWent) {
  ProgressDialog progress(window(), ProgressDialogType::Normal, Qt::LeftToRight);
  progress.style(QColor(255, 255, 255, 102), QFont(), QColor(0xFF004A5Bu));
  EXPECT_TRUE(answer(progress.show()));
  QWidget* strip = top()->content();
  EXPECT_EQ(strip->size(), QSize(450, 150));
  // The strip sits 24 pixels in from the window's left and bottom edges; bottom() is height minus
  // one for the last pixel row.
  EXPECT_EQ(strip->geometry().bottom(), window()->height() - 1 - 24);
  EXPECT_EQ(strip->geometry().left(), 24);
  auto* image = strip->findChild<QWidget*>(QStringLiteral("progressDialogImage"));
  auto* text = strip->findChild<QWidget*>(QStringLiteral("progressDialogMessage"));
  EXPECT_LT(image->x(), text->x());  // picture left, text right
  top()->close();                    // the route goes without hide
  ASSERT_TRUE(waitUntil([] { return !ProgressDialog::isShowing(); }));
  EXPECT_TRUE(answer(progress.show()));
}
