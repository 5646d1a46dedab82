// The wallet page's four commands over the stand-in: the coin transfer, the
// token transfer, the receive address with its QR code and the wallet's
// re-initialisation, each with what the library answers.
#include "models/providers/fetch_data_api.h"
#include "support/refused_threads.h"
#include "wallet_screens/qr_decoder.h"
#include "wallet_screens/wallet_fixture.h"
#include "widgets/kit/qr_code_view.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/wallet/wallet_cells.h"

namespace {

// The address read from the page must appear three ways: as the dialog's text, as zbar's reading
// of the grabbed QR widget, and on the clipboard after Copy. A second press after closing must
// open the dialog again.
TEST_F(WalletCommandTest, TheReceiveAddressIsShownCopiedAndReadBackFromItsQrCode) {
  loginFirstRun();
  openWallet();
  click(find<QWidget>("walletAddress"));
  ASSERT_TRUE(waitUntil([&] { return topIs("receiveAddressDialogRoute"); }));
  const QString address = ownAddress();
  EXPECT_EQ(topText("receiveAddressDialogText"), address);
  // PlainText stops the label from reading the address as rich-text markup.
  EXPECT_EQ(inTop<QLabel>("receiveAddressDialogText")->textFormat(), Qt::PlainText);
  auto* code = inTop<QrCodeView>("receiveAddressDialogQrCode");
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->modules(), 37);
  EXPECT_EQ(decodeQrCodes(code->grab().toImage()), QStringList{address});
  click(inTop<QWidget>("receiveAddressDialogCopy"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), address);
  shot("wallet-receive-address");
  click(inTop<QWidget>("receiveAddressDialogClose"));
  ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }));
  click(find<QWidget>("walletAddress"));
  ASSERT_TRUE(waitUntil([&] { return topIs("receiveAddressDialogRoute"); }));
  // Two recorded calls mean the second press asked the library again and did not reuse the first
  // answer.
  EXPECT_EQ(callsOf("M8").size(), 2) << "every press asks the library again";
}

// The question has two ways out that send nothing, Cancel and a click outside. After that, an "OK"
// answer closes without a message, and any other answer text is shown as the error.
TEST_F(WalletCommandTest, ReinitialisationAsksFirstAndReportsOnlyARefusal) {
  loginFirstRun();
  openWallet();
  click(find<QWidget>("walletReinitialize"));
  ASSERT_TRUE(waitUntil([&] { return topIs("reinitializeDialogRoute"); }));
  EXPECT_EQ(topText("reinitializeDialogQuestion"), appString(QStringLiteral("wallet_reinitialization")));
  click(inTop<QWidget>("reinitializeDialogCancel"));
  ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }));
  click(find<QWidget>("walletReinitialize"));
  ASSERT_TRUE(waitUntil([&] { return topIs("reinitializeDialogRoute"); }));
  // (3, 3) is the top-left corner of the overlay, outside the dialog's content; a click there
  // dismisses the dialog the way Cancel does.
  QTest::mouseClick(top(), Qt::LeftButton, {}, QPoint(3, 3));
  ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }));
  EXPECT_TRUE(callsOf("M12").isEmpty());

  // From here on the command answers with the injected text, so each confirm below meets a known
  // reply.
  inject("M12", "OK");
  click(find<QWidget>("walletReinitialize"));
  ASSERT_TRUE(waitUntil([&] { return topIs("reinitializeDialogRoute"); }));
  click(inTop<QWidget>("reinitializeDialogConfirm"));
  // This waits on the call count rather than on the dialog, because a success leaves nothing on
  // screen to wait for. The drain lets any reaction to the answer run before top() is read.
  ASSERT_TRUE(waitUntil([&] { return callsOf("M12").size() == 1; }));
  drainCellReactions();
  EXPECT_EQ(top(), nullptr) << "\"OK\" shows nothing";

  inject("M12", "The wallet is busy. Try again later.");
  click(find<QWidget>("walletReinitialize"));
  ASSERT_TRUE(waitUntil([&] { return topIs("reinitializeDialogRoute"); }));
  click(inTop<QWidget>("reinitializeDialogConfirm"));
  // The refusal text comes back word for word as the error, with nothing added.
  EXPECT_EQ(errorShown(), QStringLiteral("The wallet is busy. Try again later."));
}

TEST_F(WalletCommandTest, TheCoinFormReadsSatoshiAndSetsTheFractionsOfTheBalance) {
  loginFirstRun();
  setState("/balanceSat", 1001);
  ASSERT_TRUE(polledBalance(1001));
  openWallet();
  openCoinTransfer();
  EXPECT_EQ(topText("coinTransferDialogBalance"), QStringLiteral("Balance: 1,001 Sat"));
  EXPECT_EQ(sent(), QStringLiteral("= 0 Sat"));
  // In satoshi mode the field keeps digits only, so the "a" is dropped and the amount reads 12.
  typeAmount(QStringLiteral("12a"));
  EXPECT_EQ(amountText(), QStringLiteral("12"));
  EXPECT_EQ(sent(), QStringLiteral("= 12 Sat"));
  const struct {
    const char* button;
    const char* text;
    const char* sent;
  } fractions[] = {{"Quarter", "250", "= 250 Sat"},
                   {"Half", "501", "= 501 Sat"},
                   {"ThreeQuarters", "751", "= 751 Sat"},
                   {"All", "1001", "= 1,001 Sat"}};
  for (const auto& f : fractions) {
    click(inTop<QWidget>((std::string("coinTransferDialog") + f.button).c_str()));
    drainCellReactions();
    EXPECT_EQ(amountText(), QString::fromLatin1(f.text)) << f.button;
    EXPECT_EQ(sent(), QString::fromLatin1(f.sent)) << f.button;
  }
  // Confirm wants an address and an amount above 0.
  click(inTop<QWidget>("coinTransferDialogConfirm"));
  drainCellReactions();
  EXPECT_TRUE(topIs("coinTransferDialogRoute"));
  // The first confirm failed for lack of an address. With the address now set and the amount empty
  // (0 Sat), this second confirm must also leave the form open.
  type("coinTransferDialogAddress", QStringLiteral("bchtest:somewhere"));
  typeAmount(QString());
  EXPECT_EQ(sent(), QStringLiteral("= 0 Sat"));
  click(inTop<QWidget>("coinTransferDialogConfirm"));
  drainCellReactions();
  EXPECT_TRUE(topIs("coinTransferDialogRoute"));
  shot("wallet-coin-transfer");
  // A click at the overlay's corner closes the form. The empty call list below shows that closing
  // sent nothing.
  QTest::mouseClick(top(), Qt::LeftButton, {}, QPoint(3, 3));
  ASSERT_TRUE(waitUntil([&] { return top() == nullptr; }));
  EXPECT_TRUE(callsOf("M6").isEmpty()) << "a tap outside sends nothing";
}

// A transfer whose worker cannot run is told to the player (the coins may
// have left when a worker fails halfway); nothing is sent here.
TEST_F(WalletCommandTest, ACoinTransferWhoseWorkerFailsIsReported) {
  loginFirstRun();
  openWallet();
  const qint64 before = balance();
  openCoinTransfer();
  type("coinTransferDialogAddress", ownAddress());
  typeAmount(QStringLiteral("100000"));
  {
    // The refusal lasts only as long as this block. While it holds, the confirmation's worker
    // cannot run and the error appears. After the block the calls and the balance are checked
    // unchanged.
    const RefusedThreads refused;
    click(inTop<QWidget>("coinTransferDialogConfirm"));
    EXPECT_EQ(errorShown(), QStringLiteral("The confirmation could not run."));
  }
  EXPECT_TRUE(callsOf("M6").isEmpty());
  EXPECT_EQ(balance(), before);
  // Closing the error must leave no dialog at all, the wait dialog included.
  closeTop();
  EXPECT_EQ(top(), nullptr) << "the wait dialog has gone too";
}

// In coins the typed decimal must become satoshi without float error. The double nearest 0.29,
// multiplied by 100,000,000, comes out just under 29,000,000, so a truncating conversion would
// show 28,999,999.
TEST_F(WalletCommandTest, InCoinsTheFormReadsTheDecimalsExactly) {
  loginFirstRun();
  setState("/balanceSat", 10000000);
  ASSERT_TRUE(polledBalance(10000000));
  globalStateContainer().read(sharedPrefsProvider).setShowSatoshi(false);
  openWallet();
  openCoinTransfer();
  EXPECT_EQ(topText("coinTransferDialogBalance"), QStringLiteral("Balance: 0.10000000 B (10,000,000 Sat)"));
  typeAmount(QStringLiteral("0.29"));
  EXPECT_EQ(sent(), QStringLiteral("= 29,000,000 Sat"));
  // The coin filter keeps "1.2.3", but it is not a number, so the sent amount falls back to 0 Sat.
  typeAmount(QStringLiteral("1.2.3"));
  EXPECT_EQ(amountText(), QStringLiteral("1.2.3"));
  EXPECT_EQ(sent(), QStringLiteral("= 0 Sat"));
  click(inTop<QWidget>("coinTransferDialogThreeQuarters"));
  drainCellReactions();
  // The field shows the double result of 0.75 × 0.1 at full precision, while the satoshi amount is
  // still exactly 7,500,000.
  EXPECT_EQ(amountText(), QStringLiteral("0.07500000000000001"));
  EXPECT_EQ(sent(), QStringLiteral("= 7,500,000 Sat"));
}

TEST_F(WalletCommandTest, WithoutTokensTheTokenTransferOnlyTellsSo) {
  loginFirstRun();
  // With an empty token list, the token button opens an information dialog instead of a transfer
  // form.
  setState("/tokens", json::array());
  openWallet();
  click(find<QWidget>("walletTokenTransfer"));
  ASSERT_TRUE(waitUntil([&] { return topIs("infoDialogRoute"); }));
  EXPECT_EQ(topText("infoDialogHeader"), QStringLiteral("No tokens available"));
  EXPECT_EQ(topText("infoDialogMessage"), QStringLiteral("You have no tokens to transfer"));
}

}  // namespace
