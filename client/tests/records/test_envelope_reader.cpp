/*
 * Checks readEnvelope on a table of raw answers. Each answer may carry errorId, errorDescription
 * and Content; the reader sorts it into Succeeded, Refused, Unstated or Malformed and takes out
 * the error text, content and id. In the table, an empty errorDescription means success and a
 * non-empty one means refusal. A missing or null errorDescription gives Unstated. Text that is not
 * a JSON object, or keys of the wrong kind, give Malformed. For Unstated and Malformed the error
 * is the whole answer, except that an empty answer gets noAnswerText.
 */
#include <gtest/gtest.h>

#include "models/backend/envelope_reader.h"
#include "record_test_support.h"

namespace {

// One answer and what the reader makes of it. `error` nullptr stands for "the
// answer itself".
struct EnvelopeCase {
  const char* name;
  const char* answer;
  EnvelopeOutcome outcome;
  const char* error;
  // Expected Content text: empty when Content is absent or null, or when the answer is malformed.
  const char* content;
  // Expected id: 0 when errorId is absent or the answer is malformed.
  qint64 errorId;
};

// "refusal with content" shows that Content is kept even on a refusal. "wrong kind of id" shows
// that a text id makes the whole answer Malformed, with content and id reset.
const EnvelopeCase kEnvelopeCases[] = {
    {"success", R"({"errorId":0,"errorDescription":"","Content":"{\"Items\":[]}"})", EnvelopeOutcome::Succeeded, "",
     R"({"Items":[]})", 0},
    {"refusal", R"({"errorId":3,"errorDescription":"Not enough ore","Content":""})", EnvelopeOutcome::Refused,
     "Not enough ore", "", 3},
    {"refusal with content", R"({"errorId":4,"errorDescription":"Busy","Content":"kept"})", EnvelopeOutcome::Refused,
     "Busy", "kept", 4},
    {"success without content or id", R"({"errorDescription":""})", EnvelopeOutcome::Succeeded, "", "", 0},
    {"no errorDescription", R"({"errorId":0,"Content":"{}"})", EnvelopeOutcome::Unstated, nullptr, "{}", 0},
    {"null errorDescription", R"({"errorId":1,"errorDescription":null,"Content":null})", EnvelopeOutcome::Unstated,
     nullptr, "", 1},
    {"empty object", "{}", EnvelopeOutcome::Unstated, nullptr, "", 0},
    {"not JSON", "The store is locked", EnvelopeOutcome::Malformed, nullptr, "", 0},
    {"cut short", R"({"errorId":0,"errorDescription":"")", EnvelopeOutcome::Malformed, nullptr, "", 0},
    {"null", "null", EnvelopeOutcome::Malformed, nullptr, "", 0},
    {"a list", "[]", EnvelopeOutcome::Malformed, nullptr, "", 0},
    {"OK word", "OK", EnvelopeOutcome::Malformed, nullptr, "", 0},
    {"wrong kind of id", R"({"errorId":"3","errorDescription":"x","Content":""})", EnvelopeOutcome::Malformed, nullptr,
     "", 0},
    {"content not a text", R"({"errorId":0,"errorDescription":"","Content":{}})", EnvelopeOutcome::Malformed, nullptr,
     "", 0},
    {"blanks", "  ", EnvelopeOutcome::Malformed, nullptr, "", 0},
    {"empty", "", EnvelopeOutcome::Malformed, noAnswerText, "", 0},
};

}  // namespace

TEST(EnvelopeReader, ReadsOutcomeErrorTextAndContent) {
  for (const EnvelopeCase& c : kEnvelopeCases) {
    SCOPED_TRACE(c.name);
    const QString answer = qs(c.answer);
    const EnvelopeAnswer read = readEnvelope(answer);
    EXPECT_EQ(toString(read.outcome), toString(c.outcome));
    EXPECT_EQ(read.succeeded(), c.outcome == EnvelopeOutcome::Succeeded);
    // A null expected error means the error must be the raw answer, so an answer that cannot be
    // sorted is still shown as it came.
    EXPECT_EQ(read.error, c.error ? qs(c.error) : answer);
    EXPECT_EQ(read.content, qs(c.content));
    EXPECT_EQ(read.errorId, c.errorId);
    // Only a success goes without a text to show.
    EXPECT_EQ(read.error.isEmpty(), read.succeeded());
  }
}

TEST(EnvelopeReader, OutcomeWordsReadBack) {
  for (EnvelopeOutcome outcome :
       {EnvelopeOutcome::Succeeded, EnvelopeOutcome::Refused, EnvelopeOutcome::Unstated, EnvelopeOutcome::Malformed}) {
    // Each outcome's word must read back to the same outcome.
    EXPECT_EQ(envelopeOutcomeFromString(toString(outcome)), outcome) << toString(outcome).toStdString();
  }
  // Only the exact words that toString gives are accepted, and the capitalised enumerator name is
  // not one of them.
  EXPECT_FALSE(envelopeOutcomeFromString(qs("Succeeded")).has_value());
}
