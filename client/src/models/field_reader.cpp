#include "models/field_reader.h"

#include <QStringEncoder>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

FieldReader::FieldReader(const JsonValue& object, const char* record) : m_record(record) {
  expect(object.get_object().get(m_object) == simdjson::SUCCESS, record, "", "an object");
}

std::optional<JsonValue> FieldReader::find(const char* key) const {
  JsonValue value;
  if (m_object.at_key(key).get(value) != simdjson::SUCCESS || value.is_null()) {
    return std::nullopt;
  }
  return value;
}

void FieldReader::expect(bool holds, const char* record, const char* key, const char* kind) {
  if (!holds) {
    throw RecordParseError(utf8(record), utf8(key), QStringLiteral("expected %1").arg(utf8(kind)));
  }
}

QString FieldReader::text(const JsonValue& value, const char* record, const char* key) {
  std::string_view bytes;
  expect(value.get_string().get(bytes) == simdjson::SUCCESS, record, key, "a text");
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void FieldReader::readOne(const char* key, OptInt& field) const {
  if (const std::optional<JsonValue> value = find(key)) {
    field = integer(*value, m_record, key);
  }
}

void FieldReader::readOne(const char* key, std::int64_t& field) const {
  if (const std::optional<JsonValue> value = find(key)) {
    field = integer(*value, m_record, key);
  }
}

// The parser keeps integers within 64 bits as signed, larger ones up to 2^64
// as unsigned; a real (3.0 too) is no integer.
std::int64_t FieldReader::integer(const JsonValue& value, const char* record, const char* key) {
  expect(value.is_int64() || value.is_uint64(), record, key, "an integer");
  std::int64_t number = 0;
  expect(value.get_int64().get(number) == simdjson::SUCCESS, record, key, "an integer within 64 bits");
  return number;
}

void FieldReader::readOne(const char* key, OptReal& field) const {
  if (const std::optional<JsonValue> value = find(key)) {
    double number = 0;
    expect(value->get_double().get(number) == simdjson::SUCCESS, m_record, key, "a number");
    field = number;
  }
}

void FieldReader::readOne(const char* key, OptText& field) const {
  if (const std::optional<JsonValue> value = find(key)) {
    field = text(*value, m_record, key);
  }
}

void FieldReader::readOne(const char* key, QString& field) const {
  if (const std::optional<JsonValue> value = find(key)) {
    field = text(*value, m_record, key);
  }
}

void FieldReader::readOne(const char* key, OptBool& field) const {
  if (const std::optional<JsonValue> value = find(key)) {
    bool flag = false;
    expect(value->get_bool().get(flag) == simdjson::SUCCESS, m_record, key, "true or false");
    field = flag;
  }
}

// A parser and the padded buffer it reads the text from, kept together.
struct JsonDocument::Parser {
  simdjson::dom::parser parser;
  std::unique_ptr<char[]> buffer;
  std::size_t capacity = 0;

  // Room for `size` bytes of text and the parser's padding after them.
  char* room(std::size_t size) {
    if (capacity < size + simdjson::SIMDJSON_PADDING) {
      capacity = std::max(size + simdjson::SIMDJSON_PADDING, capacity * 3 / 2);
      buffer = std::make_unique<char[]>(capacity);
    }
    return buffer.get();
  }

  // Readies the parser for a text of `size` bytes, nested as deeply as such a
  // text can be: values under unknown keys are passed over, however deep.
  bool ready(std::size_t size) {
    if (size <= parser.capacity()) return true;
    const std::size_t grown = std::max(size, parser.capacity() * 3 / 2);
    return parser.allocate(grown, grown / 2 + 2) == simdjson::SUCCESS;
  }
};

namespace {

// Past this size of text (a parser needs about ten bytes a byte) a parser's
// buffers are let go with its document, not kept for the thread's next answer.
constexpr std::size_t keptParserCapacity = std::size_t{4} << 20;

// The thread's parser between two documents.
thread_local std::unique_ptr<JsonDocument::Parser> fieldReaderSpareParser;

std::unique_ptr<JsonDocument::Parser> lendParser() {
  if (fieldReaderSpareParser) return std::move(fieldReaderSpareParser);
  return std::make_unique<JsonDocument::Parser>();
}

RecordParseError notJson(const char* record) {
  return RecordParseError(utf8(record), QString(), QStringLiteral("the text is not JSON"));
}

JsonValue parsePadded(JsonDocument::Parser& parser, std::size_t size, const char* record) {
  JsonValue root;
  if (!parser.ready(size) || parser.parser.parse(parser.buffer.get(), size, false).get(root) != simdjson::SUCCESS) {
    throw notJson(record);
  }
  return root;
}

}  // namespace

JsonDocument::JsonDocument(std::unique_ptr<Parser> parser) : m_parser(std::move(parser)) {}

JsonDocument::JsonDocument(JsonDocument&& other) noexcept
    : m_parser(std::move(other.m_parser)), m_root(other.m_root) {}

JsonDocument::~JsonDocument() {
  if (m_parser && !fieldReaderSpareParser && m_parser->capacity <= keptParserCapacity) {
    fieldReaderSpareParser = std::move(m_parser);
  }
}

JsonDocument decodeJsonUtf8(std::string_view utf8, const char* record) {
  JsonDocument document(lendParser());
  char* text = document.m_parser->room(utf8.size());
  std::memcpy(text, utf8.data(), utf8.size());
  document.m_root = parsePadded(*document.m_parser, utf8.size(), record);
  return document;
}

JsonDocument decodeJsonText(QStringView text, const char* record) {
  JsonDocument document(lendParser());
  QStringEncoder encoder(QStringEncoder::Utf8);
  char* start = document.m_parser->room(static_cast<std::size_t>(encoder.requiredSpace(text.size())));
  const char* end = encoder.appendToBuffer(start, text);
  document.m_root = parsePadded(*document.m_parser, static_cast<std::size_t>(end - start), record);
  return document;
}
