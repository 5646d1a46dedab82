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
  static void SetUpTestSuite() {
    s_dir = new QTemporaryDir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, s_dir->path());
    Preferences::closeForTesting();
    globalStateContainer().read(sharedPrefsProvider).init();
  }
  static void TearDownTestSuite() {
    Preferences::closeForTesting();
    delete s_dir;
  }
  static QTemporaryDir* s_dir;
};
QTemporaryDir* CurrencyHelperTable::s_dir = nullptr;

TEST_P(CurrencyHelperTable, FormatsTheAmount) {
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

TEST(CurrencyHelper, SatoshiFormatIgnoresThePreference) {
  EXPECT_EQ(CurrencyHelper::getSatoshiFormat(1234567), QStringLiteral("1,234,567 Sat"));
  EXPECT_EQ(CurrencyHelper::getSatoshiFormat(std::nullopt), QStringLiteral("0 Sat"));
}

}  // namespace
