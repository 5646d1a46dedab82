/*
 * Looks up the app string for a key; if the lookup never sets a text, "missing_text in: " plus the
 * key is returned instead.
 */
#include "widgets/kit/shell_strings.h"

#include <optional>

#include "helper/guard.h"
#include "helper/string_helper.h"

QString appString(const QString& key) {
  std::optional<QString> text;
  reported(
      [&] { text = StringHelper::instance().getAppString(key); },
      [](const QString& description) { qWarning("The app strings could not be loaded: %s", qPrintable(description)); });
  return text.value_or(QStringLiteral("missing_text in: ") + key);
}
