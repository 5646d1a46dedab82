// The cart, the checkout and the ore purchase over the stand-in, with the
// library's answers set through injected answers.
#include "shop_screens/shop_fixture.h"
#include "helper/theme.h"
#include "widgets/kit/shell_strings.h"

namespace {

// The first tap on a card outside the cart calls M24 with the code and "1". The envelope injected
// beforehand supplies the cart that comes back, whose total of 25,000 drives the summary labels
// and the card's highlight.
TEST_F(ShopTest, ATapTogglesTheItemsLineAndTheTotalsFollow) {
  loginFirstRun();
  openShop();
  EXPECT_EQ(card("hull-1")->look().fill, QColor(Qt::white));
  inject("M24", envelope("", cart({"hull-1"}, 25000).dump()));
  clickNamed("shopItem_hull-1");
  EXPECT_EQ(callsOf("M24"), (QList<QStringList>{{"hull-1", "1"}}));
  ASSERT_NE(card("hull-1"), nullptr);
  EXPECT_EQ(card("hull-1")->look().fill, Theme::color(Theme::lightAccent));
  EXPECT_EQ(label("shopOrderTotal"), QStringLiteral("25,000 Sat"));
  EXPECT_EQ(label("shopNetworkFee"), QStringLiteral("220 Sat"));
  // The amount to pay is the order total plus the 220 fee: 25,000 + 220 = 25,220, shown with comma
  // grouping.
  EXPECT_EQ(label("shopAmountToPay"), QStringLiteral("25,220 Sat"));
  EXPECT_EQ(label("shopOrderTotalLabel"), appString("shop_order_total"));

  // A second tap on a card that is already in the cart goes to M25 with only the code, and the
  // card turns white again.
  inject("M25", envelope("", cart({}).dump()));
  clickNamed("shopItem_hull-1");
  EXPECT_EQ(callsOf("M25"), (QList<QStringList>{{"hull-1"}}));
  EXPECT_EQ(card("hull-1")->look().fill, QColor(Qt::white));
  EXPECT_EQ(label("shopOrderTotal"), QStringLiteral("0 Sat"));

  // With the amounts in coins the totals follow.
  inject("M24", envelope("", cart({"hull-1"}, 25000).dump()));
  clickNamed("shopItem_hull-1");
  // Switched to coins after the cart is back: 25,000 satoshi / 100,000,000 shows as 0.00025000
  // with eight decimals.
  globalStateContainer().read(sharedPrefsProvider).setShowSatoshi(false);
  drainCellReactions();
  EXPECT_EQ(label("shopOrderTotal"), QStringLiteral("0.00025000 B"));
}

TEST_F(ShopTest, ARefusedAddIsShownAndLeavesTheCart) {
  loginFirstRun();
  openShop();
  // The envelope's error text is shown in an error dialog, and the card keeps its white fill.
  inject("M24", envelope("Not enough coins", Json("").dump()));
  clickNamed("shopItem_plank-1");
  ASSERT_TRUE(waitUntil([&] { return topIs("errorDialogRoute"); }));
  EXPECT_EQ(inTop<QLabel>("errorDialogMessage")->text(), QStringLiteral("Not enough coins"));
  EXPECT_EQ(card("plank-1")->look().fill, QColor(Qt::white));
  // Passes whether the held cart has no Items at all or an empty list.
  EXPECT_FALSE(heldCart()->Items && !heldCart()->Items->empty());
}

TEST_F(ShopTest, CheckoutOfAnEmptyCartOnlyTellsSo) {
  loginFirstRun();
  openShop();
  clickNamed("shopCheckout");
  ASSERT_TRUE(waitUntil([&] { return topIs("infoDialogRoute"); }));
  EXPECT_EQ(inTop<QLabel>("infoDialogHeader")->text(), appString("empty_cart_header"));
  // An empty cart shows only the info dialog. The order dialog is never created and M26 is never
  // called.
  EXPECT_EQ(m_app->findChild<QWidget*>("orderDialog"), nullptr);
  EXPECT_TRUE(callsOf("M26").isEmpty());
}

TEST_F(ShopTest, NoInTheOrderDialogLeavesEverythingAsItWas) {
  loginFirstRun();
  openShop(catalogue(), cart({"hull-1"}, 25000));
  const Shared<ShopCart> before = heldCart();
  clickNamed("shopCheckout");
  ASSERT_TRUE(waitUntil([&] { return topIs("orderDialogRoute"); }));
  EXPECT_EQ(inTop<QLabel>("orderDialogQuestion")->text(), appString("shop_order_dialog_confirm"));
  // A tap outside leaves the order dialog open; only No closes it.
  tapOutside();
  drainCellReactions();
  ASSERT_TRUE(topIs("orderDialogRoute")) << "a tap outside does not close the order dialog";
  click(inTop<QWidget>("orderDialogNo"));
  ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }));
  drainCellReactions();
  // The held cart must still compare equal to the one taken before checkout, with no M26 call and
  // no payment sound.
  EXPECT_EQ(heldCart(), before);
  EXPECT_TRUE(callsOf("M26").isEmpty());
  EXPECT_TRUE(playedSounds().filter("shop_payment").isEmpty());
}

TEST_F(ShopTest, APaidOrderPlaysTheSoundThanksAndReloadsTheCatalogueAfterTheMessage) {
  loginFirstRun();
  openShop(catalogue(), cart({"hull-1"}, 25000));
  inject("M26", envelope("", Json("paid").dump()));
  inject("M23", envelope("", cart({}).dump()));
  clickNamed("shopCheckout");
  ASSERT_TRUE(waitUntil([&] { return topIs("orderDialogRoute"); }));
  // Counted once the order dialog is open, so only later M21 calls are compared.
  const qsizetype loads = callsOf("M21").size();
  click(inTop<QWidget>("orderDialogYes"));
  ASSERT_TRUE(waitUntil([&] { return topIs("infoDialogRoute"); }, std::chrono::seconds(10)));
  EXPECT_EQ(inTop<QLabel>("infoDialogHeader")->text(), appString("shop_order_success_header"));
  EXPECT_EQ(callsOf("M26").size(), 1);
  EXPECT_TRUE(waitUntil([] { return !playedSounds().filter("shop_payment.mp3").isEmpty(); }));
  // The M23 answer, an empty cart, leaves the held cart without items.
  drainCellReactions();
  EXPECT_FALSE(heldCart()->Items && !heldCart()->Items->empty());
  // The M21 count is still unchanged while the success message shows. Closing the message raises
  // it by exactly one.
  EXPECT_EQ(callsOf("M21").size(), loads) << "the catalogue reloads only after the message";
  click(inTop<QWidget>("infoDialogClose"));
  ASSERT_TRUE(waitUntil([&] { return callsOf("M21").size() == loads + 1; }));
}

TEST_F(ShopTest, ARefusedOrderStillPlaysTheSoundThenShowsTheRefusalAndTheOrderAfterIt) {
  loginFirstRun();
  openShop(catalogue(), cart({"hull-1", "plank-1"}, 50000));
  // The payment is refused, yet the payment sound must have played by the time the error shows.
  inject("M26", envelope("Not enough coins to pay", Json("").dump()));
  inject("M23", envelope("", cart({"plank-1"}, 25000).dump()));
  const qsizetype loads = callsOf("M21").size();
  clickNamed("shopCheckout");
  ASSERT_TRUE(waitUntil([&] { return topIs("orderDialogRoute"); }));
  click(inTop<QWidget>("orderDialogYes"));
  ASSERT_TRUE(waitUntil([&] { return topIs("errorDialogRoute"); }, std::chrono::seconds(10)));
  EXPECT_EQ(inTop<QLabel>("errorDialogMessage")->text(), QStringLiteral("Not enough coins to pay"));
  EXPECT_FALSE(playedSounds().filter("shop_payment.mp3").isEmpty());
  drainCellReactions();
  // The cart sent back by M23 holds only plank-1, so plank-1 stays highlighted and hull-1 turns
  // white. No M21 call follows the refusal.
  EXPECT_EQ(card("plank-1")->look().fill, Theme::color(Theme::lightAccent));
  EXPECT_EQ(card("hull-1")->look().fill, QColor(Qt::white));
  EXPECT_EQ(callsOf("M21").size(), loads);
}

TEST_F(ShopTest, BuyingWithOreAsksFirstAndReloadsTheCatalogueOnOk) {
  loginFirstRun();
  openShop();
  clickNamed("shopItem_rowing-boat");
  ASSERT_TRUE(waitUntil([&] { return topIs("confirmDialogRoute"); }));
  EXPECT_EQ(inTop<QLabel>("confirmDialogQuestion")->text(),
            QStringLiteral("Buy Rowing boat? You will be charged 15 fe"));
  // The tapped ore item is held as the selected item while its question is open.
  EXPECT_EQ(globalStateContainer().value(ShopCells::selectedItemProvider), std::optional<QString>("rowing-boat"));
  click(inTop<QWidget>("confirmDialogNo"));
  ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }));
  // No sends nothing.
  EXPECT_TRUE(callsOf("M22").isEmpty());

  const qsizetype loads = callsOf("M21").size();
  inject("M22", "OK");
  clickNamed("shopItem_rowing-boat");
  ASSERT_TRUE(waitUntil([&] { return topIs("confirmDialogRoute"); }));
  click(inTop<QWidget>("confirmDialogYes"));
  ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }));
  // Yes with an "OK" answer calls M22 with the code, makes one M21 call, and clears the selection.
  EXPECT_EQ(callsOf("M22"), (QList<QStringList>{{"rowing-boat"}}));
  EXPECT_EQ(callsOf("M21").size(), loads + 1);
  EXPECT_EQ(globalStateContainer().value(ShopCells::selectedItemProvider), std::nullopt);
}

TEST_F(ShopTest, ARefusedOrePurchaseShowsTheAnswerAsItCame) {
  loginFirstRun();
  openShop();
  const qsizetype loads = callsOf("M21").size();
  inject("M22", "<b>Not enough</b> iron ore");
  clickNamed("shopItem_rowing-boat");
  ASSERT_TRUE(waitUntil([&] { return topIs("confirmDialogRoute"); }));
  click(inTop<QWidget>("confirmDialogYes"));
  ASSERT_TRUE(waitUntil([&] { return topIs("errorDialogRoute"); }));
  auto* message = inTop<QLabel>("errorDialogMessage");
  EXPECT_EQ(message->text(), QStringLiteral("<b>Not enough</b> iron ore"));
  // The answer is shown as plain text, so its markup tags appear literally instead of being
  // rendered. No M21 call follows, and the selection is cleared.
  EXPECT_EQ(message->textFormat(), Qt::PlainText);
  EXPECT_EQ(callsOf("M21").size(), loads);
  EXPECT_EQ(globalStateContainer().value(ShopCells::selectedItemProvider), std::nullopt);
}

}  // namespace
