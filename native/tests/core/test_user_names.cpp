/*
 * Tests nameFault against a table in which each name must produce exactly one fault kind, and
 * tests the case-insensitive check for names taken by the simulated players. The table is grouped
 * by kind: accepted names first, then Length, NotText, Blank, OuterSpace and Invisible. Names that
 * break more than one rule pin down which rule reports first.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/base/text_rules.h"
#include "core/sim/chat_rooms.h"

namespace {

using namespace bcr;
using text::NameFault;

TEST(UserNames, EachFaultIsFoundInItsOrder) {
  struct Case {
    const char* name;
    NameFault fault;
  };
  // Several entries fix the order of the checks. The empty name reports Length rather than Blank,
  // and the lone one-byte entry is too short yet reports NotText. Six spaces report Blank instead
  // of OuterSpace, and six zero-width spaces report Blank instead of Invisible.
  const Case cases[] = {
      {"Captain Nemo", NameFault::None},
      {"sailor", NameFault::None},                            // 6 code points
      {"abcdefghijklmnopqrstuvwxyz012345", NameFault::None},  // 32
      {"Kapit\xC3\xA4n M\xC3\xBCller", NameFault::None},      // accents count once
      {"海の船長さん", NameFault::None},                      // 6 code points, 18 bytes
      {"Anne\xC2\xA0"
       "Bonny",
       NameFault::None},                               // a no-break space inside
      {"fish \xF0\x9F\x90\x9F fan", NameFault::None},  // an emoji is visible
      {"", NameFault::Length},
      {"Bob", NameFault::Length},
      {"abcdefghijklmnopqrstuvwxyz0123456", NameFault::Length},  // 33
      {"\xC3", NameFault::NotText},
      {"ab\xC0\xAF"
       "cdef",
       NameFault::NotText},
      {"      ", NameFault::Blank},
      {"\t\t\t\t\t\t", NameFault::Blank},
      {"\xE2\x80\x8B\xE2\x80\x8B\xE2\x80\x8B\xE2\x80\x8B\xE2\x80\x8B\xE2\x80\x8B", NameFault::Blank},  // zero-width
      {"\xE3\x80\x80\xE3\x80\x80\xE3\x80\x80 \xC2\xA0 ", NameFault::Blank},  // ideographic and no-break spaces
      {" Captain", NameFault::OuterSpace},
      {"Captain ", NameFault::OuterSpace},
      {"\xC2\xA0"
       "Captain",
       NameFault::OuterSpace},
      {"Captain\xE3\x80\x80", NameFault::OuterSpace},
      {"Tab\tName", NameFault::Invisible},
      {"Line\nBreak", NameFault::Invisible},
      {"Del\x7Fname", NameFault::Invisible},
      {"Capt\xE2\x80\x8B"
       "ain",
       NameFault::Invisible},  // U+200B zero-width space
      {"Capt\xE2\x80\x8D"
       "ain",
       NameFault::Invisible},  // U+200D zero-width joiner
      {"\xE2\x80\xAE"
       "nimdA yrT",
       NameFault::Invisible},  // U+202E right-to-left override
      {"Captain\xE2\x81\xA6"
       "x",
       NameFault::Invisible},  // U+2066 left-to-right isolate
      {"\xEF\xBB\xBF"
       "Captain",
       NameFault::Invisible},  // U+FEFF byte order mark
      {"Soft\xC2\xAD"
       "hyphen",
       NameFault::Invisible},  // U+00AD
      {"Line\xE2\x80\xA8"
       "Sep",
       NameFault::Invisible},  // U+2028 inside the name
      {"Tag\xF3\xA0\x80\x81"
       "ged",
       NameFault::Invisible},  // U+E0001 language tag
  };
  for (const auto& c : cases) {
    // The limits 6 and 32 are counted in code points, so the 18-byte six-character name passes
    // while 33 ASCII characters fail. Casting to int lets a mismatch print as a number.
    EXPECT_EQ(static_cast<int>(text::nameFault(c.name, 6, 32)), static_cast<int>(c.fault)) << c.name;
  }
}

TEST(UserNames, TheSimulatedPlayersNamesAreKnownInAnyCase) {
  for (const char* name : {"SaltyPete", "saltypete", "MARINAK", "BosunBerg"}) {
    EXPECT_TRUE(isSimulatedPlayerName(name)) << name;
  }
  // Matching ignores case but not spacing or suffixes: an added digit or an inner space frees the
  // name, and the empty name is not reserved.
  for (const char* name : {"SaltyPete2", "Salty Pete", "Captain Nemo", ""}) {
    EXPECT_FALSE(isSimulatedPlayerName(name)) << name;
  }
}

}  // namespace
