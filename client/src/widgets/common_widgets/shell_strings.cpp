/*
 * Looks up an app string by key; when loading throws, it logs the error and returns a visible
 * marker holding the key.
 */
#include "widgets/common_widgets/shell_strings.h"

#include <exception>

#include "helper/string_helper.h"

QString appString(const QString& key) {
  try {
    return StringHelper::instance().getAppString(key);
  } catch (const std::exception& error) {
    qWarning("The app strings could not be loaded: %s", error.what());
  }
  return QStringLiteral("missing_text in: ") + key;
}
