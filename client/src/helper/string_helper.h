#pragma once

// The interface texts (dialog headers and messages, info-bar texts), loaded
// once from the game library's resource "strings/app_strings.json" and handed
// out by key. UI thread only.

#include <QHash>
#include <QString>

#include <optional>

class StringHelper {
 public:
  // The process's table, loaded from the library on first use. When the
  // resource cannot be fetched or parsed this throws (there is no fallback);
  // the next call tries again.
  static StringHelper& instance();

  // A table built from the resource's text (a JSON list of {area, message});
  // throws when the text does not parse. A later entry with the same area
  // replaces an earlier one.
  explicit StringHelper(const QString& resourceText);

  // The message for `key`, or "missing_text in: " followed by the key. An entry
  // without a message gives "". Placeholders are left for the caller.
  QString getAppString(const QString& key) const;

  // A count in the compact notation of the en_US locale: 999, 1.2K, 12K,
  // 1.5M, 3B, 7T; two significant digits below ten of a unit, whole units
  // above, rounded half up, and a count that rounds up to 1000 of a unit is
  // written in the next (999,999 gives 1M). Below 1000 (and for negative
  // counts) the plain decimal.
  static QString compactNumber(qint64 count);
  // A real in the shortest decimal form that reads back as the same value,
  // never in exponent form, a whole value keeping one decimal zero: 2 gives
  // "2.0", 0.25 "0.25", 1e20 "100000000000000000000.0".
  static QString shortestDecimal(double value);

 private:
  QHash<QString, std::optional<QString>> m_messages;
};
