// The wallet's parts that need no library: the fraction buttons' amounts,
// the amount field's filter, the QR code as a reader sees it, sorting the
// transactions and the information bar's holder.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "helper/currency_helper.h"
#include "models/backend/a_loop.h"
#include "models/providers/info_bar_holders.h"
#include "models/providers/wallet_data_provider.h"
#include "support/lazy_info_bar.h"
#include "support/shell_window.h"
#include "wallet_screens/qr_decoder.h"
#include "widgets/kit/fitted_text.h"
#include "widgets/kit/pattern_filter_validator.h"
#include "widgets/kit/qr_code_view.h"
#include "widgets/moduls/wallet/wallet_actions.h"
#include "widgets/moduls/wallet/wallet_cells.h"
#include "widgets/moduls/wallet/wallet_info_bar.h"

namespace {

// One fraction-button case: the share of the balance, whether the wallet shows satoshi, the
// expected amount in satoshi, and the text the field gets.
struct FractionCase {
  double fraction;
  bool inSatoshi;
  qint64 amount;
  const char* text;
};

class FractionButtons : public ::testing::TestWithParam<FractionCase> {};

TEST_P(FractionButtons, SetTheAmountAndTheFieldText) {
  const FractionCase& c = GetParam();
  Wallet wallet;
  // Each balance is given in both units and they agree: 1,001 Sat is 0.00001001 B, and 10,000,000
  // Sat is 0.1 B.
  wallet.balanceInSatoshi = c.inSatoshi ? 1001 : 10000000;
  wallet.balance = c.inSatoshi ? 0.00001001 : 0.1;
  const CurrencyHelper::FractionAmount set = CurrencyHelper::fractionOf(c.fraction, wallet, c.inSatoshi);
  EXPECT_EQ(set.amount, c.amount);
  EXPECT_EQ(set.text, QString::fromLatin1(c.text));
}

// The satoshi cases round to the nearest satoshi: 1,001 × 0.5 = 500.5 gives 501. In the coin cases
// the amount stays whole while the text shows the double, so 0.1 × 0.75 reads 0.07500000000000001
// and 0.1 × 0.5 reads 0.05.
INSTANTIATE_TEST_SUITE_P(Balances, FractionButtons,
                         ::testing::Values(FractionCase{0.25, true, 250, "250"}, FractionCase{0.5, true, 501, "501"},
                                           FractionCase{0.75, true, 751, "751"}, FractionCase{1.0, true, 1001, "1001"},
                                           FractionCase{0.75, false, 7500000, "0.07500000000000001"},
                                           FractionCase{0.5, false, 5000000, "0.05"},
                                           FractionCase{1.0, false, 10000000, "0.1"}));

// One filter case: the pattern, the keys typed one by one, and the text left in the field.
struct FilterCase {
  const char* pattern;
  const char* typed;
  const char* kept;
};

class AmountFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(AmountFilter, KeepsTheMatchesOfWhatIsTyped) {
  QLineEdit field;
  // The validator is parented to the field, so it is deleted along with it.
  field.setValidator(new PatternFilterValidator(QString::fromLatin1(GetParam().pattern), &field));
  QTest::keyClicks(&field, QString::fromLatin1(GetParam().typed));
  EXPECT_EQ(field.text(), QString::fromLatin1(GetParam().kept));
}

// As these cases show, what is kept is the matches of the pattern joined together. With "\\d" the
// dot in "1.5" goes. With the decimal pattern, "1a.5" keeps "1" and ".5", "1.2.3" survives as
// "1.2" plus ".3", and "x" leaves nothing.
INSTANTIATE_TEST_SUITE_P(Patterns, AmountFilter,
                         ::testing::Values(FilterCase{"\\d", "12a3", "123"}, FilterCase{"\\d", "1.5", "15"},
                                           FilterCase{"\\d*\\.?\\d*", "1a.5", "1.5"},
                                           FilterCase{"\\d*\\.?\\d*", "1.2.3", "1.2.3"},
                                           FilterCase{"\\d*\\.?\\d*", "x", ""}));

TEST(AmountFilter, KeepsTheCursorAfterTheSameCharacter) {
  PatternFilterValidator validator(QStringLiteral("\\d"), nullptr);
  QString text = QStringLiteral("1a2b3");
  // Position 4 falls after "1a2b"; of those four characters only two are digits, so once the
  // letters are dropped the cursor lands at 2, still just after "2".
  int cursor = 4;  // after "b"
  validator.validate(text, cursor);
  EXPECT_EQ(text, QStringLiteral("123"));
  EXPECT_EQ(cursor, 2);
}

TEST(QrCode, AReaderGetsTheAddressBackFromTheDrawnSymbol) {
  const QString address = QStringLiteral("bchtest:qpm2qsznhks23z7629mms6s4cwef74vcwvhanqgjxu");
  QrCodeView view(200, 10, QStringLiteral("qr"));
  view.setQR(address);
  EXPECT_EQ(view.modules(), 37);
  const QImage picture = view.grab().toImage();
  // The grab holds the 200-px code area plus one margin on each side.
  const int side = 200 + 2 * view.margin();
  ASSERT_EQ(picture.size(), QSize(side, side));
  // The white margin all round, the dark finder square inside it.
  const int m = view.margin();
  // The four corners and a point 3 px above the code area lie in the margin and must be white.
  // (m+2, m+2) lies on the dark outer ring of the top-left finder square.
  for (const QPoint p :
       {QPoint(2, 2), QPoint(side - 3, 2), QPoint(2, side - 3), QPoint(side - 3, side - 3), QPoint(side / 2, m - 3)})
    EXPECT_EQ(picture.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
  EXPECT_EQ(picture.pixelColor(m + 2, m + 2), QColor(Qt::black));
  EXPECT_EQ(decodeQrCodes(picture), QStringList{address});
}

// Readers need four light modules round the symbol; the given margin of 10
// px is under two modules of 200 / 37 px, so the code widens it.
TEST(QrCode, TheQuietZoneIsFourModulesWideOnEverySide) {
  // The 300-character text needs a larger symbol with smaller modules, so the quiet-zone rule is
  // checked at two module sizes.
  for (const QString& text :
       {QStringLiteral("bchtest:qpm2qsznhks23z7629mms6s4cwef74vcwvhanqgjxu"), QString(300, QLatin1Char('x'))}) {
    QrCodeView view(200, 10, QStringLiteral("qr"));
    view.setQR(text);
    ASSERT_GT(view.modules(), 0);
    const QImage picture = view.grab().toImage();
    QRect dark;
    // `dark` grows into the bounding box of every pixel whose grey value is under 128.
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (qGray(picture.pixel(x, y)) < 128) dark |= QRect(x, y, 1, 1);
    const double module = 200.0 / view.modules();
    // For 37 modules a module is 200 / 37 ≈ 5.41 px, so four modules come to 21.6 px and at least
    // 21 whole light pixels are required beyond the dark box.
    const int quiet = static_cast<int>(4 * module);  // whole pixels of four modules
    EXPECT_GE(dark.left(), quiet) << view.modules();
    EXPECT_GE(dark.top(), quiet) << view.modules();
    EXPECT_GE(picture.width() - 1 - dark.right(), quiet) << view.modules();
    EXPECT_GE(picture.height() - 1 - dark.bottom(), quiet) << view.modules();
  }
}

TEST(QrCode, AnEmptyTextLeavesTheSquareWhite) {
  QrCodeView view(200, 10, QStringLiteral("qr"));
  view.setQR(QString());
  EXPECT_EQ(view.modules(), 0);
  const QImage picture = view.grab().toImage();
  // (12, 12) lies just inside where the finder square would start. With no modules drawn it stays
  // white.
  EXPECT_EQ(picture.pixelColor(12, 12), QColor(Qt::white));
}

// Sorting the wallet view's transactions in the holder.
class WalletSort : public ::testing::Test {
 protected:
  // The cells are cleared so that each case starts from the default arrow, column 2 descending.
  // Holding the two cells lets the checks read where each sort left the arrow.
  void SetUp() override {
    cells().clear();
    m_column = cells().acquire(walletColumnIndexProvider);
    m_ascending = cells().acquire(walletIsAscendingProvider);
  }
  static void load(const char* json) { cells().read(walletDataProvider).fillWalletData(walletDataFromJson(json)); }
  static std::vector<qint64> ids() {
    std::vector<qint64> out;
    // A transaction without an ID is listed as -1.
    for (const Transaction& tx : *cells().value(walletDataProvider)->Transactions) out.push_back(tx.ID.value_or(-1));
    return out;
  }
  std::shared_ptr<Cell<int>> m_column;
  std::shared_ptr<Cell<bool>> m_ascending;
};

// The hashes differ in case ("b", "B", "a"), ID 2 has no ticker, and every date, value and
// quantity differs, so each column gives one strict order.
constexpr const char* threeTransactions = R"({"Transactions":[
  {"ID":1,"TxHash":"b111","TxType":"SEND","Value":500,"TokenTicker":"ZED","TokenQuantity":3,"TxDate":200},
  {"ID":2,"TxHash":"B222","TxType":"RECEIVE","Value":70,"TokenQuantity":10,"TxDate":300},
  {"ID":3,"TxHash":"a333","TxType":"TOKEN-SEND","Value":9000,"TokenTicker":"ABC","TokenQuantity":0,"TxDate":100}]})";

struct SortCase {
  int column;
  bool ascending;
  std::vector<qint64> order;
};

class WalletSortTable : public WalletSort, public ::testing::WithParamInterface<SortCase> {};

TEST_P(WalletSortTable, OrdersTheHeldListAndMovesTheArrow) {
  load(threeTransactions);
  WalletActions::sortTable(GetParam().column, GetParam().ascending);
  EXPECT_EQ(ids(), GetParam().order);
  EXPECT_EQ(m_column->get(), GetParam().column);
  EXPECT_EQ(m_ascending->get(), GetParam().ascending);
}

// Worked orders: by date ascending 100, 200, 300 gives IDs 3, 1, 2. By value ascending 70, 500,
// 9000 gives 2, 1, 3. By type ascending RECEIVE, SEND, TOKEN-SEND gives 2, 1, 3. By quantity
// descending 10, 3, 0 gives 2, 1, 3.
INSTANTIATE_TEST_SUITE_P(Columns, WalletSortTable,
                         ::testing::Values(SortCase{1, true, {2, 3, 1}},  // by UTF-16 code units: "B" < "a" < "b"
                                           SortCase{2, true, {3, 1, 2}}, SortCase{2, false, {2, 1, 3}},
                                           SortCase{3, true, {2, 1, 3}}, SortCase{4, true, {2, 1, 3}},
                                           SortCase{4, false, {3, 1, 2}},
                                           SortCase{5, true, {2, 3, 1}},  // the missing ticker counts as ""
                                           SortCase{6, false, {2, 1, 3}}));

TEST_F(WalletSort, AMissingListIgnoresTheTapAndAnEmptyOneMovesTheArrow) {
  // A view without a Transactions list leaves the arrow at its default (column 2, descending). An
  // empty list still takes the new column and direction.
  load("{}");
  WalletActions::sortTable(1, true);
  EXPECT_EQ(m_column->get(), 2);
  EXPECT_FALSE(m_ascending->get());
  load(R"({"Transactions":[]})");
  WalletActions::sortTable(1, true);
  EXPECT_EQ(m_column->get(), 1);
  EXPECT_TRUE(m_ascending->get());
}

// The first pin sets the chat hidden. Pinning 7 again after the chat was shown changes nothing,
// not even the chat flag. Unpinning 8 leaves 7 and 9 in the order they were pinned.
TEST(InfoWalletItems, PinsEachTransactionOnceAndUnpinsOnlyItsOwn) {
  cells().clear();
  InfoWalletItemsNotifier& pins = cells().read(infoWalletItemsProvider);
  pins.addItemCode(7);
  EXPECT_TRUE(cells().value(chatHiddenProvider));
  cells().write(chatHiddenProvider, false);
  pins.addItemCode(7);
  EXPECT_FALSE(cells().value(chatHiddenProvider));
  pins.addItemCode(8);
  pins.addItemCode(9);
  pins.removeItemCode(8);
  std::vector<qint64> left;
  for (const InfoWalletItem& entry : *pins.state()) left.push_back(entry.id);
  EXPECT_EQ(left, (std::vector<qint64>{7, 9}));
}

// The information bar makes only the cards in view, the others as they
// scroll into view; a pin or an unpin keeps them, a new wallet view makes
// the cards in view again from the new data.
class WalletInfoBarCards : public ShellWindowTest {
 protected:
  // The cells are cleared before the window is built, so it starts from empty state.
  void SetUp() override {
    cells().clear();
    ShellWindowTest::SetUp();
  }
  void TearDown() override {
    // The window goes first. Its queued reactions are then drained so that none of them runs
    // against the cells after they are cleared.
    ShellWindowTest::TearDown();
    drainCellReactions();
    cells().clear();
  }
};

TEST_F(WalletInfoBarCards, TheBarMakesOnlyTheCardsInView) {
  const auto load = [](const char* type) {
    QString list;
    // This builds 41 transactions, IDs 1 to 41, all of the given type, with a comma before every
    // entry except the first.
    for (int id = 1; id <= 41; ++id) {
      list += QStringLiteral(R"(%1{"ID":%2,"TxHash":"h%2","TxType":"%3","Value":1,"TxDate":1700000000})")
                  .arg(id == 1 ? QString() : QStringLiteral(","))
                  .arg(id)
                  .arg(QLatin1String(type));
    }
    cells().read(walletDataProvider).fillWalletData(walletDataFromJson(R"({"Transactions":[)" + list + "]}"));
  };
  load("SEND");
  auto* bar = new WalletInfoBar(window());
  bar->setGeometry(0, 0, 300, 650);
  bar->show();
  LazyInfoBar checked;
  checked.bar = bar;
  // Card index i stands for transaction ID i + 1, the same mapping the names and pin calls use.
  checked.pin = [](int i) { cells().read(infoWalletItemsProvider).addItemCode(i + 1); };
  checked.unpin = [](int i) { cells().read(infoWalletItemsProvider).removeItemCode(i + 1); };
  checked.cardName = [](int i) { return QStringLiteral("walletInfoCard_%1").arg(i + 1); };
  // The reload turns every transaction into RECEIVE. Card 21 reading RECEIVE afterwards shows it
  // was made again from the new data.
  checked.reload = [&] { load("RECEIVE"); };
  expectOnlyTheCardsInViewAreMade(checked);
  auto* type = find<FittedText>("walletInfoType_21");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->text(), QStringLiteral("RECEIVE"));
}

}  // namespace
