// Money texts: satoshi or coins by the showSatoshi preference, 8 or 4
// decimals by the length of the amount's decimal text.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "models/providers/global_state.h"
#include "helper/currency_helper.h"
#include "models/providers/preferences.h"

namespace {

struct MoneyCase {
  std::optional<qint64> amount;
  bool showSatoshi;
  const char* expected;
};

class CurrencyHelperTable : public ::testing::TestWithParam<MoneyCase> {
 protected:
  // QSettings' user-scope INI path points at a temporary directory and the preferences are
  // reopened, so setShowSatoshi writes there for the whole suite.
  static void SetUpTestSuite() {
    s_dir = new QTemporaryDir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, s_dir->path());
    Preferences::closeForTesting();
    globalStateContainer().read(sharedPrefsProvider).init();
  }
  static void TearDownTestSuite() {
    // Preferences close before the directory is deleted.
    Preferences::closeForTesting();
    delete s_dir;
  }
  static QTemporaryDir* s_dir;
};
QTemporaryDir* CurrencyHelperTable::s_dir = nullptr;

TEST_P(CurrencyHelperTable, FormatsTheAmount) {
  // Preferences are shared across rows, so each row sets its own showSatoshi.
  globalStateContainer().read(sharedPrefsProvider).setShowSatoshi(GetParam().showSatoshi);
  EXPECT_EQ(CurrencyHelper::getStringValue(GetParam().amount), QString(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, CurrencyHelperTable,
    ::testing::Values(MoneyCase{5000000, false, "0.05000000 B"}, MoneyCase{250000000, false, "2.5000 BCH"},
                      MoneyCase{250000000, true, "250,000,000 Sat"}, MoneyCase{-50000000, false, "-0.5000 BCH"},
                      MoneyCase{std::nullopt, true, "0 Sat"}, MoneyCase{std::nullopt, false, "0.00000000 B"},
                      MoneyCase{99999999, false, "0.99999999 B"}, MoneyCase{123456789012, false, "1,234.5679 BCH"},
                      MoneyCase{-1234, true, "-1,234 Sat"}, MoneyCase{12345678, false, "0.12345678 B"}));

struct AmountCase {
  const char* text;
  bool inSatoshi;
  qint64 expected;
};

class AmountText : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AmountText, ReadsTheSatoshiExactly) {
  // Satoshi text must be a trimmed whole number. Coin text keeps at most 8 decimals, cutting
  // rather than rounding, so 0.123456789 gives 12345678. Decimal text is read exactly: 0.29 gives
  // 29000000, where a double times 1e8 falls just short. Malformed text, or anything past qint64's
  // maximum, gives 0.
  EXPECT_EQ(CurrencyHelper::amountFromText(QString::fromUtf8(GetParam().text), GetParam().inSatoshi),
            GetParam().expected)
      << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AmountText,
    ::testing::Values(AmountCase{"", true, 0}, AmountCase{"12", true, 12}, AmountCase{" 007 ", true, 7},
                      AmountCase{"9223372036854775807", true, 9223372036854775807LL},
                      AmountCase{"9223372036854775808", true, 0}, AmountCase{"1.5", true, 0}, AmountCase{"", false, 0},
                      AmountCase{".", false, 0}, AmountCase{"1.2.3", false, 0}, AmountCase{"0.5", false, 50000000},
                      AmountCase{"0.29", false, 29000000}, AmountCase{"1.1", false, 110000000},
                      AmountCase{".5", false, 50000000}, AmountCase{"5.", false, 500000000},
                      AmountCase{"0.123456789", false, 12345678}, AmountCase{"0.07500000000000001", false, 7500000},
                      AmountCase{"92233720368.54775807", false, 9223372036854775807LL},
                      AmountCase{"92233720368.54775808", false, 0},
                      AmountCase{"1000000000000000000000000000000", false, 0}));

TEST(CurrencyHelper, SatoshiFormatIgnoresThePreference) {
  // Always satoshi with grouping, whatever the showSatoshi preference holds.
  EXPECT_EQ(CurrencyHelper::getSatoshiFormat(1234567), QStringLiteral("1,234,567 Sat"));
  EXPECT_EQ(CurrencyHelper::getSatoshiFormat(std::nullopt), QStringLiteral("0 Sat"));
}

}  // namespace
