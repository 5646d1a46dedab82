/*
 * Tests the passphrase rule and notice functions, the passphrase dialog and the licence dialog,
 * all shown as routes on the shell window's stack. Table rows feed passphraseEntriesValid, and
 * fixed inputs check which message loginNotice picks. The dialog tests open a form, type into it
 * with QTest, drain cell reactions so notices and hints update, and then read the value the
 * fixture recorded from the dialog's completion. The licence test swaps the exit hook in
 * dialogHooks and resets the hooks before it ends.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include "helper/dialog_hooks.h"
#include "helper/user_name_rule.h"
#include "support/shell_window.h"
#include "widgets/common_widgets/eula_dialog.h"
#include "widgets/common_widgets/passphrase_dialog.h"
#include "widgets/kit/tight_label.h"

namespace {

// One row of the rule table. name becomes the gtest parameter name through the lambda that ends
// the instantiation. isNew picks the first-run form, which also checks repeat and userName. valid
// is the expected result.
struct EntryCase {
  const char* name;
  bool isNew;
  const char* passphrase;
  const char* repeat;
  const char* userName;
  bool valid;
};

}  // namespace

class PassphraseRuleTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(PassphraseRuleTest, ConfirmRule) {
  const EntryCase& c = GetParam();
  // The literals are UTF-8 bytes, so fromUtf8 is needed for the multi-byte rows to reach the rule
  // as characters rather than bytes.
  EXPECT_EQ(passphraseEntriesValid(c.isNew, QString::fromUtf8(c.passphrase), QString::fromUtf8(c.repeat),
                                   QString::fromUtf8(c.userName)),
            c.valid);
}

// Five characters fail and six pass for the returning form, and six spaces pass too, so spaces
// count toward the length. A case-only difference between passphrase and repeat fails, so the two
// are compared case-sensitively. "annab" fails and "annabel" passes on the name alone. Three
// astral characters are six UTF-16 units but still fail, because they are only three code points.
INSTANTIATE_TEST_SUITE_P(
    Cases, PassphraseRuleTest,
    ::testing::Values(EntryCase{"returningFive", false, "abcde", "", "", false},
                      EntryCase{"returningSix", false, "abcdef", "", "", true},
                      EntryCase{"returningSpaces", false, "      ", "", "", true},
                      EntryCase{"newShortName", true, "abcdef", "abcdef", "annab", false},
                      EntryCase{"newCaseOnly", true, "abcdef", "ABCDEF", "annabel", false},
                      EntryCase{"newValid", true, "abcdef", "abcdef", "annabel", true},
                      // The user name keeps the library's rule, in code points.
                      EntryCase{"newLongName", true, "abcdef", "abcdef", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
                      EntryCase{"newThreeAstral", true, "abcdef", "abcdef",
                                "\xF0\x9F\x90\x9F\xF0\x9F\x90\x9F\xF0\x9F\x90\x9F", false},
                      EntryCase{"newTrailingSpace", true, "abcdef", "abcdef", "annabel ", false},
                      EntryCase{"newZeroWidth", true, "abcdef", "abcdef", "annabel\xE2\x80\x8B", false},
                      // "é" in decomposed form is two UTF-16 units: 3 of them make 6.
                      EntryCase{"utf16Units", false,
                                "e\xCC\x81"
                                "e\xCC\x81"
                                "e\xCC\x81",
                                "", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The returning form's notice names only the length, never the user name or the match. The
// first-run notice checks the name first, then the length, then the match.
TEST(LoginNoticeTest, EachFormSpeaksOfWhatItHasAndNamesWhatIsWrong) {
  const QString returning = loginNotice(false, QStringLiteral("abc"), QString(), QString());
  EXPECT_TRUE(returning.contains(QStringLiteral("at least 6"))) << returning.toStdString();
  EXPECT_FALSE(returning.contains(QStringLiteral("user name"))) << returning.toStdString();
  EXPECT_FALSE(returning.contains(QStringLiteral("same"))) << returning.toStdString();
  // Everything is valid except a leading space in the name, and the notice is exactly the name
  // rule text.
  EXPECT_EQ(loginNotice(true, QStringLiteral("abcdef"), QStringLiteral("abcdef"), QStringLiteral(" annabel")),
            UserNameRule::ruleText());
  // All three checks fail here, so the name rule winning shows it is checked first.
  EXPECT_EQ(loginNotice(true, QStringLiteral("abc"), QStringLiteral("abd"), QStringLiteral("x")),
            UserNameRule::ruleText());  // the first rule broken
  // The entries match and the name is fine, so only the short passphrase is reported.
  EXPECT_TRUE(loginNotice(true, QStringLiteral("abc"), QStringLiteral("abc"), QStringLiteral("annabel"))
                  .contains(QStringLiteral("at least 6")));
  EXPECT_TRUE(loginNotice(true, QStringLiteral("abcdef"), QStringLiteral("abcdeF"), QStringLiteral("annabel"))
                  .contains(QStringLiteral("must be the same")));
  // A fully valid first-run entry gives an empty notice.
  EXPECT_TRUE(
      loginNotice(true, QStringLiteral("abcdef"), QStringLiteral("abcdef"), QStringLiteral("annabel")).isEmpty());
}

// Fixture that opens the passphrase dialog and records the value it completes with.
class LoginDialogTest : public ShellWindowTest {
 protected:
  // Finds a line edit by object name in the top route, or returns null when no route is open.
  QLineEdit* field(const char* name) const {
    return top() ? top()->findChild<QLineEdit*>(QString::fromLatin1(name)) : nullptr;
  }
  QVariant m_result;
  bool m_finished = false;
  void open(bool isNew) {
    // The window is the callback's context object. m_finished is what the tests wait on, because
    // completion arrives later.
    showPassphraseDialog(window(), isNew).then(window(), [this](const QVariant& value) {
      m_result = value;
      m_finished = true;
    });
  }
};

TEST_F(LoginDialogTest, ReturningUserGetsTheShortFormAndItsResult) {
  open(false);
  ASSERT_NE(field("passphraseDialogPassphrase"), nullptr);
  EXPECT_EQ(field("passphraseDialogUserName"), nullptr);
  // The returning form's card is 400 by 225, compared with 400 by 525 for the first-run form.
  EXPECT_EQ(top()->findChild<DialogCard*>()->cardSize(), QSize(400, 225));
  QTest::keyClicks(field("passphraseDialogPassphrase"), QStringLiteral("abcde"));
  // Return with only five characters does not finish. It pushes a notice route above the dialog.
  QTest::keyClick(field("passphraseDialogPassphrase"), Qt::Key_Return);
  drainCellReactions();
  ASSERT_EQ(routeCount(), 2);  // the notice over the dialog
  EXPECT_EQ(top()->findChild<QLabel*>(QStringLiteral("infoDialogHeader"))->text(), QStringLiteral("Notice"));
  // Closing the notice leaves the dialog and its typed text, so one more character makes "abcdef".
  top()->close();
  drainCellReactions();
  QTest::keyClicks(field("passphraseDialogPassphrase"), QStringLiteral("f"));
  clickInTop(QStringLiteral("passphraseDialogConfirm"));
  ASSERT_TRUE(waitUntil([&] { return m_finished; }));
  // The returning form completes with [passphrase, empty string], because it has no user name
  // field.
  EXPECT_EQ(m_result.toStringList(), (QStringList{QStringLiteral("abcdef"), QString()}));
}

TEST_F(LoginDialogTest, FirstRunFormFocusEnterAndStaleMismatchHint) {
  open(true);
  EXPECT_EQ(top()->findChild<DialogCard*>()->cardSize(), QSize(400, 525));
  // The first focus reaches the user name field only after the form is shown, so the test waits
  // for it.
  ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == field("passphraseDialogUserName"); }));
  auto* hint = top()->findChild<QLabel*>(QStringLiteral("passphraseDialogMismatch"));
  // The repeat field is typed into first, so it differs from the still-empty passphrase.
  QTest::keyClicks(field("passphraseDialogRepeat"), QStringLiteral("secret1"));
  drainCellReactions();
  EXPECT_EQ(hint->text(), QStringLiteral("Passphrase does not match"));
  QTest::keyClicks(field("passphraseDialogPassphrase"), QStringLiteral("secret1"));
  drainCellReactions();
  EXPECT_EQ(hint->text(), QStringLiteral("Passphrase does not match"));  // only repeat edits update it
  QTest::keyClicks(field("passphraseDialogUserName"), QStringLiteral("captain"));
  // Return in the user name field submits the whole form once every rule holds.
  QTest::keyClick(field("passphraseDialogUserName"), Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return m_finished; }));
  EXPECT_EQ(m_result.toStringList(), (QStringList{QStringLiteral("secret1"), QStringLiteral("captain")}));
}

TEST_F(LoginDialogTest, TheFirstRunFormStatesTheNameRuleAndItsLongestNoticeFitsTheBox) {
  open(true);
  drainCellReactions();
  auto* card = top()->findChild<DialogCard*>();
  auto* information = top()->findChild<TightLabel*>(QStringLiteral("passphraseDialogInformation"));
  auto* rule = top()->findChild<QLabel*>(QStringLiteral("passphraseDialogUserNameRule"));
  ASSERT_TRUE(card && information && rule);
  EXPECT_EQ(rule->text(), UserNameRule::ruleText());
  // Nothing of the form overlaps the next part or leaves the card.
  EXPECT_LE(information->geometry().bottom(), field("passphraseDialogUserName")->geometry().top());
  EXPECT_LE(field("passphraseDialogUserName")->geometry().bottom(), rule->geometry().top());
  EXPECT_LE(rule->geometry().bottom(), field("passphraseDialogPassphrase")->geometry().top());
  EXPECT_LE(top()->findChild<QWidget*>(QStringLiteral("passphraseDialogConfirm"))->geometry().bottom(),
            card->cardSize().height());
  // The leading space breaks the name rule. That yields the rule text, which is the longest notice
  // the form gives.
  QTest::keyClicks(field("passphraseDialogUserName"), QStringLiteral(" annabel"));
  QTest::keyClicks(field("passphraseDialogPassphrase"), QStringLiteral("abc"));
  clickInTop(QStringLiteral("passphraseDialogConfirm"));
  drainCellReactions();
  ASSERT_EQ(top()->objectName(), QStringLiteral("infoDialogRoute"));
  auto* message = top()->findChild<TightLabel*>(QStringLiteral("infoDialogMessage"));
  auto* close = top()->findChild<QWidget*>(QStringLiteral("infoDialogClose"));
  ASSERT_TRUE(message && close);
  // The message wraps to three or more lines, and its height is at least what those lines need.
  EXPECT_GE(message->lineCount(message->width()), 3);
  EXPECT_GE(message->height(), message->heightForWidth(message->width()));  // no line is cut
  EXPECT_LE(message->geometry().bottom(), close->geometry().top());
}

TEST_F(LoginDialogTest, EyeTogglesBothFieldsAndTheNextDialogStartsHidden) {
  open(true);
  QLineEdit* pass = field("passphraseDialogPassphrase");
  QLineEdit* repeat = field("passphraseDialogRepeat");
  EXPECT_EQ(pass->echoMode(), QLineEdit::Password);
  // Triggering the eye action on the passphrase field must also switch the repeat field. The test
  // waits because the repeat field changes later.
  pass->findChild<QAction*>(QStringLiteral("passphraseDialogPassphraseEye"))->trigger();
  ASSERT_TRUE(waitUntil([&] { return repeat->echoMode() == QLineEdit::Normal; }));
  EXPECT_EQ(pass->echoMode(), QLineEdit::Normal);
  top()->close();
  drainCellReactions();
  drainCellReactions();
  open(false);
  // A newly opened dialog starts masked again, so the revealed state is not carried over.
  EXPECT_EQ(field("passphraseDialogPassphrase")->echoMode(), QLineEdit::Password);
}

// The licence route lies under the passphrase route. Neither is dismissible by Escape or an
// outside tap, whether it is on top or not.
TEST_F(LoginDialogTest, EscapeAndOutsideLeaveBothDialogsOpen) {
  showEulaDialog(window());
  open(false);
  pressEscape();
  tapOutside();
  drainCellReactions();
  EXPECT_EQ(routeCount(), 2);
  top()->close();
  pressEscape();
  tapOutside();
  drainCellReactions();
  EXPECT_EQ(routeCount(), 1);
}

TEST_F(LoginDialogTest, EulaShowsTheLicenceYesClosesNoExitsWithZero) {
  int exitCode = -1;
  // The exit hook is replaced so that "No" records its code instead of ending the test process.
  dialogHooks().exitApplication = [&](int code) { exitCode = code; };
  bool closed = false;
  showEulaDialog(window()).then(window(), [&](const QVariant&) { closed = true; });
  auto* text = top()->findChild<QTextEdit*>(QStringLiteral("eulaDialogText"));
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("Permission is hereby granted, free of charge,")));
  // Shown as wrapped paragraphs: no hard break inside a sentence, provisions on their own lines.
  EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("obtaining a copy of this software")));
  // Each numbered provision starts a new line after "provisions:".
  EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("provisions:\n1.  During")));
  EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Software.\n\nTHE SOFTWARE")));
  EXPECT_TRUE(eulaText().contains(QStringLiteral("SOFTWARE.\n\nWhen you use the Product")));
  EXPECT_TRUE(eulaText().contains(QStringLiteral("\n2.  Your use")));
  EXPECT_TRUE(eulaText().endsWith(QStringLiteral("prohibited by law)\n")));
  clickInTop(QStringLiteral("eulaDialogNo"));
  EXPECT_EQ(exitCode, 0);
  // The dialog is still open after "No", because the replaced hook does not exit. "Yes" then
  // completes it.
  clickInTop(QStringLiteral("eulaDialogYes"));
  ASSERT_TRUE(waitUntil([&] { return closed; }));
  // Restores the real hooks so later tests exit normally.
  resetDialogHooks();
}
