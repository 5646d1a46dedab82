#include "helper/string_helper.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "api/backend.h"

namespace {

std::optional<QString> optionalText(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end() || it->is_null()) return std::nullopt;
  if (!it->is_string())
    throw std::runtime_error(std::string("app strings: '") + key + "' is not a text");
  return QString::fromStdString(it->get<std::string>());
}

}  // namespace

StringHelper& StringHelper::instance() {
  static StringHelper table(
      Backend::backendFacade().Game.getJsonResource(QStringLiteral("strings/app_strings.json")));
  return table;
}

StringHelper::StringHelper(const QString& resourceText) {
  // The resource arrives one character per byte; its characters go to the
  // parser as they are and come back unchanged.
  const nlohmann::json list = nlohmann::json::parse(resourceText.toStdString());
  if (!list.is_array()) throw std::runtime_error("app strings: the resource is not a list");
  for (const auto& entry : list) {
    if (!entry.is_object()) throw std::runtime_error("app strings: an entry is not an object");
    std::optional<QString> area = optionalText(entry, "area");
    std::optional<QString> message = optionalText(entry, "message");
    if (area) m_messages.insert(*area, message);
  }
}

QString StringHelper::getAppString(const QString& key) const {
  auto it = m_messages.constFind(key);
  if (it == m_messages.constEnd()) return QStringLiteral("missing_text in: ") + key;
  return it.value().value_or(QString());
}
