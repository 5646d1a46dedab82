#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The one reading of a native answer that comes as an envelope (`ALoop`): what
// became of the call, the text to show when it failed, and the payload. Every
// actions unit reads its envelope answers here, so the words a player sees for a
// refusal, a broken answer or no answer at all are the same on every screen.

// What an envelope answer says about its call.
enum class EnvelopeOutcome {
  Succeeded,  // `errorDescription` is the empty text
  Refused,    // `errorDescription` is a non-empty text: the refusal to show
  Unstated,   // an envelope without `errorDescription` (or with null): neither of these
  Malformed,  // no envelope: not JSON, not an object, or a key of the wrong kind
};

// "succeeded", "refused", "unstated", "malformed".
QString toString(EnvelopeOutcome outcome);
std::optional<EnvelopeOutcome> envelopeOutcomeFromString(const QString& text);

// The text shown for an empty answer where an envelope was due.
inline constexpr char noAnswerText[] = "The game library gave no answer.";

// One envelope answer, read whole.
struct EnvelopeAnswer {
  EnvelopeOutcome outcome = EnvelopeOutcome::Malformed;
  // "" on success; for a refusal its `errorDescription`; otherwise the whole
  // answer as it came, or `noAnswerText` for an empty one.
  QString error;
  // The envelope's `Content`; "" when it has none or the answer is no envelope.
  QString content;
  // Carried beside the error, acted on by no caller; 0 when absent.
  qint64 errorId = 0;

  bool succeeded() const { return outcome == EnvelopeOutcome::Succeeded; }
};

// Reads `answer`; never throws (a malformed answer is an outcome, not an error).
EnvelopeAnswer readEnvelope(QStringView answer);
