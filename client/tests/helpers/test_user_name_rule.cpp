// The user-name rule the new-account form shares with the game library.
#include <gtest/gtest.h>

#include <QString>

#include "helper/user_name_rule.h"

namespace {

using UserNameRule::Problem;

// Checks UserNameRule::check on a table of cases; each NameCase carries a test name, the string to
// check and the expected Problem. The cases fix the length limit at 6 to 32 code points, not
// UTF-16 units. They cover blank input (empty, ordinary spaces, ideographic spaces), spaces at
// either end (including a no-break space), and hidden characters that are refused anywhere in the
// name: zero-width characters, direction controls, a byte order mark, tab, newline, line
// separator, Hangul filler and a lone surrogate. A separate test checks that the rule text shown
// to users states the limits.
struct NameCase {
  const char* name;
  QString userName;
  Problem problem;
};

// A thin wrapper so each case can build a repeated string inline.
QString repeated(const QString& part, int times) { return part.repeated(times); }

const QString fish = QStringLiteral("\U0001F41F");  // one code point, two UTF-16 units

class UserNameRuleTest : public ::testing::TestWithParam<NameCase> {};

// Each generated test compares the rule's verdict with the case's expected Problem.
TEST_P(UserNameRuleTest, Check) { EXPECT_EQ(UserNameRule::check(GetParam().userName), GetParam().problem); }

// The order of checks shows in these cases. An empty string gives Blank, not TooShort, and eight
// spaces give Blank, not OuterSpace. Six ideographic spaces count as blank, while six Hangul
// fillers count as hidden characters. The last argument names each generated test after its case,
// so the names must be unique valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserNameRuleTest,
    ::testing::Values(NameCase{"plain", QStringLiteral("captain"), Problem::None},
                      NameCase{"six", QStringLiteral("abcdef"), Problem::None},
                      NameCase{"five", QStringLiteral("abcde"), Problem::TooShort},
                      NameCase{"thirtyTwo", repeated(QStringLiteral("a"), 32), Problem::None},
                      NameCase{"thirtyThree", repeated(QStringLiteral("a"), 33), Problem::TooLong},
                      // Counted in code points: 32 fish are 64 UTF-16 units and still fit; 3 are 6 units but too few.
                      NameCase{"astralThirtyTwo", repeated(fish, 32), Problem::None},
                      NameCase{"astralThree", repeated(fish, 3), Problem::TooShort},
                      NameCase{"astralSix", repeated(fish, 6), Problem::None},
                      // "e" plus a combining acute accent is two code points.
                      NameCase{"combining", repeated(QStringLiteral("e\u0301"), 3), Problem::None},
                      NameCase{"innerSpace", QStringLiteral("old salt"), Problem::None},
                      NameCase{"empty", QString(), Problem::Blank},
                      NameCase{"spaces", QStringLiteral("        "), Problem::Blank},
                      NameCase{"ideographicSpaces", repeated(QStringLiteral("\u3000"), 6), Problem::Blank},
                      NameCase{"leadingSpace", QStringLiteral(" captain"), Problem::OuterSpace},
                      NameCase{"trailingSpace", QStringLiteral("captain "), Problem::OuterSpace},
                      NameCase{"trailingNoBreakSpace", QStringLiteral("captain\u00A0"), Problem::OuterSpace},
                      NameCase{"zeroWidthSpace", QStringLiteral("captain\u200B"), Problem::HiddenCharacter},
                      NameCase{"zeroWidthJoiner", QStringLiteral("cap\u200Dtain"), Problem::HiddenCharacter},
                      NameCase{"rightToLeftOverride", QStringLiteral("\u202Ecaptain"), Problem::HiddenCharacter},
                      NameCase{"isolate", QStringLiteral("captain\u2066"), Problem::HiddenCharacter},
                      NameCase{"byteOrderMark", QStringLiteral("\uFEFFcaptain"), Problem::HiddenCharacter},
                      NameCase{"tab", QStringLiteral("cap\ttain"), Problem::HiddenCharacter},
                      NameCase{"newline", QStringLiteral("cap\ntain"), Problem::HiddenCharacter},
                      NameCase{"lineSeparator", QStringLiteral("cap\u2028tain"), Problem::HiddenCharacter},
                      NameCase{"hangulFiller", repeated(QStringLiteral("\u3164"), 6), Problem::HiddenCharacter},
                      NameCase{"loneSurrogate", QStringLiteral("captain") + QChar(0xD800), Problem::HiddenCharacter}),
    [](const auto& info) { return std::string(info.param.name); });

// The text is matched by substring, so any rewording must keep "6 to 32 characters", "space" and
// "invisible". The full text is printed on failure.
TEST(UserNameRuleText, StatesTheLimits) {
  const QString text = UserNameRule::ruleText();
  EXPECT_TRUE(text.contains(QStringLiteral("6 to 32 characters"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("space"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("invisible"))) << text.toStdString();
}

}  // namespace
