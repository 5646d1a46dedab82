// The custom-token form: its checks on Confirm, the award in satoshi, the
// price question and the issue, over the stand-in.
#include <QComboBox>
#include <QPlainTextEdit>

#include "helper/theme.h"
#include "shop_screens/shop_fixture.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/shop/shop_actions.h"

namespace {

using ShopActions::CustomTokenEntry;

// The baseline entry that passes every check. Its fields come in the same order as the M93 call
// records them later: ticker "FISH" (4 characters, the shortest allowed), name, an empty url,
// supply "100", description, and award "7", which is one of awardChoices so fill can find it in
// the combo box.
CustomTokenEntry valid() { return {"FISH", "Fish token", "", "100", "A token of the sea", QStringLiteral("7")}; }

// Each case starts from valid(), changes one field, and names the error field it expects through a
// pointer to a CustomTokenErrors member, so one loop covers all five fields. An empty expected
// message means the value must pass, which pins the limits: a ticker of 4 or 12 characters passes
// while 3 and 13 fail; a name of 16 passes while 17 and 3 fail; a supply of 3 or 7777 passes while
// 2 and 7778 fail; "00042" passes as 42. A twenty-digit supply gets the range message, not the
// whole-number one, while "3.5" and "." get the whole-number message.
TEST(CustomTokenChecks, EachFieldHasItsMessage) {
  const QString ticker = QStringLiteral("Token ticker should be between 4 and 12 characters long");
  const QString name = QStringLiteral("Token name should be between 4 and 16 characters long");
  const QString range = QStringLiteral("Token supply value should be between 3 and 7777");
  const QString whole = QStringLiteral("Token supply should be a whole number");
  const struct {
    // Applied to a fresh copy of valid(), so no case sees another case's change.
    std::function<void(CustomTokenEntry&)> change;
    // Pointer to the one CustomTokenErrors member the case checks; the other fields are checked
    // together through any() below.
    QString ShopActions::CustomTokenErrors::*field;
    QString message;
  } cases[] = {
      {[](auto& e) { e.ticker = ""; }, &ShopActions::CustomTokenErrors::ticker, "Please enter a token ticker"},
      {[](auto& e) { e.ticker = "ABC"; }, &ShopActions::CustomTokenErrors::ticker, ticker},
      {[](auto& e) { e.ticker = "ABCD"; }, &ShopActions::CustomTokenErrors::ticker, ""},
      {[](auto& e) { e.ticker = "ABCDEFGHIJKL"; }, &ShopActions::CustomTokenErrors::ticker, ""},
      {[](auto& e) { e.ticker = "ABCDEFGHIJKLM"; }, &ShopActions::CustomTokenErrors::ticker, ticker},
      {[](auto& e) { e.name = ""; }, &ShopActions::CustomTokenErrors::name, "Please enter a token name"},
      {[](auto& e) { e.name = QString(16, 'n'); }, &ShopActions::CustomTokenErrors::name, ""},
      {[](auto& e) { e.name = QString(17, 'n'); }, &ShopActions::CustomTokenErrors::name, name},
      {[](auto& e) { e.name = "abc"; }, &ShopActions::CustomTokenErrors::name, name},
      {[](auto& e) { e.supply = ""; }, &ShopActions::CustomTokenErrors::supply, "Please enter a token supply value"},
      {[](auto& e) { e.supply = "2"; }, &ShopActions::CustomTokenErrors::supply, range},
      {[](auto& e) { e.supply = "3"; }, &ShopActions::CustomTokenErrors::supply, ""},
      {[](auto& e) { e.supply = "7777"; }, &ShopActions::CustomTokenErrors::supply, ""},
      {[](auto& e) { e.supply = "7778"; }, &ShopActions::CustomTokenErrors::supply, range},
      {[](auto& e) { e.supply = "00042"; }, &ShopActions::CustomTokenErrors::supply, ""},
      {[](auto& e) { e.supply = "12345678901234567890"; }, &ShopActions::CustomTokenErrors::supply, range},
      {[](auto& e) { e.supply = "3.5"; }, &ShopActions::CustomTokenErrors::supply, whole},
      {[](auto& e) { e.supply = "."; }, &ShopActions::CustomTokenErrors::supply, whole},
      {[](auto& e) { e.award.reset(); }, &ShopActions::CustomTokenErrors::award, "Please choose a value"},
      {[](auto& e) { e.description = ""; }, &ShopActions::CustomTokenErrors::description, "Please enter a description"},
      {[](auto& e) { e.description = QString(120, 'd'); }, &ShopActions::CustomTokenErrors::description, ""},
      {[](auto& e) { e.description = QString(121, 'd'); }, &ShopActions::CustomTokenErrors::description,
       "Maximum of 120 characters are allowed"},
  };
  EXPECT_FALSE(ShopActions::validateCustomToken(valid()).any());
  for (const auto& c : cases) {
    CustomTokenEntry entry = valid();
    c.change(entry);
    const ShopActions::CustomTokenErrors errors = ShopActions::validateCustomToken(entry);
    // The message is streamed so a failing case can be told apart in the output.
    EXPECT_EQ(errors.*c.field, c.message) << c.message.toStdString();
    // any() must be true exactly when a message is expected, which shows the changed field is the
    // only one that trips.
    EXPECT_EQ(errors.any(), !c.message.isEmpty()) << c.message.toStdString();
  }
}

// Each choice is a BCH amount sent as satoshi, at 100,000,000 per coin: "0.07" gives 7,000,000 and
// "77" gives 7,700,000,000, which is past the 32-bit integer range.
TEST(CustomTokenChecks, TheAwardGoesInSatoshi) {
  const QStringList expected{"7000000", "70000000", "700000000", "7700000000"};
  // ASSERT rather than EXPECT, so the loop below never indexes past a shorter list.
  ASSERT_EQ(ShopActions::awardChoices(), (QStringList{"0.07", "0.7", "7", "77"}));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ShopActions::awardText(ShopActions::awardChoices()[i]), expected[i]);
}

// Adds helpers for reaching, filling and reading the custom-token dialog on top of the shop
// fixture.
class CustomTokenTest : public ShopTest {
 protected:
  // Logs in, opens the shop and taps the custom-token entry of the market list, then waits for the
  // dialog route to be on top before any field is touched.
  void openForm() {
    loginFirstRun();
    openShop();
    clickNamed("marketListItem_custom-token_custom-token");
    ASSERT_TRUE(waitUntil([&] { return topIs("customTokenDialogRoute"); }));
  }
  // Fills the form the way a user would. The award is set only when the entry has one, so an entry
  // with a reset award leaves the combo box on its placeholder.
  void fill(const CustomTokenEntry& e) {
    type("customTokenTicker", e.ticker);
    type("customTokenName", e.name);
    type("customTokenUrl", e.url);
    type("customTokenSupply", e.supply);
    if (e.award) {
      auto* award = inTop<QComboBox>("customTokenAward");
      const int index = award->findText(*e.award);
      award->setCurrentIndex(index);
      // setCurrentIndex alone does not emit activated in Qt, so the signal is emitted by hand for
      // the form to take the choice. findText returns -1 for an unknown text, which would clear
      // the selection.
      Q_EMIT award->activated(index);
    }
    // The description is a QPlainTextEdit, so key clicks go to it directly.
    QTest::keyClicks(inTop<QPlainTextEdit>("customTokenDescription"), e.description);
  }
  // Returns the label's text only while it is visible within the top dialog. A missing or hidden
  // label reads as an empty string, so "no message" compares equal to QString().
  QString error(const char* name) const {
    auto* label = inTop<QLabel>(name);
    return label && label->isVisibleTo(top()) ? label->text() : QString();
  }
};

TEST_F(CustomTokenTest, TheAwardHintLooksLikeAHintUntilAValueIsChosen) {
  openForm();
  auto* award = inTop<QComboBox>("customTokenAward");
  const QColor accent(Theme::accent);
  // Counts the pixels of the rendered combo box that lie close to the accent colour. The closeness
  // is the sum of the absolute channel differences; for example, differences of 10, 8 and 5 sum to
  // 23 and are counted, while 24 is not.
  const auto accentPixels = [&] {
    const QImage image = award->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (qAbs(c.red() - accent.red()) + qAbs(c.green() - accent.green()) + qAbs(c.blue() - accent.blue()) < 24)
          ++count;
      }
    return count;
  };
  // With no value chosen, the placeholder is drawn with no pixel near the accent.
  EXPECT_EQ(accentPixels(), 0);
  // The same selection-and-signal pair as in fill, choosing "0.07". Afterwards more than 5
  // accent-like pixels must appear.
  award->setCurrentIndex(0);
  Q_EMIT award->activated(0);
  EXPECT_GT(accentPixels(), 5);
}

TEST_F(CustomTokenTest, ConfirmShowsEveryMessageUnderItsFieldAndSendsNothing) {
  openForm();
  EXPECT_EQ(inTop<QComboBox>("customTokenAward")->placeholderText(), QStringLiteral("Award (BCH)"));
  click(inTop<QWidget>("customTokenConfirm"));
  // Lets pending reactions run, so the error labels reflect the check before they are read.
  drainCellReactions();
  EXPECT_EQ(error("customTokenTickerError"), QStringLiteral("Please enter a token ticker"));
  EXPECT_EQ(error("customTokenNameError"), QStringLiteral("Please enter a token name"));
  EXPECT_EQ(error("customTokenSupplyError"), QStringLiteral("Please enter a token supply value"));
  EXPECT_EQ(error("customTokenAwardError"), QStringLiteral("Please choose a value"));
  EXPECT_EQ(error("customTokenDescriptionError"), QStringLiteral("Please enter a description"));
  // Every text field right, no award: only the award's message.
  CustomTokenEntry entry = valid();
  // The award is reset, so fill leaves the combo box unchosen and only the award message may
  // remain.
  entry.award.reset();
  fill(entry);
  click(inTop<QWidget>("customTokenConfirm"));
  drainCellReactions();
  // The ticker message from the first Confirm is gone, so the messages are worked out again on
  // each Confirm rather than kept.
  EXPECT_EQ(error("customTokenTickerError"), QString());
  EXPECT_EQ(error("customTokenAwardError"), QStringLiteral("Please choose a value"));
  // Nothing is recorded for M93, and the form stays on top.
  EXPECT_TRUE(callsOf("M93").isEmpty());
  EXPECT_TRUE(topIs("customTokenDialogRoute"));
}

TEST_F(CustomTokenTest, TheSupplyFieldKeepsOnlyDigitsAndPoints) {
  openForm();
  // Letters are dropped while digits and the point are kept. A fractional value can therefore
  // still reach the check, where it gets the whole-number message.
  type("customTokenSupply", "1a2.3b");
  EXPECT_EQ(inTop<QLineEdit>("customTokenSupply")->text(), QStringLiteral("12.3"));
}

TEST_F(CustomTokenTest, APricedTokenIsAskedForAndNoKeepsTheForm) {
  openForm();
  // Turning off the satoshi display does not change what is sent: the award "7" still goes out as
  // 700000000 (7 × 100,000,000).
  globalStateContainer().read(sharedPrefsProvider).setShowSatoshi(false);
  fill(valid());
  // The answer's TotalCost of 5 is what replaces "#p" in the price question checked below.
  inject("M93", R"({"TotalCost": 5})");
  click(inTop<QWidget>("customTokenConfirm"));
  ASSERT_TRUE(waitUntil([&] { return topIs("confirmDialogRoute"); }));
  EXPECT_EQ(callsOf("M93"), (QList<QStringList>{{"FISH", "Fish token", "", "100", "A token of the sea", "700000000"}}));
  QString question = appString("custom_token_price");
  question.replace("#p", "5");
  EXPECT_EQ(inTop<QLabel>("confirmDialogQuestion")->text(), question);
  // Answering No returns to the form with its ticker and award intact, and nothing is recorded for
  // M93c.
  click(inTop<QWidget>("confirmDialogNo"));
  ASSERT_TRUE(waitUntil([&] { return topIs("customTokenDialogRoute"); }));
  EXPECT_EQ(inTop<QLineEdit>("customTokenTicker")->text(), QStringLiteral("FISH"));
  EXPECT_EQ(inTop<QComboBox>("customTokenAward")->currentText(), QStringLiteral("7"));
  EXPECT_TRUE(callsOf("M93c").isEmpty());
}

TEST_F(CustomTokenTest, ARefusedPricingKeepsTheFormWithItsValues) {
  openForm();
  fill(valid());
  // A plain-text answer instead of JSON is shown word for word in an error dialog. Closing that
  // dialog returns to the form with its values.
  inject("M93", "Ticker already taken");
  click(inTop<QWidget>("customTokenConfirm"));
  ASSERT_TRUE(waitUntil([&] { return topIs("errorDialogRoute"); }));
  EXPECT_EQ(inTop<QLabel>("errorDialogMessage")->text(), QStringLiteral("Ticker already taken"));
  click(inTop<QWidget>("errorDialogClose"));
  ASSERT_TRUE(waitUntil([&] { return topIs("customTokenDialogRoute"); }));
  EXPECT_EQ(inTop<QLineEdit>("customTokenName")->text(), QStringLiteral("Fish token"));
}

TEST_F(CustomTokenTest, YesIssuesTheTokenAndClosesTheForm) {
  openForm();
  fill(valid());
  inject("M93", R"({"TotalCost": 100000000})");
  inject("M93c", "OK");
  click(inTop<QWidget>("customTokenConfirm"));
  ASSERT_TRUE(waitUntil([&] { return topIs("confirmDialogRoute"); }));
  // Yes makes exactly one M93c call and shows the info dialog with the custom_token_header text.
  click(inTop<QWidget>("confirmDialogYes"));
  ASSERT_TRUE(waitUntil([&] { return topIs("infoDialogRoute"); }));
  EXPECT_EQ(inTop<QLabel>("infoDialogHeader")->text(), appString("custom_token_header"));
  EXPECT_EQ(callsOf("M93c").size(), 1);
  // Polled rather than checked once, until the form's widget no longer exists under the app.
  EXPECT_TRUE(waitUntil([&] { return m_app->findChild<QWidget*>("customTokenDialog") == nullptr; }));
}

TEST_F(CustomTokenTest, ARefusedIssueClosesTheQuestionAndTheFormThenShowsTheRefusal) {
  openForm();
  fill(valid());
  inject("M93", R"({"TotalCost": 5})");
  inject("M93c", "Not enough coins");
  click(inTop<QWidget>("customTokenConfirm"));
  ASSERT_TRUE(waitUntil([&] { return topIs("confirmDialogRoute"); }));
  click(inTop<QWidget>("confirmDialogYes"));
  ASSERT_TRUE(waitUntil([&] { return topIs("errorDialogRoute"); }));
  EXPECT_EQ(inTop<QLabel>("errorDialogMessage")->text(), QStringLiteral("Not enough coins"));
  click(inTop<QWidget>("errorDialogClose"));
  // After a refused issue, closing the error leaves nothing on top, so both the question and the
  // form are already gone.
  ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }));
}

TEST_F(CustomTokenTest, CancelAndATapOutsideCloseWithoutSending) {
  openForm();
  fill(valid());
  // Cancel closes the filled form without sending anything.
  click(inTop<QWidget>("customTokenCancel"));
  ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }));
  clickNamed("marketListItem_custom-token_custom-token");
  ASSERT_TRUE(waitUntil([&] { return topIs("customTokenDialogRoute"); }));
  // Reopening gives empty fields and an award index of -1, so the award shows its placeholder
  // again.
  EXPECT_TRUE(inTop<QLineEdit>("customTokenTicker")->text().isEmpty()) << "the form opens empty";
  EXPECT_EQ(inTop<QComboBox>("customTokenAward")->currentIndex(), -1);
  // Unlike the order dialog, this form closes on a tap outside.
  tapOutside();
  ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }));
  EXPECT_TRUE(callsOf("M93").isEmpty());
}

}  // namespace
