#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Checks for untrusted text arguments.
namespace bcr::text {

bool isValidUtf8(std::string_view text);
// Number of code points of valid UTF-8 text.
std::size_t codePoints(std::string_view text);
bool hasControlCharacters(std::string_view text);
// Strips blanks at both ends.
std::string trim(std::string_view text);
// Cuts valid UTF-8 text to at most `maxCodePoints` code points.
std::string truncate(std::string_view text, std::size_t maxCodePoints);

// The first fault of a name a player chooses, checked in this order: valid
// UTF-8; `minLength` to `maxLength` code points; something visible in it; no
// white space (of any script) at either end; no control, format (zero-width,
// bidi override, ...) or line/paragraph separator character anywhere.
enum class NameFault { None, NotText, Length, Blank, OuterSpace, Invisible };
NameFault nameFault(std::string_view name, std::size_t minLength, std::size_t maxLength);

// A decimal argument: 1 to 18 ASCII digits, nothing else.
std::optional<std::int64_t> parseDecimal(std::string_view text);
// The same for a command's argument: the number, else a Refusal with the
// sentence `refusal`.
std::int64_t decimalArgument(std::string_view text, const char* refusal);
// A quantity or an amount argument: a decimal argument above 0, else a
// Refusal with the sentence `refusal`.
std::int64_t quantityArgument(std::string_view text, const char* refusal = "Invalid quantity.");

}  // namespace bcr::text
