/*
 * Turns satoshi amounts into screen text and entry text back into satoshi. Display goes through
 * `getStringValue`, which asks the installed preference source whether to show satoshi or coins.
 * Parsing first checks the whole text against a pattern, then adds up digits with overflow checks
 * and returns 0 for anything it cannot read.
 */
#include "helper/currency_helper.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <utility>

#include "helper/string_helper.h"
#include "models/backend/a_loop.h"

namespace {

std::function<bool()>& showSatoshiSource() {
  // A function-local static, so it exists on its first call; it answers true until
  // `setShowSatoshiSource` replaces it.
  static std::function<bool()> source = [] { return true; };
  return source;
}

inline constexpr qint64 satoshiPerCoin = 100'000'000;
inline constexpr int coinDecimals = 8;

// The value of a run of decimal digits, or nothing beyond 64 bits.
std::optional<qint64> digitsValue(QStringView digits) {
  qint64 value = 0;
  for (const QChar c : digits) {
    if (__builtin_mul_overflow(value, 10, &value) || __builtin_add_overflow(value, c.digitValue(), &value))
      return std::nullopt;
  }
  return value;
}

const QLocale& enUs() {
  static const QLocale locale(QLocale::English, QLocale::UnitedStates);
  return locale;
}

}  // namespace

QString CurrencyHelper::getStringValue(std::optional<qint64> amount) {
  if (showSatoshiSource()()) return getSatoshiFormat(amount);
  return coinFormat(amount.value_or(0));
}

void CurrencyHelper::setShowSatoshiSource(std::function<bool()> source) { showSatoshiSource() = std::move(source); }

QString CurrencyHelper::getSatoshiFormat(std::optional<qint64> amount) {
  return enUs().toString(amount.value_or(0)) + QStringLiteral(" Sat");
}

QString CurrencyHelper::coinFormat(qint64 amount) {
  // Example: 5,000,000 has 7 digits, so it shows as "0.05000000 B"; 250,000,000 has 9, so it shows
  // as "2.5000 BCH".
  const bool isShort = QString::number(amount).size() < 9;
  const double coins = static_cast<double>(amount) / 100000000.0;
  return enUs().toString(coins, 'f', isShort ? 8 : 4) + (isShort ? QStringLiteral(" B") : QStringLiteral(" BCH"));
}

qint64 CurrencyHelper::amountFromText(const QString& text, bool inSatoshi) {
  const QString trimmed = text.trimmed();
  if (inSatoshi) {
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    if (!whole.match(trimmed).hasMatch()) return 0;
    return digitsValue(trimmed).value_or(0);
  }
  static const QRegularExpression coins(QStringLiteral("^([0-9]*)(?:\\.([0-9]*))?$"));
  const QRegularExpressionMatch match = coins.match(trimmed);
  if (!match.hasMatch()) return 0;
  const QString wholePart = match.captured(1);
  const QString fraction = match.captured(2).left(coinDecimals);
  if (wholePart.isEmpty() && fraction.isEmpty()) return 0;  // "" or "."
  const std::optional<qint64> whole = digitsValue(wholePart);
  // An empty whole part reads as 0, and the fraction is padded to eight digits, so ".5" gives 0 +
  // 50,000,000 and "12.5" gives 1,250,000,000.
  const std::optional<qint64> decimals = digitsValue(fraction.leftJustified(coinDecimals, QLatin1Char('0')));
  qint64 amount = 0;
  if (!whole || !decimals || __builtin_mul_overflow(*whole, satoshiPerCoin, &amount) ||
      __builtin_add_overflow(amount, *decimals, &amount))
    return 0;
  return amount;
}

CurrencyHelper::FractionAmount CurrencyHelper::fractionOf(double fraction, const Wallet& wallet, bool inSatoshi) {
  const qint64 satoshi = wallet.balanceInSatoshi.value_or(0);
  // The full balance is taken exactly for 1.0, since a double cannot hold every 64-bit satoshi
  // count; other fractions round, e.g. 0.5 of 1,000,001 is llround(500000.5) = 500,001.
  const qint64 amount =
      fraction == 1.0 ? satoshi : static_cast<qint64>(std::llround(fraction * static_cast<double>(satoshi)));
  if (inSatoshi) return {amount, QString::number(amount)};
  const double coins = wallet.balance.value_or(0.0);
  return {amount, StringHelper::shortestDecimal(fraction == 1.0 ? coins : fraction * coins)};
}
