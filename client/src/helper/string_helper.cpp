/*
 * Holds the interface texts, read once from the app strings resource, and two number formatters
 * that need no table.
 */
#include "helper/string_helper.h"

#include <array>
#include <charconv>
#include <cmath>

#include "helper/resource_fetch.h"
#include "models/backend/message_strings.h"

StringHelper& StringHelper::instance() {
  static StringHelper table(resourceFetch().json(QStringLiteral("strings/app_strings.json")));
  return table;
}

StringHelper::StringHelper(const QString& resourceText) {
  // The resource arrives one character per byte; its characters go to the
  // parser as they are and come back unchanged.
  const SharedList<MessageStrings> entries = messageStringsFromJson(resourceText);
  for (const MessageStrings& entry : *entries)
    if (entry.area) m_messages.insert(*entry.area, entry.message);
}

QString StringHelper::getAppString(const QString& key) const {
  auto it = m_messages.constFind(key);
  if (it == m_messages.constEnd()) return QStringLiteral("missing_text in: ") + key;
  // A key that is present but has no message gives an empty string, unlike an unknown key.
  return it.value().value_or(QString());
}

QString StringHelper::compactNumber(qint64 count) {
  struct Unit {
    qint64 size;
    char mark;
  };
  static constexpr std::array<Unit, 4> units{
      {{1'000, 'K'}, {1'000'000, 'M'}, {1'000'000'000, 'B'}, {1'000'000'000'000, 'T'}}};
  if (count < units[0].size) return QString::number(count);
  size_t unit = 0;
  while (unit + 1 < units.size() && count >= units[unit + 1].size) ++unit;
  // Integer arithmetic only: the tenths or whole units, rounded half up.
  for (; unit < units.size(); ++unit) {
    const qint64 size = units[unit].size;
    const QChar mark = QLatin1Char(units[unit].mark);
    if (count < 10 * size) {
      const qint64 tenth = size / 10;
      // Example: 1,250 gives tenth 100 and tenths 12 + 1 = 13, so "1.3K"; 9,960 gives 100 tenths,
      // so "10K".
      const qint64 tenths = count / tenth + (count % tenth >= tenth / 2 ? 1 : 0);
      if (tenths % 10 == 0) return QString::number(tenths / 10) + mark;
      return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10) + mark;
    }
    const qint64 whole = count / size + (count % size >= size / 2 ? 1 : 0);
    // When rounding reaches 1000 the loop tries the next unit: 999,950 rounds to 1000K, so M is
    // tried and gives "1M".
    if (whole < 1000 || unit + 1 == units.size()) return QString::number(whole) + mark;
  }
  return QString::number(count);
}

QString StringHelper::shortestDecimal(double value) {
  if (!std::isfinite(value)) return QString::number(value);
  std::array<char, 400> buffer{};
  // With no precision, fixed to_chars writes the shortest text that reads back as the same double;
  // 400 characters hold the longest finite double in fixed form.
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  QString text = QString::fromLatin1(buffer.data(), static_cast<int>(written.ptr - buffer.data()));
  if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
  return text;
}
