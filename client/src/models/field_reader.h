#pragma once

#include <simdjson.h>

#include <QString>
#include <QStringView>
#include <concepts>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "models/enum_values.h"
#include "models/record_parse_error.h"
#include "models/record_types.h"

// Reads the keys of one JSON object into the fields of a record, by the rules
// every record shares:
//  - a missing key and JSON null leave the field absent (or at its default,
//    for a field that is not optional);
//  - an integer field takes a JSON integer only (3.0 fails), a real field any
//    number, a text field a string, a bool field true or false;
//  - an enum field takes a string, looked up in its table (`enumTable(E)`,
//    found by argument-dependent lookup); an unknown text leaves it absent;
//  - a nested record must be an object, a list an array whose every element is
//    an object (or a string, for a list of texts);
//  - a record held by value is required; a list held by value defaults to empty.
// Anything else throws one RecordParseError naming the record and the key, so a
// record is either read whole or not at all.
//
// A record's fromJson is one call of readFields with its keys and fields:
//
//   Tier Tier::fromJson(const JsonValue& object) {
//     return readFields<Tier>(object, "Tier", "CurrentXP", &Tier::CurrentXP, "TierID", &Tier::TierID);
//   }
//
// Keys shared by several records can be kept once as a tuple of the same
// (key, field) pairs and passed in their place (see OreAmounts).
class FieldReader {
 public:
  // Throws when `object` is not a JSON object.
  FieldReader(const JsonValue& object, const char* record);

  // Reads (key, field of T) pairs, or tuples of such pairs, into `r`, in order.
  template <class T, class Owner, class Field, class... Rest>
  void readInto(T& r, const char* key, Field Owner::*member, const Rest&... rest) const {
    readOne(key, r.*member);
    if constexpr (sizeof...(rest) > 0) {
      readInto(r, rest...);
    }
  }

  template <class T, class... Group, class... Rest>
  void readInto(T& r, const std::tuple<Group...>& group, const Rest&... rest) const {
    std::apply([&](const auto&... pairs) { readInto(r, pairs...); }, group);
    if constexpr (sizeof...(rest) > 0) {
      readInto(r, rest...);
    }
  }

  // The elements of a JSON array as a list of records or texts.
  template <class T>
  static SharedList<T> listOf(const JsonValue& array, const char* record, const char* key);

 private:
  // The value under `key`; nothing when the key is missing or null.
  std::optional<JsonValue> find(const char* key) const;

  void readOne(const char* key, OptInt& field) const;
  void readOne(const char* key, std::int64_t& field) const;
  void readOne(const char* key, OptReal& field) const;
  void readOne(const char* key, OptText& field) const;
  void readOne(const char* key, QString& field) const;
  void readOne(const char* key, OptBool& field) const;

  template <class E>
  requires std::is_enum_v<E>
  void readOne(const char* key, std::optional<E>& field) const {
    if (const std::optional<JsonValue> value = find(key)) {
      field = enumTable(E{}).fromString(text(*value, m_record, key));
    }
  }

  template <class T>
  void readOne(const char* key, Shared<T>& field) const {
    if (const std::optional<JsonValue> value = find(key)) {
      field = std::make_shared<const T>(nested<T>(*value, m_record, key));
    }
  }

  template <class T>
  void readOne(const char* key, SharedList<T>& field) const {
    if (const std::optional<JsonValue> value = find(key)) {
      field = listOf<T>(*value, m_record, key);
    }
  }

  // A list that is never absent: missing or null gives an empty list.
  template <class T>
  void readOne(const char* key, std::vector<T>& field) const {
    if (const std::optional<JsonValue> value = find(key)) {
      field = *listOf<T>(*value, m_record, key);
    }
  }

  // A nested record that must be there.
  template <class T>
  requires requires(const JsonValue& j) { T::fromJson(j); }
  void readOne(const char* key, T& field) const {
    const std::optional<JsonValue> value = find(key);
    if (!value) {
      throw RecordParseError(QString::fromUtf8(m_record), QString::fromUtf8(key),
                             QStringLiteral("a required object is missing"));
    }
    field = nested<T>(*value, m_record, key);
  }

  template <class T>
  static T nested(const JsonValue& value, const char* record, const char* key) {
    expect(value.is_object(), record, key, "an object");
    return T::fromJson(value);
  }

  static std::int64_t integer(const JsonValue& value, const char* record, const char* key);
  static QString text(const JsonValue& value, const char* record, const char* key);
  static void expect(bool holds, const char* record, const char* key, const char* kind);

  simdjson::dom::object m_object;
  const char* m_record;
};

template <class T>
SharedList<T> FieldReader::listOf(const JsonValue& value, const char* record, const char* key) {
  simdjson::dom::array array;
  expect(value.get_array().get(array) == simdjson::SUCCESS, record, key, "a list");
  auto list = std::make_shared<std::vector<T>>();
  list->reserve(array.size());
  for (const JsonValue element : array) {
    if constexpr (std::is_same_v<T, QString>) {
      list->push_back(text(element, record, key));
    } else {
      list->push_back(nested<T>(element, record, key));
    }
  }
  return list;
}

// A record of type T read from `object` by the given keys (see above).
template <class T, class... Pairs>
T readFields(const JsonValue& object, const char* record, const Pairs&... pairs) {
  const FieldReader in(object, record);
  T r;
  in.readInto(r, pairs...);
  return r;
}

// One decoded native answer: the JSON values the records are read from. Its
// values live in a parser of the decoding thread, lent to the document while
// it lives: each thread keeps one parser (and its buffers) from one answer to
// the next, so a poll allocates no decoding memory once the first answer of
// its size is read. Read the records, then let the document go.
class JsonDocument {
 public:
  struct Parser;

  JsonDocument(JsonDocument&& other) noexcept;
  JsonDocument& operator=(JsonDocument&&) = delete;
  ~JsonDocument();

  const JsonValue& root() const { return m_root; }
  operator const JsonValue&() const { return m_root; }  // NOLINT: reads like the value it holds

 private:
  friend JsonDocument decodeJsonUtf8(std::string_view utf8, const char* record);
  friend JsonDocument decodeJsonText(QStringView text, const char* record);
  explicit JsonDocument(std::unique_ptr<Parser> parser);

  std::unique_ptr<Parser> m_parser;
  JsonValue m_root;
};

// Decodes a whole native answer; throws RecordParseError naming `record` when
// the text is not JSON.
JsonDocument decodeJsonText(QStringView text, const char* record);
// The same for the answer's UTF-8 bytes as the library gives them (invalid
// UTF-8 is not JSON either).
JsonDocument decodeJsonUtf8(std::string_view utf8, const char* record);

// The root record of a native answer that must be a JSON object.
template <class T>
Shared<T> recordFromJsonText(QStringView text, const char* record) {
  const JsonDocument json = decodeJsonText(text, record);
  return std::make_shared<const T>(T::fromJson(json.root()));
}

// The list of root records of a native answer that must be a JSON array.
template <class T>
SharedList<T> listFromJsonText(QStringView text, const char* record) {
  const JsonDocument json = decodeJsonText(text, record);
  return FieldReader::listOf<T>(json.root(), record, "");
}
