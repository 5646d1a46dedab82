#include "helper/string_helper.h"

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
  return it.value().value_or(QString());
}
