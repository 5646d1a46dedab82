/*
 * Turns a native answer text into an EnvelopeAnswer. The text is parsed as an ALoop, and a
 * RecordParseError becomes the Malformed outcome. The envelope's errorDescription then chooses
 * Succeeded, Refused or Unstated. A fixed table gives each outcome its lower-case name, for both
 * toString and the reverse lookup.
 */
#include "models/backend/envelope_reader.h"

#include "models/backend/a_loop.h"
#include "models/enum_values.h"
#include "models/field_reader.h"

namespace {

const EnumValues<EnvelopeOutcome>& envelopeOutcomeValues() {
  static const EnumValues<EnvelopeOutcome> table{
      {QStringLiteral("succeeded"), EnvelopeOutcome::Succeeded},
      {QStringLiteral("refused"), EnvelopeOutcome::Refused},
      {QStringLiteral("unstated"), EnvelopeOutcome::Unstated},
      {QStringLiteral("malformed"), EnvelopeOutcome::Malformed},
  };
  return table;
}

// The envelope of `answer`, or nothing when it is none.
std::optional<ALoop> envelopeOf(QStringView answer) {
  try {
    const JsonDocument json = decodeJsonText(answer, "ALoop");
    return ALoop::fromJson(json.root());
  } catch (const RecordParseError&) {
    // Only RecordParseError is caught; readEnvelope turns the missing envelope into an outcome.
    return std::nullopt;
  }
}

}  // namespace

QString toString(EnvelopeOutcome outcome) { return envelopeOutcomeValues().toString(outcome); }

std::optional<EnvelopeOutcome> envelopeOutcomeFromString(const QString& text) {
  return envelopeOutcomeValues().fromString(text);
}

EnvelopeAnswer readEnvelope(QStringView answer) {
  const std::optional<ALoop> envelope = envelopeOf(answer);
  if (!envelope) {
    // An empty answer shows noAnswerText. Any other unparseable answer is shown as it came, so
    // "oops" gives the error "oops".
    return {EnvelopeOutcome::Malformed, answer.isEmpty() ? QString::fromLatin1(noAnswerText) : answer.toString(),
            QString(), 0};
  }
  // Starts as Unstated, with the raw answer as the error. A missing errorId becomes 0 and a
  // missing Content the empty text.
  EnvelopeAnswer read{EnvelopeOutcome::Unstated, answer.toString(), envelope->Content.value_or(QString()),
                      envelope->errorId.value_or(0)};
  if (envelope->succeeded()) {
    read.outcome = EnvelopeOutcome::Succeeded;
    // On success the Content is kept, but the raw answer is cleared from the error.
    read.error.clear();
  } else if (envelope->hasError()) {
    read.outcome = EnvelopeOutcome::Refused;
    read.error = *envelope->errorDescription;
  }
  return read;
}
