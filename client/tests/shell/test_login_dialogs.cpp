/*
 * Tests the passphrase rule and the login dialogs. A table of entries runs passphraseEntriesValid
 * for returning and new users. The fixture opens the passphrase dialog and keeps the value its
 * completion delivers. The tests then type, click and press keys by object name to check the form
 * sizes, the notice on a short passphrase, the mismatch hint and the eye toggle. They also check
 * the EULA text and its yes and no paths.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include "helper/dialog_hooks.h"
#include "shell_window.h"
#include "widgets/common_widgets/eula_dialog.h"
#include "widgets/common_widgets/passphrase_dialog.h"

namespace {

// One row of the rule table: name becomes the test's suffix, and valid is the expected answer for
// the other fields.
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
  EXPECT_EQ(passphraseEntriesValid(c.isNew, QString::fromUtf8(c.passphrase), QString::fromUtf8(c.repeat),
                                   QString::fromUtf8(c.userName)),
            c.valid);
}

// The rows show a returning user needs six characters: five fails, six spaces pass. A new user's
// repeat must match exactly, since a case-only difference fails. A user name of five characters
// ("annab") fails where "annabel" passes.
INSTANTIATE_TEST_SUITE_P(Cases, PassphraseRuleTest,
                         ::testing::Values(EntryCase{"returningFive", false, "abcde", "", "", false},
                                           EntryCase{"returningSix", false, "abcdef", "", "", true},
                                           EntryCase{"returningSpaces", false, "      ", "", "", true},
                                           EntryCase{"newShortName", true, "abcdef", "abcdef", "annab", false},
                                           EntryCase{"newCaseOnly", true, "abcdef", "ABCDEF", "annabel", false},
                                           EntryCase{"newValid", true, "abcdef", "abcdef", "annabel", true},
                                           // "é" in decomposed form is two UTF-16 units: 3 of them make 6.
                                           EntryCase{"utf16Units", false,
                                                     "e\xCC\x81"
                                                     "e\xCC\x81"
                                                     "e\xCC\x81",
                                                     "", "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

class LoginDialogTest : public ShellWindowTest {
 protected:
  // Looks up a line edit by object name in the top route. It returns null when no route is open or
  // no such field exists, which lets tests check which fields a form has.
  QLineEdit* field(const char* name) const {
    return top() ? top()->findChild<QLineEdit*>(QString::fromLatin1(name)) : nullptr;
  }
  QVariant m_result;
  bool m_finished = false;
  // Opens the dialog and records the value its completion delivers, with the window as the
  // callback's context. m_finished lets tests wait until the answer has arrived.
  void open(bool isNew) {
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
  EXPECT_EQ(top()->findChild<DialogCard*>()->cardSize(), QSize(400, 225));
  // Five characters fail the returning-user rule, so Return raises a notice above the dialog
  // instead of finishing.
  QTest::keyClicks(field("passphraseDialogPassphrase"), QStringLiteral("abcde"));
  QTest::keyClick(field("passphraseDialogPassphrase"), Qt::Key_Return);
  settle();
  ASSERT_EQ(routeCount(), 2);  // the notice over the dialog
  EXPECT_EQ(top()->findChild<QLabel*>(QStringLiteral("infoDialogHeader"))->text(), QStringLiteral("Notice"));
  top()->close();
  settle();
  // One more character makes six, which passes; the result is the passphrase followed by an empty
  // user name.
  QTest::keyClicks(field("passphraseDialogPassphrase"), QStringLiteral("f"));
  clickInTop(QStringLiteral("passphraseDialogConfirm"));
  ASSERT_TRUE(waitUntil([&] { return m_finished; }));
  EXPECT_EQ(m_result.toStringList(), (QStringList{QStringLiteral("abcdef"), QString()}));
}

TEST_F(LoginDialogTest, FirstRunFormFocusEnterAndStaleMismatchHint) {
  open(true);
  // The first-run form is taller than the short form's 225 and focuses the user name field first.
  EXPECT_EQ(top()->findChild<DialogCard*>()->cardSize(), QSize(400, 525));
  ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == field("passphraseDialogUserName"); }));
  auto* hint = top()->findChild<QLabel*>(QStringLiteral("passphraseDialogMismatch"));
  // Typing only in the repeat field while the passphrase is empty shows the mismatch hint.
  QTest::keyClicks(field("passphraseDialogRepeat"), QStringLiteral("secret1"));
  settle();
  EXPECT_EQ(hint->text(), QStringLiteral("Passphrase does not match"));
  QTest::keyClicks(field("passphraseDialogPassphrase"), QStringLiteral("secret1"));
  settle();
  EXPECT_EQ(hint->text(), QStringLiteral("Passphrase does not match"));  // only repeat edits update it
  QTest::keyClicks(field("passphraseDialogUserName"), QStringLiteral("captain"));
  // Return in the user name field submits the whole form, because all three entries are valid by
  // now.
  QTest::keyClick(field("passphraseDialogUserName"), Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return m_finished; }));
  EXPECT_EQ(m_result.toStringList(), (QStringList{QStringLiteral("secret1"), QStringLiteral("captain")}));
}

TEST_F(LoginDialogTest, EyeTogglesBothFieldsAndTheNextDialogStartsHidden) {
  open(true);
  QLineEdit* pass = field("passphraseDialogPassphrase");
  QLineEdit* repeat = field("passphraseDialogRepeat");
  EXPECT_EQ(pass->echoMode(), QLineEdit::Password);
  // Triggering the eye action on the passphrase field switches both fields to plain echo.
  pass->findChild<QAction*>(QStringLiteral("passphraseDialogPassphraseEye"))->trigger();
  ASSERT_TRUE(waitUntil([&] { return repeat->echoMode() == QLineEdit::Normal; }));
  EXPECT_EQ(pass->echoMode(), QLineEdit::Normal);
  top()->close();
  settle();
  settle();
  // A fresh dialog starts in password echo again, so the eye state is not carried over.
  open(false);
  EXPECT_EQ(field("passphraseDialogPassphrase")->echoMode(), QLineEdit::Password);
}

TEST_F(LoginDialogTest, EscapeAndOutsideLeaveBothDialogsOpen) {
  showEulaDialog(window());
  open(false);
  // Escape and outside taps leave both routes; after the top one is closed they still leave the
  // EULA route.
  pressEscape();
  tapOutside();
  settle();
  EXPECT_EQ(routeCount(), 2);
  top()->close();
  pressEscape();
  tapOutside();
  settle();
  EXPECT_EQ(routeCount(), 1);
}

TEST_F(LoginDialogTest, EulaShowsTheLicenceYesClosesNoExitsWithZero) {
  int exitCode = -1;
  // The exit hook is replaced so No records the code instead of ending the process;
  // resetDialogHooks at the end restores it.
  dialogHooks().exitApplication = [&](int code) { exitCode = code; };
  bool closed = false;
  showEulaDialog(window()).then(window(), [&](const QVariant&) { closed = true; });
  auto* text = top()->findChild<QTextEdit*>(QStringLiteral("eulaDialogText"));
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("Permission is hereby granted, free of charge,")));
  // Shown as wrapped paragraphs: no hard break inside a sentence, provisions on their own lines.
  EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("obtaining a copy of this software")));
  EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("provisions:\n1.  During")));
  EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Software.\n\nTHE SOFTWARE")));
  // The raw eulaText is checked apart from the widget text: its section break, numbered provisions
  // and trailing newline.
  EXPECT_TRUE(eulaText().contains(QStringLiteral("SOFTWARE.\n\nWhen you use the Product")));
  EXPECT_TRUE(eulaText().contains(QStringLiteral("\n2.  Your use")));
  EXPECT_TRUE(eulaText().endsWith(QStringLiteral("prohibited by law)\n")));
  // No leaves the dialog open with exit code 0, so Yes can still be clicked afterwards to close
  // it.
  clickInTop(QStringLiteral("eulaDialogNo"));
  EXPECT_EQ(exitCode, 0);
  clickInTop(QStringLiteral("eulaDialogYes"));
  ASSERT_TRUE(waitUntil([&] { return closed; }));
  resetDialogHooks();
}
