#pragma once

#include <optional>
#include <string>

// M17: the one database read the client makes, answered from the library's
// own data. The text is matched against the known query shape and is never
// executed as SQL.
namespace bcr::wallet_read {

// The player id of a text of the known shape, with whitespace runs collapsed
// and keywords in any case; nothing for any other text.
std::optional<std::int64_t> matchQuery(const std::string& query);

// The envelope of M17.
std::string answer(const std::string& query);

}  // namespace bcr::wallet_read
