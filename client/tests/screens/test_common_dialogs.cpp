/*
 * Exercises the shell's modal dialogs through the ShellWindowTest helpers. Each show function
 * returns a Completion whose then callback runs once the dialog closes, and routeCount and top
 * expose the stack of open modal routes. The tests cover every way a message box closes,
 * plain-text rendering of caller texts, the sizing of headers and questions through TightLabel,
 * which confirm paths run the action, where the achievement stars sit, and the hover bubble that
 * ButtonTooltip attaches to a control.
 */
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QHelpEvent>
#include <QPointer>
#include <QPushButton>

#include "widgets/common_widgets/button_tooltip.h"

#include "support/shell_window.h"
#include "widgets/common_widgets/about_dialog.h"
#include "widgets/common_widgets/achievement_dialog.h"
#include "widgets/common_widgets/confirm_dialog.h"
#include "widgets/kit/dialog_card.h"
#include "widgets/kit/tight_label.h"
#include "widgets/common_widgets/event_dialog.h"
#include "widgets/common_widgets/info_dialog.h"

namespace {

// One parameter row: name picks the dialog in openBox, closeButton is the control clicked for the
// first way of closing, and cardSize is the DialogCard size the box must have.
struct BoxCase {
  const char* name;
  const char* closeButton;  // objectName of the box's own close control
  QSize cardSize;
};

// Maps a case name to its show call. Any other name, "about" included, falls through to the about
// dialog. The achievement dialog is the one shown without the caller's context widget.
Completion openBox(const std::string& name, QWidget* context) {
  if (name == "info") return showInfoDialog(context, QStringLiteral("Notice"), QStringLiteral("Some text"));
  if (name == "event")
    return showEventDialog(context, QStringLiteral("Event"), QStringLiteral("Text"), QStringLiteral("x.png"));
  if (name == "achievement")
    return showAchievementDialog(QStringLiteral("Title"), QStringLiteral("Text"), QStringLiteral("x.png"));
  return showAboutAppDialog(context, QStringLiteral("About text"));
}

}  // namespace

class MessageBoxTest : public ShellWindowTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxTest, ClosesByItsButtonByEscapeAndByATapOutside) {
  const BoxCase& box = GetParam();
  // Each way opens a fresh box: 0 clicks its close control, 1 presses Escape and 2 taps outside.
  // Each must run the continuation with an invalid QVariant and leave no route open.
  for (int way = 0; way < 3; ++way) {
    bool finished = false;
    // Starts true so the later check fails unless the continuation ran and saw no value.
    bool withValue = true;
    openBox(box.name, window()).then(window(), [&](const QVariant& value) {
      finished = true;
      withValue = value.isValid();
    });
    ASSERT_EQ(routeCount(), 1);
    auto* card = top()->findChild<DialogCard*>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->cardSize(), box.cardSize);
    if (way == 0) clickInTop(QString::fromLatin1(box.closeButton));
    if (way == 1) pressEscape();
    if (way == 2) tapOutside();
    ASSERT_TRUE(waitUntil([&] { return finished; })) << box.name << " way " << way;
    EXPECT_FALSE(withValue);
    EXPECT_EQ(routeCount(), 0);
  }
}

// The last argument names each instance after BoxCase::name, so a failure reports which dialog it
// was, for example "info".
INSTANTIATE_TEST_SUITE_P(Boxes, MessageBoxTest,
                         ::testing::Values(BoxCase{"info", "infoDialogClose", QSize(400, 250)},
                                           BoxCase{"event", "eventDialogClose", QSize(400, 375)},
                                           BoxCase{"achievement", "achievementDialogClose", QSize(350, 300)},
                                           BoxCase{"about", "aboutDialogClose", QSize(640, 540)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Markup passed in must show literally: the header keeps its tags as text, both labels use
// Qt::PlainText, and the message is set in italics.
TEST_F(ShellWindowTest, InfoDialogShowsItsTextsAsPlainText) {
  showInfoDialog(window(), QStringLiteral("<b>Head</b>"), QStringLiteral("Line <i>one</i>"));
  auto* header = top()->findChild<QLabel*>(QStringLiteral("infoDialogHeader"));
  auto* message = top()->findChild<QLabel*>(QStringLiteral("infoDialogMessage"));
  ASSERT_TRUE(header && message);
  EXPECT_EQ(header->text(), QStringLiteral("<b>Head</b>"));
  EXPECT_EQ(header->textFormat(), Qt::PlainText);
  EXPECT_EQ(message->textFormat(), Qt::PlainText);
  EXPECT_TRUE(message->font().italic());
}

// Headers longer than the card's width at 28 px shrink a little onto one
// line (they wrapped into two lines far apart), and the message stands
// clear of the close button.
class InfoDialogLayout : public ShellWindowTest,
                         public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

// For each pair, the header fits one line at 20 px or more, and its text advance is no wider than
// the label. The header sits above the message, and the message ends at least 4 px above the close
// button's top.
TEST_P(InfoDialogLayout, TheHeaderTakesOneLineAndTheMessageClearsTheButton) {
  const auto& [head, text] = GetParam();
  showInfoDialog(window(), QString::fromUtf8(head), QString::fromUtf8(text));
  ASSERT_NE(top(), nullptr);
  auto* header = top()->findChild<TightLabel*>(QStringLiteral("infoDialogHeader"));
  auto* message = top()->findChild<QWidget*>(QStringLiteral("infoDialogMessage"));
  auto* close = top()->findChild<QWidget*>(QStringLiteral("infoDialogClose"));
  ASSERT_TRUE(header && message && close);
  // Lets the layout and the label's font fitting settle before any width, line count or geometry
  // is read.
  QApplication::processEvents();
  EXPECT_EQ(header->lineCount(header->width()), 1) << head << " at " << header->font().pixelSize();
  EXPECT_GE(header->font().pixelSize(), 20) << head;
  EXPECT_LE(QFontMetricsF(header->font()).horizontalAdvance(header->text()), header->width()) << head;
  EXPECT_LE(header->geometry().bottom(), message->geometry().top()) << head;
  EXPECT_LE(message->geometry().bottom() + 4, close->geometry().top()) << head;
}

// Three headers that the class comment says are too long at 28 px, plus a short control case that
// must also keep to one line.
INSTANTIATE_TEST_SUITE_P(
    Texts, InfoDialogLayout,
    ::testing::Values(std::pair{"Research centre required",
                                "Build a research centre in one of your cities to receive the news feed."},
                      std::pair{"Token transfer successful", ""}, std::pair{"Coin transfer successful", ""},
                      std::pair{"Notice", "Some text"}));

// A question too long for one line even a little smaller keeps its size
// and wraps, its lines one font size apart.
TEST_F(ShellWindowTest, ALongQuestionWrapsAtItsOwnSizeWithTightLines) {
  // A long question with an empty action, which this test never triggers.
  showConfirmDialog(window(), QStringLiteral("Do you really want to pay for the repair of this boat now?"), {});
  auto* question = top()->findChild<TightLabel*>(QStringLiteral("confirmDialogQuestion"));
  ASSERT_NE(question, nullptr);
  QApplication::processEvents();
  EXPECT_EQ(question->font().pixelSize(), 28);
  const int lines = question->lineCount(question->width());
  EXPECT_GE(lines, 2);
  // For example, two lines may take at most 2 * 28 + 14 = 70 px, so the lines stay about one font
  // size apart with 14 px of slack in all.
  EXPECT_LE(question->heightForWidth(question->width()), lines * 28 + 14);
}

// Yes runs the action once with the caller's context and the dialog's own route. It does not close
// the dialog or finish the completion by itself.
TEST_F(ShellWindowTest, ConfirmYesOnlyCallsTheActionWhichClosesTheDialogItself) {
  int calls = 0;
  QWidget* seenContext = nullptr;
  bool finished = false;
  showConfirmDialog(window(), QStringLiteral("Sure?"), [&](QWidget* context, ModalRoute*) {
    ++calls;
    seenContext = context;
  }).then(window(), [&](const QVariant&) { finished = true; });
  clickInTop(QStringLiteral("confirmDialogYes"));
  drainCellReactions();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seenContext, window());
  EXPECT_EQ(routeCount(), 1);  // an action that does not close leaves it open
  EXPECT_FALSE(finished);

  // The second dialog's action closes the route it is given, and the first dialog stays open below
  // it.
  showConfirmDialog(window(), QStringLiteral("Sure?"), [&](QWidget*, ModalRoute* dialog) {
    ++calls;
    dialog->close();
  });
  clickInTop(QStringLiteral("confirmDialogYes"));
  drainCellReactions();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(routeCount(), 1);  // only its own route closed, the first stays
}

// A tap outside closes the dialog and still finishes the completion, but it never runs the action.
TEST_F(ShellWindowTest, ConfirmClosedOutsideRunsTheContinuationButNotTheAction) {
  int calls = 0;
  bool finished = false;
  showConfirmDialog(window(), QStringLiteral("Sure?"), [&](QWidget*, ModalRoute*) {
    ++calls;
  }).then(window(), [&](const QVariant&) { finished = true; });
  tapOutside();
  ASSERT_TRUE(waitUntil([&] { return finished; }));
  EXPECT_EQ(calls, 0);
}

TEST_F(ShellWindowTest, AchievementDialogOpensWithoutACallerContext) {
  // It takes no parent widget, yet it must still open exactly one route over the test window.
  showAchievementDialog(QStringLiteral("Won"), QStringLiteral("You won"), QStringLiteral("achievement/x.png"));
  ASSERT_EQ(routeCount(), 1);
  auto* stars = top()->findChild<QLabel*>(QStringLiteral("achievementDialogStars"));
  auto* card = top()->findChild<DialogCard*>();
  ASSERT_TRUE(stars && card);
  EXPECT_EQ(card->pos().y() - stars->pos().y(), 85);  // the stars reach 85 px above the card
}

TEST_F(ShellWindowTest, TooltipBubbleShowsOnHoverAndGoesOnLeave) {
  auto* button = new QPushButton(QStringLiteral("Fish"), window());
  button->setGeometry(10, 10, 80, 30);
  button->show();
  ButtonTooltip* tip = ButtonTooltip::attach(button, QStringLiteral("Start fishing"));
  // A QEvent::ToolTip help event sent straight to the button stands for the hover, so no real
  // mouse movement or tooltip delay is involved.
  QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(button, &hover);
  ASSERT_TRUE(tip->isBubbleVisible());
  QLabel* text = nullptr;
  QWidget* bubble = nullptr;
  // The bubble is its own top-level widget, not a child of the button, so it is found among the
  // application's top-level widgets by objectName.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == QLatin1String("buttonTooltipBubble") && top->isVisible()) {
      bubble = top;
      text = top->findChild<QLabel*>(QStringLiteral("buttonTooltipText"));
    }
  }
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), QStringLiteral("Start fishing"));
  // Shaped as the bubble, so no square corners show without a compositor.
  const QRegion shape = bubble->mask();
  const QRect box = bubble->rect();
  // The centre and a point one pixel below the top edge, on the centre column, are inside the
  // mask, while the four exact corner points lie outside it.
  EXPECT_TRUE(shape.contains(box.center()));
  EXPECT_TRUE(shape.contains(QPoint(box.center().x(), 1)));
  for (const QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
    EXPECT_FALSE(shape.contains(corner)) << corner.x() << "," << corner.y();
  // A Leave event alone is enough to hide the bubble.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(button, &leave);
  EXPECT_FALSE(tip->isBubbleVisible());
  EXPECT_EQ(ButtonTooltip::attach(button, QStringLiteral("Other")), tip);  // one tooltip per control
}
