#pragma once

#include <nlohmann/json.hpp>

namespace bcr {

// Records keep their keys in the documented order. Integers are written as
// std::int64_t and reals as double, so 2 stays 2 and 2.0 stays 2.0.
using Json = nlohmann::ordered_json;

// An empty object with room for `keys` keys. An ordered object is a vector of
// pairs with a const key, which copies (not moves) every value when it grows:
// a record filled key by key reserves its room first.
inline Json objectWithRoom(std::size_t keys) {
  Json out = Json::object();
  out.get_ref<Json::object_t&>().reserve(keys);
  return out;
}

// A volume kept in hundredths, written as a real.
inline double volumeReal(std::int64_t hundredths) { return static_cast<double>(hundredths) / 100.0; }

}  // namespace bcr
