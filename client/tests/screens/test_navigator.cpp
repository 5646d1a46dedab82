/*
 * Tests the navigator's modal route stack on the shell window: closing a route out of order,
 * centring content, dismissal by Escape or an outside tap, blocking clicks to the page, and
 * handing focus back. box builds a labelled content widget of a fixed size, so geometry checks can
 * use exact numbers. RouteFocusTest adds a focused field on the page under all routes. Many checks
 * drain cell reactions first, because closing a route takes effect later.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "support/shell_window.h"
#include "widgets/common_widgets/confirm_dialog.h"
#include "widgets/common_widgets/info_dialog.h"

namespace {
// A label named after its text, fixed at 200 by 100 so the centred geometry is exact.
QWidget* box(const QString& name) {
  auto* label = new QLabel(name);
  label->setObjectName(name);
  label->setFixedSize(200, 100);
  return label;
}
}  // namespace

class RouteFocusTest : public ShellWindowTest {
 protected:
  // A text field on the page below any route, holding the keyboard focus.
  QLineEdit* focusedPageField() const {
    // Parented to the window, the field lies on the page under any route and the window owns it.
    auto* field = new QLineEdit(window());
    field->show();
    field->setFocus();
    return field;
  }
};

TEST_F(ShellWindowTest, ClosingARouteBelowLeavesTheTopOneOpen) {
  ModalRoute* lower = navigator()->push(box(QStringLiteral("lower")));
  ModalRoute* upper = navigator()->push(box(QStringLiteral("upper")));
  QVariant lowerResult;
  bool lowerDone = false;
  lower->completion().then(window(), [&](const QVariant& value) {
    lowerResult = value;
    lowerDone = true;
  });
  // Closing the lower route delivers its value through its own completion and leaves the upper
  // route on top.
  lower->close(QStringLiteral("mine"));
  ASSERT_TRUE(waitUntil([&] { return lowerDone; }));
  EXPECT_EQ(lowerResult.toString(), QStringLiteral("mine"));
  EXPECT_EQ(top(), upper);
  EXPECT_EQ(routeCount(), 1);
}

TEST_F(ShellWindowTest, ContentIsCentredAndFollowsTheWindowSize) {
  ModalRoute* route = navigator()->push(box(QStringLiteral("centred")));
  // The window is 1100 by 650: (1100-200)/2 = 450 and (650-100)/2 = 275.
  EXPECT_EQ(route->content()->geometry(), QRect(450, 275, 200, 100));
  window()->resize(1920, 1080);
  EXPECT_EQ(route->geometry(), QRect(0, 0, 1920, 1080));
  // The route fills the resized window, and the content is re-centred: (1920-200)/2 = 860 and
  // (1080-100)/2 = 490.
  EXPECT_EQ(route->content()->geometry(), QRect(860, 490, 200, 100));
}

// byEscape picks Escape or an outside tap. expectClosed holds only when the route is dismissible.
struct DismissCase {
  const char* name;
  bool dismissible;
  bool byEscape;
  bool expectClosed;
};

class RouteDismissTest : public ShellWindowTest, public ::testing::WithParamInterface<DismissCase> {};

TEST_P(RouteDismissTest, EscapeAndOutsideTapCloseOnlyDismissibleRoutes) {
  RouteOptions options;
  options.dismissible = GetParam().dismissible;
  // A QPointer is used because a closed route may already be deleted when the result is checked.
  QPointer<ModalRoute> route = navigator()->push(box(QStringLiteral("content")), options);
  bool done = false;
  // done becomes true only for an invalid value, which is what a dismissal completes with.
  route->completion().then(window(), [&](const QVariant& value) { done = !value.isValid(); });
  if (GetParam().byEscape) {
    pressEscape();
  } else {
    tapOutside();
  }
  drainCellReactions();
  EXPECT_EQ(route.isNull() || route->isClosed(), GetParam().expectClosed);
  EXPECT_EQ(done, GetParam().expectClosed);
}

INSTANTIATE_TEST_SUITE_P(Cases, RouteDismissTest,
                         ::testing::Values(DismissCase{"escape", true, true, true},
                                           DismissCase{"outside", true, false, true},
                                           DismissCase{"escapeGuarded", false, true, false},
                                           DismissCase{"outsideGuarded", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellWindowTest, ATapOnTheContentDoesNotCloseTheRoute) {
  ModalRoute* route = navigator()->push(box(QStringLiteral("content")));
  // A click at the centre of the content is not an outside tap.
  QTest::mouseClick(route, Qt::LeftButton, {}, route->content()->geometry().center());
  EXPECT_FALSE(route->isClosed());
}

TEST_F(ShellWindowTest, TheBarrierKeepsClicksFromThePageBelow) {
  auto* below = new QPushButton(QStringLiteral("below"), window());
  below->setGeometry(0, 0, 100, 40);
  below->show();
  int clicks = 0;
  QObject::connect(below, &QPushButton::clicked, [&] { ++clicks; });
  RouteOptions options;
  options.dismissible = false;
  // Even a transparent barrier on a non-dismissible route must swallow the click.
  options.barrierColor = Qt::transparent;
  navigator()->push(box(QStringLiteral("content")), options);
  // childAt returns the route's widget over the button, so the click goes to the barrier.
  QTest::mouseClick(window()->childAt(20, 20), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(clicks, 0);
}

TEST_F(RouteFocusTest, ARouteHoldsTheFocusAndGivesItBackWhenItCloses) {
  QLineEdit* field = focusedPageField();
  ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == field; }));
  QPointer<ModalRoute> route = navigator()->push(box(QStringLiteral("message")));
  // Pushing a route moves the focus onto the route itself.
  EXPECT_EQ(QApplication::focusWidget(), route.data());
  field->setFocus();  // a late focus request from below is turned back
  EXPECT_EQ(QApplication::focusWidget(), route.data());
  pressEscape();
  drainCellReactions();
  // Escape closes a dismissible route, which is then deleted, and the focus goes back to the field
  // that held it before.
  EXPECT_TRUE(route.isNull()) << "the route closes and goes";
  EXPECT_EQ(QApplication::focusWidget(), field);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
  EXPECT_EQ(field->text(), QStringLiteral("abc"));
}

TEST_F(RouteFocusTest, AFieldThatAsksForFocusUnderAMessageGetsItWhenTheMessageCloses) {
  auto* form = new QWidget;
  form->setFixedSize(300, 200);
  auto* field = new QLineEdit(form);
  ModalRoute* formRoute = navigator()->push(form);
  ModalRoute* message = navigator()->push(box(QStringLiteral("message")));
  // The field is in the form route under the message. Its request is held and granted once the
  // message closes.
  field->setFocus();  // e.g. a deferred first focus of the form, after the message opened
  EXPECT_EQ(QApplication::focusWidget(), message);
  message->close();
  drainCellReactions();
  EXPECT_EQ(QApplication::focusWidget(), field);
  EXPECT_FALSE(formRoute->isClosed());
}

TEST_F(RouteFocusTest, ARouteClosedBelowTheTopHandsItsFocusTargetUp) {
  QLineEdit* field = focusedPageField();
  ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == field; }));
  ModalRoute* wait = navigator()->push(box(QStringLiteral("wait")));
  ModalRoute* notice = navigator()->push(box(QStringLiteral("notice")));
  // The closed lower route passes its saved focus target, the page field, to the route above it.
  wait->close();
  drainCellReactions();
  EXPECT_EQ(QApplication::focusWidget(), notice);  // the top route keeps the focus
  notice->close();
  drainCellReactions();
  EXPECT_EQ(QApplication::focusWidget(), field);
}

TEST_F(RouteFocusTest, KeysGoToTheTopRouteAlsoWhileTheWindowIsNotActive) {
  // Keys reach an inactive window's own focus widget (no window manager, a
  // second screen), and no application focus change is reported then.
  QLineEdit* field = focusedPageField();
  // With no active window, the check reads the window's own focus widget, not the application's.
  QApplication::setActiveWindow(nullptr);
  ModalRoute* message = navigator()->push(box(QStringLiteral("message")));
  field->setFocus();
  EXPECT_EQ(window()->focusWidget(), message);
  message->close();
  drainCellReactions();
  EXPECT_EQ(window()->focusWidget(), field);
}
