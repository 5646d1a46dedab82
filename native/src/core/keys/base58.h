#pragma once

#include <string>

#include "core/keys/hashes.h"

namespace bcr::keys {

// Base58 of the payload followed by the first four bytes of its double SHA-256.
std::string base58CheckEncode(ByteView payload);

}  // namespace bcr::keys
