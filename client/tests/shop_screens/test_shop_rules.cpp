// The shop over the stand-in's own shop rules (its "shop-wallet-branches"
// scenario): the open order, checkout, buying with ore and a custom token,
// with no answer injected.
#include <QComboBox>
#include <QPlainTextEdit>

#include "helper/theme.h"
#include "shop_screens/shop_fixture.h"
#include "widgets/kit/shell_strings.h"

namespace {

// Each test logs in first and then opens the shop through `openScenarioShop`, which needs the
// logged-in session.
class ShopRulesTest : public ShopTest {
 protected:
  // Loads the scenario into the logged-in player's session and opens the
  // shop over it.
  void openScenarioShop() {
    const Json loaded = control({{"cmd", "scenario"}, {"name", "shop-wallet-branches"}});
    // The ASSERT only leaves this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    ASSERT_TRUE(loaded.value("ok", false)) << loaded.dump();
    TopBarActions::tapPage(ActiveMenu::shop);
    // Opening the page builds the list later. Waiting for the "boat" card as well as the list
    // means the checks below read a list that is built, not an empty one.
    ASSERT_TRUE(waitUntil([&] { return list() != nullptr && card("boat") != nullptr; }));
    drainCellReactions();
    // With no route on top, no error dialog was raised by reading the order.
    ASSERT_EQ(top(), nullptr) << "the open order reads without an error";
  }
};

TEST_F(ShopRulesTest, TheLibrarysOrderShowsAndItsNewMarksAndWithdrawnOffersToo) {
  loginFirstRun();
  ASSERT_NO_FATAL_FAILURE(openScenarioShop());
  EXPECT_EQ(card("bait")->look().fill, Theme::color(Theme::lightAccent));
  EXPECT_TRUE(card("boat")->offer().isNew);
  EXPECT_FALSE(card("motor-boat")->offer().isNew);
  EXPECT_TRUE(card("cannon-mk1")->offer().isNew);
  EXPECT_DOUBLE_EQ(card("anti-infantry-ammo")->look().opacity, 0.6);
  EXPECT_DOUBLE_EQ(card("cargo-plate-mk1")->look().opacity, 1.0);
  // This card is fully opaque yet grey-filled, so opacity and grey fill are separate marks.
  EXPECT_EQ(card("cargo-plate-mk1")->look().fill, ShopListItem::greyFill());
}

TEST_F(ShopRulesTest, TakingALineOutAndCheckingOutPaysForTheOrder) {
  loginFirstRun();
  ASSERT_NO_FATAL_FAILURE(openScenarioShop());
  // A tap on a line in the order removes it: the library records one M25 call with that line's
  // code, and the card turns white.
  clickNamed("shopItem_box-small");
  EXPECT_EQ(callsOf("M25"), (QList<QStringList>{{"box-small"}}));
  EXPECT_EQ(card("box-small")->look().fill, QColor(Qt::white));
  clickNamed("shopCheckout");
  ASSERT_TRUE(waitUntil([&] { return topIs("orderDialogRoute"); }));
  click(inTop<QWidget>("orderDialogYes"));
  // Ten seconds, longer than the other waits, for the payment to be answered. On failure the
  // message names the route on top, or "none".
  ASSERT_TRUE(waitUntil([&] { return topIs("infoDialogRoute"); }, std::chrono::seconds(10)))
      << (top() ? top()->objectName().toStdString() : "none");
  EXPECT_EQ(inTop<QLabel>("infoDialogHeader")->text(), appString("shop_order_success_header"));
  // The sound list is filtered by name, since other sounds may also have been played.
  EXPECT_TRUE(waitUntil([] { return !playedSounds().filter("shop_payment.mp3").isEmpty(); }));
  // The card is null-checked because the list can be rebuilt after checkout.
  EXPECT_TRUE(waitUntil([&] { return card("bait") && card("bait")->look().fill == QColor(Qt::white); }))
      << "the new order is empty";
}

TEST_F(ShopRulesTest, AWithdrawnAmmoOfferIsRefusedByTheLibrary) {
  loginFirstRun();
  ASSERT_NO_FATAL_FAILURE(openScenarioShop());
  clickNamed("shopItem_anti-infantry-ammo");
  // The tap itself leads to the error dialog, with no confirmation first; only a non-empty message
  // is checked, not its text.
  ASSERT_TRUE(waitUntil([&] { return topIs("errorDialogRoute"); }));
  EXPECT_FALSE(inTop<QLabel>("errorDialogMessage")->text().isEmpty());
}

TEST_F(ShopRulesTest, OreBuysWhatItCoversAndIsRefusedOtherwise) {
  loginFirstRun();
  ASSERT_NO_FATAL_FAILURE(openScenarioShop());
  const Shared<ShopContent> shop = globalStateContainer().value(shopDataProvider);
  ASSERT_TRUE(shop && shop->OreItems && !shop->OreItems->empty());
  // The codes come from the shop data in global state and are collected before any purchase, so
  // the loop walks a fixed list. An item with no code gives empty text.
  const QList<QString> codes = [&] {
    QList<QString> all;
    for (const ShopItem& item : *shop->OreItems) all << item.Code.value_or(QString());
    return all;
  }();
  int refused = 0;
  int bought = 0;
  for (const QString& code : codes) {
    ShopListItem* item = card(code);
    // Codes with no card, or whose offer is not tappable, are skipped and counted in neither
    // total.
    if (!item || !ShopListItem::tappable(item->offer())) continue;
    clickNamed(QStringLiteral("shopItem_") + code);
    ASSERT_TRUE(waitUntil([&] { return topIs("confirmDialogRoute"); }));
    click(inTop<QWidget>("confirmDialogYes"));
    // After Yes, either the dialogs all close (bought) or an error dialog opens (refused).
    ASSERT_TRUE(waitUntil([&] { return top() == nullptr || topIs("errorDialogRoute"); }));
    if (topIs("errorDialogRoute")) {
      ++refused;
      click(inTop<QWidget>("errorDialogClose"));
      ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }));
    } else {
      ++bought;
    }
    drainCellReactions();
  }
  EXPECT_GE(bought, 1);
  // Each confirmed tap makes exactly one M22 call, accepted or not. For example, three tappable
  // items with one refused give three calls.
  EXPECT_EQ(callsOf("M22").size(), bought + refused);
}

TEST_F(ShopRulesTest, ACustomTokenIsPricedAndIssued) {
  loginFirstRun();
  ASSERT_NO_FATAL_FAILURE(openScenarioShop());
  clickNamed("marketListItem_custom-token_custom-token");
  ASSERT_TRUE(waitUntil([&] { return topIs("customTokenDialogRoute"); }));
  type("customTokenTicker", "PELI");
  type("customTokenName", "Pelican token");
  type("customTokenSupply", "100");
  auto* award = inTop<QComboBox>("customTokenAward");
  award->setCurrentIndex(0);
  // setCurrentIndex does not emit activated, which QComboBox sends only on user interaction, so
  // the test emits it by hand.
  Q_EMIT award->activated(0);
  QTest::keyClicks(inTop<QPlainTextEdit>("customTokenDescription"), QStringLiteral("Birds of the bay"));
  click(inTop<QWidget>("customTokenConfirm"));
  ASSERT_TRUE(waitUntil([&] { return topIs("confirmDialogRoute"); }))
      << (top() ? top()->objectName().toStdString() : "none");
  click(inTop<QWidget>("confirmDialogYes"));
  // The answer is the info dialog with the token's header; wait for
  // it whole (a dialog on top may still be filling in on a busy machine).
  ASSERT_TRUE(waitUntil([&] {
    const auto* header = topIs("infoDialogRoute") ? inTop<QLabel>("infoDialogHeader") : nullptr;
    return header && header->text() == appString("custom_token_header");
  })) << (top() ? top()->objectName().toStdString() : "none");
}

}  // namespace
