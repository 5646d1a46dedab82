#pragma once

// The rule a new player's user name follows, the same one the game library
// applies when it creates the account: 6 to 32 characters counted as Unicode
// code points (a letter outside the Basic Multilingual Plane is one
// character, not two UTF-16 units); not blank; no space at its start or end;
// no control, format (zero-width, direction override, byte-order mark),
// line-separator or other invisible filler characters, and no broken
// surrogate. The library also refuses names of its own simulated players;
// only it knows them, so the form does not check that.

#include <QString>

namespace UserNameRule {

inline constexpr int minLength = 6;
inline constexpr int maxLength = 32;

enum class Problem { None, Blank, HiddenCharacter, TooShort, TooLong, OuterSpace };

// The first problem of `name`, in the order of the enum, or None.
Problem check(const QString& name);

// The rule in the player's words, for the form and its notice.
QString ruleText();

}  // namespace UserNameRule
