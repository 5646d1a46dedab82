#include "helper/currency_helper.h"

#include <QLocale>

#include <utility>

namespace {

std::function<bool()>& showSatoshiSource() {
  static std::function<bool()> source = [] { return true; };
  return source;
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
  const bool isShort = QString::number(amount).size() < 9;
  const double coins = static_cast<double>(amount) / 100000000.0;
  return enUs().toString(coins, 'f', isShort ? 8 : 4) + (isShort ? QStringLiteral(" B") : QStringLiteral(" BCH"));
}
