/*
 * Checks and normalises untrusted text arguments: strict UTF-8 validation, code-point counting and
 * cutting, trimming, player-name checks and decimal parsing. The byte-level helpers read UTF-8
 * directly. nameFault first proves the text valid and only then decodes it through ICU to classify
 * each code point, so ICU never sees a malformed sequence. The argument parsers build on
 * parseDecimal and turn its empty result into a Refusal carrying the caller's sentence.
 */
#include "core/base/text_rules.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <vector>

#include "core/base/errors.h"

namespace bcr::text {

namespace {

// Length of the UTF-8 sequence starting at `i`, or 0 when it is invalid.
std::size_t sequenceLength(std::string_view t, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  std::uint32_t point = 0;
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0)
    length = 2, point = lead & 0x1F;
  else if ((lead & 0xF0) == 0xE0)
    length = 3, point = lead & 0x0F;
  else if ((lead & 0xF8) == 0xF0)
    length = 4, point = lead & 0x07;
  else
    return 0;
  // A sequence cut off by the end of the text is invalid, which also keeps the continuation reads
  // below in range.
  if (i + length > t.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    point = (point << 6) | (byte(i + k) & 0x3F);
  }
  // Indexed by length. A value below the smallest one that needs that many bytes is an overlong
  // form and is refused: C0 80 decodes to 0, which is below 0x80. UTF-16 surrogates and values
  // past 0x10FFFF are refused too.
  static constexpr std::uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < kMinimum[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The code points of valid UTF-8 text.
std::vector<UChar32> decode(std::string_view text) {
  std::vector<UChar32> points;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 point = 0;
    U8_NEXT(bytes, i, length, point);
    points.push_back(point);
  }
  return points;
}

bool isSpace(UChar32 point) { return u_isUWhiteSpace(point); }

// Characters that draw nothing of their own or break the line.
bool isInvisible(UChar32 point) {
  switch (u_charType(point)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool isValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = sequenceLength(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::size_t codePoints(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) {
    // Counts every byte that is not a continuation byte (10xxxxxx); on valid UTF-8 that is one per
    // code point, e.g. C3 A9 counts 1.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

bool hasControlCharacters(std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Looks at single bytes only, so it finds the ASCII controls and DEL but not control
    // characters encoded in several bytes.
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

std::string trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

std::string truncate(std::string_view text, std::size_t maxCodePoints) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // Stops at the lead byte of code point maxCodePoints + 1, so a multi-byte character is never
      // split; with maxCodePoints 0 the result is empty.
      if (count == maxCodePoints) return std::string(text.substr(0, i));
      ++count;
    }
  }
  return std::string(text);
}

NameFault nameFault(std::string_view name, std::size_t minLength, std::size_t maxLength) {
  if (!isValidUtf8(name)) return NameFault::NotText;
  const std::vector<UChar32> points = decode(name);
  if (points.size() < minLength || points.size() > maxLength) return NameFault::Length;
  // An empty name gets here only when minLength is 0, and all_of is then true. So it reports
  // Blank, and front() and back() below are never read on an empty vector.
  if (std::all_of(points.begin(), points.end(), [](UChar32 p) { return isSpace(p) || isInvisible(p); })) {
    return NameFault::Blank;
  }
  if (isSpace(points.front()) || isSpace(points.back())) return NameFault::OuterSpace;
  if (std::any_of(points.begin(), points.end(), isInvisible)) return NameFault::Invisible;
  return NameFault::None;
}

std::optional<std::int64_t> parseDecimal(std::string_view text) {
  // At most 18 digits keep the value below 10^18, inside int64 range, so the loop cannot overflow;
  // a sign or a space is refused.
  if (text.empty() || text.size() > 18) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::int64_t decimalArgument(std::string_view text, const char* refusal) {
  const std::optional<std::int64_t> value = parseDecimal(text);
  if (!value) throw Refusal(refusal);
  return *value;
}

std::int64_t quantityArgument(std::string_view text, const char* refusal) {
  const std::int64_t value = decimalArgument(text, refusal);
  // parseDecimal never yields a negative number, so this refuses only zero, e.g. "0" or "000".
  if (value <= 0) throw Refusal(refusal);
  return value;
}

}  // namespace bcr::text
