#include "models/field_reader.h"

#include <limits>

namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

FieldReader::FieldReader(const Json& object, const char* record) : m_object(object), m_record(record) {
  expect(object.is_object(), record, "", "an object");
}

const Json* FieldReader::find(const char* key) const {
  const auto found = m_object.find(key);
  if (found == m_object.end() || found->is_null()) {
    return nullptr;
  }
  return &*found;
}

void FieldReader::expect(bool holds, const char* record, const char* key, const char* kind) {
  if (!holds) {
    throw RecordParseError(utf8(record), utf8(key), QStringLiteral("expected %1").arg(utf8(kind)));
  }
}

QString FieldReader::text(const Json& value, const char* record, const char* key) {
  expect(value.is_string(), record, key, "a text");
  const auto& bytes = value.get_ref<const std::string&>();
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void FieldReader::readOne(const char* key, OptInt& field) const {
  if (const Json* value = find(key)) {
    field = integer(*value, m_record, key);
  }
}

void FieldReader::readOne(const char* key, std::int64_t& field) const {
  if (const Json* value = find(key)) {
    field = integer(*value, m_record, key);
  }
}

std::int64_t FieldReader::integer(const Json& value, const char* record, const char* key) {
  expect(value.is_number_integer(), record, key, "an integer");
  const bool fits = !value.is_number_unsigned() ||
                    value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int64_t>::max());
  expect(fits, record, key, "an integer within 64 bits");
  return value.get<std::int64_t>();
}

void FieldReader::readOne(const char* key, OptReal& field) const {
  if (const Json* value = find(key)) {
    expect(value->is_number(), m_record, key, "a number");
    field = value->get<double>();
  }
}

void FieldReader::readOne(const char* key, OptText& field) const {
  if (const Json* value = find(key)) {
    field = text(*value, m_record, key);
  }
}

void FieldReader::readOne(const char* key, QString& field) const {
  if (const Json* value = find(key)) {
    field = text(*value, m_record, key);
  }
}

void FieldReader::readOne(const char* key, OptBool& field) const {
  if (const Json* value = find(key)) {
    expect(value->is_boolean(), m_record, key, "true or false");
    field = value->get<bool>();
  }
}

Json decodeJsonText(const QString& text, const char* record) {
  const QByteArray bytes = text.toUtf8();
  Json json = Json::parse(bytes.cbegin(), bytes.cend(), nullptr, false);
  if (json.is_discarded()) {
    throw RecordParseError(utf8(record), QString(), QStringLiteral("the text is not JSON"));
  }
  return json;
}
