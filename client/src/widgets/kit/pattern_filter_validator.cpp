/*
 * Rewrites the input as the concatenation of the allow pattern's non-empty matches and always
 * reports Acceptable. The new cursor counts only the kept characters that stood before the old
 * one.
 */
#include "widgets/kit/pattern_filter_validator.h"

#include <algorithm>

PatternFilterValidator::PatternFilterValidator(const QString& allowPattern, QObject* parent)
    : QValidator(parent), m_allow(allowPattern) {}

QValidator::State PatternFilterValidator::validate(QString& input, int& pos) const {
  QString kept;
  int cursor = 0;
  QRegularExpressionMatchIterator matches = m_allow.globalMatch(input);
  while (matches.hasNext()) {
    const QRegularExpressionMatch match = matches.next();
    // Empty matches, which the pattern yields at disallowed characters, add nothing.
    if (match.capturedLength() == 0) continue;
    const qsizetype start = match.capturedStart();
    // Example: "1a.5" with cursor 4 and pattern \d*\.?\d* matches "1" at 0 and ".5" at 2, adding 1
    // and 2, so "1.5" gets cursor 3.
    if (start < pos) cursor += static_cast<int>(std::min<qsizetype>(pos - start, match.capturedLength()));
    kept += match.captured();
  }
  input = kept;
  pos = cursor;
  return Acceptable;
}
