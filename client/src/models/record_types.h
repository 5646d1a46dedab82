#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <tuple>
#include <vector>

// The field kinds of the game data records. Every record is a plain value read
// once from the native library's JSON (the JsonValues of a decoded answer, see
// field_reader.h) and never changed afterwards: nested records and lists are
// held through pointers to const, so a record that is handed on is shared, not
// copied, and two records are "the same" only when they are the same object
// (no record defines equality).
//
// An absent field (key missing or JSON null) is an empty optional or a null
// pointer; an absent list is a null list pointer, never an empty list.

namespace simdjson::dom {
class element;
}

// One value of a decoded native answer, as the records read it.
using JsonValue = simdjson::dom::element;

// JSON the client writes itself (requests, test answers).
using Json = nlohmann::json;

using OptInt = std::optional<std::int64_t>;
using OptReal = std::optional<double>;
using OptText = std::optional<QString>;
using OptBool = std::optional<bool>;

// A nested record, or a record held where its identity matters.
template <class T>
using Shared = std::shared_ptr<const T>;

// A list of records (or of texts), in the order the JSON array gives.
template <class T>
using SharedList = std::shared_ptr<const std::vector<T>>;
