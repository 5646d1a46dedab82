/*
 * Checks a proposed user name against the rule in the header and words that rule for the player.
 * `check` tries the blank test, the broken-surrogate test, the hidden-character test, the two
 * length tests and the outer-space test in turn and answers the first that fails. The two helpers
 * in the anonymous namespace serve only `check`.
 */
#include "helper/user_name_rule.h"

#include <QList>

#include <algorithm>
#include <array>

namespace UserNameRule {

namespace {

// Characters that draw nothing although they are letters or marks to
// Unicode: the combining grapheme joiner, the Hangul fillers and the
// Khmer inherent vowels.
constexpr std::array<char32_t, 7> invisibleLetters = {0x034F, 0x115F, 0x1160, 0x17B4, 0x17B5, 0x3164, 0xFFA0};

// Format and control characters are hidden by their category. Anything else is hidden only if it
// is one of the seven listed letters.
bool isHidden(char32_t codePoint) {
  switch (QChar::category(codePoint)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return true;
    default:
      return std::find(invisibleLetters.begin(), invisibleLetters.end(), codePoint) != invisibleLetters.end();
  }
}

// A high surrogate directly followed by a low one is a valid pair, and the index skips past both.
// Any other surrogate unit counts as broken.
bool hasBrokenSurrogate(const QString& name) {
  for (qsizetype i = 0; i < name.size(); ++i) {
    if (name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
      ++i;
    } else if (name.at(i).isSurrogate()) {
      return true;
    }
  }
  return false;
}

}  // namespace

Problem check(const QString& name) {
  // Trimming first means an all-space name such as six spaces reports Blank, not OuterSpace.
  if (name.trimmed().isEmpty()) return Problem::Blank;
  // This runs before `toUcs4`, so the surrogate test sees the raw UTF-16 units.
  if (hasBrokenSurrogate(name)) return Problem::HiddenCharacter;
  const QList<uint> codePoints = name.toUcs4();
  if (std::any_of(codePoints.begin(), codePoints.end(), [](uint point) { return isHidden(point); })) {
    return Problem::HiddenCharacter;
  }
  // The length counts code points. A name of one letter outside the Basic Multilingual Plane plus
  // five ASCII letters has 7 UTF-16 units but counts 6, so it passes minLength.
  const int count = static_cast<int>(codePoints.size());
  if (count < minLength) return Problem::TooShort;
  if (count > maxLength) return Problem::TooLong;
  // "abcdef " has 7 code points, so it passes both length tests and then fails here with
  // OuterSpace.
  if (QChar::isSpace(codePoints.front()) || QChar::isSpace(codePoints.back())) return Problem::OuterSpace;
  return Problem::None;
}

// With the header's limits this reads "6 to 32 characters".
QString ruleText() {
  return QStringLiteral(
             "A user name has %1 to %2 characters, with no space at its start or end and no invisible "
             "or control characters.")
      .arg(QString::number(minLength), QString::number(maxLength));
}

}  // namespace UserNameRule
