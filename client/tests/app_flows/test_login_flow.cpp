// The login as a player goes through it: what a refused or broken answer
// shows, that the form always comes back, where the keyboard focus goes, and
// that the progress strip stays until the main layout shows.
#include <QApplication>
#include <QFile>
#include <QLabel>

#include <memory>

#include "app_fixture.h"
#include "helper/user_name_rule.h"
#include "support/refused_threads.h"
#include "widgets/kit/tight_label.h"

// Adds helpers for driving the login form: reaching the first-run form, filling it in for the
// shared player, looking for the progress strip among all routes, and typing to whatever has the
// focus.
class LoginFlowTest : public AppTest {
 protected:
  // Starts a first run and answers the licence question.
  void toFirstRunForm() {
    startApp();
    // Makes the window active so that keyboard focus can land in its fields, which typeKeys and
    // pressKey rely on.
    QApplication::setActiveWindow(m_app.get());
    ASSERT_TRUE(waitUntil([&] { return topIs("eulaDialogRoute"); }));
    click(inTop<QWidget>("eulaDialogYes"));
    // Waiting for the user name field as well makes sure the new-account form is complete before
    // it is filled.
    ASSERT_TRUE(waitUntil([&] { return topIs("passphraseDialogRoute") && newForm(); }));
  }
  void fillFirstRunForm() {
    type("passphraseDialogUserName", userName);
    type("passphraseDialogPassphrase", passphrase);
    type("passphraseDialogRepeat", passphrase);
  }
  bool newForm() const { return inTop<QLineEdit>("passphraseDialogUserName") != nullptr; }
  // Looks through every route, not only the top one, so the strip still counts while an error box
  // lies over it.
  bool stripOpen() const {
    const auto routes = navigatorKey().currentNavigator()->routes();
    return std::any_of(routes.begin(), routes.end(),
                       [](ModalRoute* route) { return route->objectName() == QLatin1String("progressDialogRoute"); });
  }
  // Keys as a player types them: to whatever has the keyboard focus.
  static void typeKeys(const QString& text) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), text);
  }
  static void pressKey(Qt::Key key) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), key);
  }
  QString errorText() const {
    auto* message = inTop<QLabel>("errorDialogMessage");
    return message ? message->text() : QStringLiteral("<none>");
  }
};

// One replaced library answer: name becomes the test's suffix, answer is the raw text returned for
// symbol, and shown is the message text the error box must show.
struct RefusalCase {
  const char* name;
  const char* symbol;  // the library export whose answer is replaced
  const char* answer;
  const char* shown;
};

class LoginRefusalTest : public LoginFlowTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(LoginRefusalTest, TheAnswerIsShownPlainlyAndTheFormComesBack) {
  const RefusalCase& c = GetParam();
  // The answer is injected before the client starts, so the login's call to that export already
  // gets the replaced answer.
  inject(c.symbol, c.answer);
  toFirstRunForm();
  fillFirstRunForm();
  click(inTop<QWidget>("passphraseDialogConfirm"));
  ASSERT_TRUE(waitUntil([&] { return topIs("errorDialogRoute"); }));
  EXPECT_EQ(errorText(), QString::fromUtf8(c.shown));
  // Plain text keeps markup such as "<b>disk</b>" in the answer visible as written instead of
  // rendering it.
  EXPECT_EQ(inTop<QLabel>("errorDialogMessage")->textFormat(), Qt::PlainText);
  EXPECT_FALSE(stripOpen());
  click(inTop<QWidget>("errorDialogClose"));
  // No account was made: the new-account form comes back, and a second try gets in.
  ASSERT_TRUE(waitUntil([&] { return topIs("passphraseDialogRoute"); }));
  // The new-account form must come back, and the second attempt must reach the main layout.
  ASSERT_TRUE(newForm());
  fillFirstRunForm();
  click(inTop<QWidget>("passphraseDialogConfirm"));
  ASSERT_TRUE(waitUntil([] { return mainShown(); }, loadTimeout));
}

// A JSON envelope shows its errorDescription, any other text is shown as it came, and an empty
// answer shows a fixed sentence.
INSTANTIATE_TEST_SUITE_P(
    Answers, LoginRefusalTest,
    ::testing::Values(
        RefusalCase{"initialiseRefused", "M14", R"({"errorId": 3, "errorDescription": "User name is taken."})",
                    "User name is taken."},
        RefusalCase{"initialiseNotJson", "M14", "Internal failure: <b>disk</b>", "Internal failure: <b>disk</b>"},
        RefusalCase{"initialiseNotAnEnvelope", "M14", "[1, 2]", "[1, 2]"},
        RefusalCase{"initialiseEmpty", "M14", "", "The game library gave no answer."},
        RefusalCase{"checkNotJson", "M13", "Database cannot be opened", "Database cannot be opened"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginFlowTest, EscapeClosesEachMessageBoxAndTypingGoesOnInThePassphraseField) {
  loginFirstRun(userName, passphrase);
  restartApp();
  QApplication::setActiveWindow(m_app.get());
  ASSERT_TRUE(waitUntil([&] { return topIs("passphraseDialogRoute"); }));
  auto* field = inTop<QLineEdit>("passphraseDialogPassphrase");
  // On the returning form, focus goes to the passphrase field by itself.
  ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == field; }));
  // Too short: the notice speaks of the passphrase alone (this form has no user name).
  typeKeys(QStringLiteral("short"));
  // Return submits the form, and "short" is refused with an info notice.
  pressKey(Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return topIs("infoDialogRoute"); }));
  const QString notice = inTop<QLabel>("infoDialogMessage")->text();
  EXPECT_TRUE(notice.contains(QStringLiteral("passphrase"))) << notice.toStdString();
  EXPECT_FALSE(notice.contains(QStringLiteral("user name"))) << notice.toStdString();
  EXPECT_FALSE(notice.contains(QStringLiteral("repeat"), Qt::CaseInsensitive)) << notice.toStdString();
  pressKey(Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&] { return topIs("passphraseDialogRoute"); }));
  typeKeys(QStringLiteral("-wrong"));
  // Focus goes back to the same field with its text kept, so the keys are appended: "short" +
  // "-wrong" gives "short-wrong".
  EXPECT_EQ(field->text(), QStringLiteral("short-wrong"));
  // Wrong: the error box lies over a new passphrase dialog and takes the keys.
  pressKey(Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return topIs("errorDialogRoute"); }));
  pressKey(Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&] { return topIs("passphraseDialogRoute"); }));
  typeKeys(passphrase);
  // The field is looked up again because a new passphrase dialog has replaced the old one, and the
  // new field holds only what was just typed.
  EXPECT_EQ(inTop<QLineEdit>("passphraseDialogPassphrase")->text(), passphrase);
  pressKey(Qt::Key_Return);
  ASSERT_TRUE(waitUntil([] { return mainShown(); }, loadTimeout));
}

TEST_F(LoginFlowTest, TheProgressStripStaysUpUntilTheMainLayoutShows) {
  toFirstRunForm();
  fillFirstRunForm();
  click(inTop<QWidget>("passphraseDialogConfirm"));
  ASSERT_TRUE(waitUntil([&] { return stripOpen(); }));
  bool bareSplash = false;
  ASSERT_TRUE(waitUntil(
      [&] {
        // Every check made while waiting records a moment with neither the strip nor the main
        // layout showing, and a single such moment fails the test.
        if (!mainShown() && !stripOpen()) bareSplash = true;
        return mainShown();
      },
      loadTimeout));
  EXPECT_FALSE(bareSplash);
  EXPECT_TRUE(waitUntil([&] { return top() == nullptr; }));  // and it goes with the splash
}

TEST_F(LoginFlowTest, ALoginWorkerThatCannotStartClosesTheStripAndTheFormComesBack) {
  toFirstRunForm();
  fillFirstRunForm();
  // While this object lives, the login worker thread cannot start; it is released only after the
  // error shows, so the next attempt can get in.
  auto refused = std::make_unique<RefusedThreads>();
  click(inTop<QWidget>("passphraseDialogConfirm"));
  ASSERT_TRUE(waitUntil([&] { return topIs("errorDialogRoute"); }));
  refused.reset();
  EXPECT_TRUE(errorText().contains(QStringLiteral("could not be started"))) << errorText().toStdString();
  EXPECT_FALSE(stripOpen());
  click(inTop<QWidget>("errorDialogClose"));
  ASSERT_TRUE(waitUntil([&] { return topIs("passphraseDialogRoute") && newForm(); }));
  fillFirstRunForm();
  click(inTop<QWidget>("passphraseDialogConfirm"));
  ASSERT_TRUE(waitUntil([] { return mainShown(); }, loadTimeout));
}

TEST_F(LoginFlowTest, AnUnreadableDatabaseIsReportedAndThePlayerIsNotLeftOnTheSplash) {
  loginFirstRun(userName, passphrase);
  restartApp([&] {
    // The side files are removed and the database is overwritten with 8192 bytes of 'x' while
    // nothing has it open, leaving a file that cannot be read as a database.
    for (const char* file : {"/bcr.db-wal", "/bcr.db-shm"}) QFile::remove(dataDir() + QLatin1String(file));
    QFile database(dataDir() + QStringLiteral("/bcr.db"));
    ASSERT_TRUE(database.open(QIODevice::WriteOnly | QIODevice::Truncate));
    database.write(QByteArray(8192, 'x'));
  });
  // The damaged data may be taken for a first run or for a returning player, so both paths are
  // handled.
  ASSERT_TRUE(waitUntil([&] { return topIs("eulaDialogRoute") || topIs("passphraseDialogRoute"); }));
  if (topIs("eulaDialogRoute")) click(inTop<QWidget>("eulaDialogYes"));
  ASSERT_TRUE(waitUntil([&] { return topIs("passphraseDialogRoute"); }));
  if (newForm()) {
    fillFirstRunForm();
  } else {
    type("passphraseDialogPassphrase", passphrase);
  }
  click(inTop<QWidget>("passphraseDialogConfirm"));
  ASSERT_TRUE(waitUntil([&] { return topIs("errorDialogRoute"); }, loadTimeout));
  EXPECT_FALSE(errorText().isEmpty());
  // The message must not pass on the raw text of a JSON exception.
  EXPECT_FALSE(errorText().contains(QStringLiteral("json.exception"))) << errorText().toStdString();
  EXPECT_FALSE(stripOpen());
  click(inTop<QWidget>("errorDialogClose"));
  ASSERT_TRUE(waitUntil([&] { return topIs("passphraseDialogRoute"); }));
  // Closing the error leaves the player on the form and not in the main layout.
  EXPECT_FALSE(mainShown());
}
