#pragma once

#include <string>
#include <string_view>

namespace bcr::hashes {

// Lower-case hex of SHA-256 and of SHA-256 applied twice (OpenSSL).
std::string sha256Hex(std::string_view data);
std::string sha256dHex(std::string_view data);

}  // namespace bcr::hashes
