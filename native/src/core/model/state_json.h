#pragma once

#include <nlohmann/json_fwd.hpp>

// The save file's conversions of a state record, declared beside the record
// and defined once, with its field list, in state_json.cpp: the headers of the
// state stay free of the JSON library, which most of the files that include
// them never use.
#define BCR_STATE_JSON_DECLARE(Type)                    \
  void to_json(nlohmann::json& out, const Type& value); \
  void from_json(const nlohmann::json& in, Type& value);
