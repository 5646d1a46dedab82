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

 private:
  QHash<QString, std::optional<QString>> m_messages;
};
