#pragma once

// A record read from JSON a test writes, through the decoding every answer of
// the library takes.
#include <QString>
#include <nlohmann/json.hpp>

#include "models/field_reader.h"

template <class T>
T recordOf(const Json& json) {
  return T::fromJson(decodeJsonText(QString::fromStdString(json.dump()), "test record"));
}
