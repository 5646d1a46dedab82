#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <string>

#include "models/record_parse_error.h"

// One text that must fail to parse, and the record and key the error must name.
struct FailingText {
  const char* name;
  const char* text;
  const char* record;
  const char* key;
};

// Runs `parse` and checks that it throws RecordParseError naming `record` and `key`.
inline void expectParseError(const std::function<void()>& parse, const FailingText& c) {
  SCOPED_TRACE(c.name);
  try {
    parse();
    ADD_FAILURE() << "parsed without error: " << c.text;
  } catch (const RecordParseError& error) {
    EXPECT_EQ(error.record().toStdString(), c.record) << error.what();
    EXPECT_EQ(error.key().toStdString(), c.key) << error.what();
  }
}

// Runs every case of a table through one parse function from text.
template <class Parse>
void expectParseErrors(Parse parse, std::initializer_list<FailingText> cases) {
  for (const FailingText& c : cases) {
    expectParseError([&] { parse(QString::fromUtf8(c.text)); }, c);
  }
}

inline QString qs(const char* text) { return QString::fromUtf8(text); }
