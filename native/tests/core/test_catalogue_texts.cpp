// The catalogue's texts as the screens show them: every description written
// once, with no mark but those its screens replace, and each of them once.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "core/model/catalogue.h"
#include "core/model/world_catalogue.h"

namespace {

using namespace bcr;

// Counts non-overlapping matches, because each search resumes after the previous match. For
// example, "aaaa" holds "aa" twice.
std::size_t timesIn(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// The text's sentences, each once: a description that says a thing twice
// fails.
void expectEachSentenceOnce(const std::string& text, const std::string& owner) {
  // Splits at '.', '!' or '?'. A sentence excludes its end mark, and the spaces after it are
  // skipped. For example, "Big fish. Big fish!" yields "Big fish" twice and fails.
  std::set<std::string> seen;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find_first_of(".!?", from);
    const std::string sentence = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    EXPECT_TRUE(seen.insert(sentence).second) << owner << " says twice: " << sentence;
    if (end == std::string::npos) break;
    from = text.find_first_not_of(' ', end + 1);
    if (from == std::string::npos) break;
  }
}

TEST(CatalogueTexts, EveryItemDescriptionIsItsTextOnceThenItsVolumeAndTierMarks) {
  for (const catalogue::ItemDef& item : catalogue::items()) {
    const std::string& described = item.description;
    // The volume and tier marks must appear together, so their counts are 0/0 or 1/1.
    const std::size_t volume = timesIn(described, catalogue::kVolumeMark);
    EXPECT_LE(volume, 1u) << item.code << ": " << described;
    EXPECT_EQ(timesIn(described, catalogue::kTierMark), volume) << item.code << ": both marks or neither";
    EXPECT_EQ(timesIn(described, catalogue::kXpMark), 0u) << item.code << ": the inventory leaves #XP# as it is";
    const std::string plain = item.plainDescription();
    EXPECT_FALSE(plain.empty()) << item.code;
    // The plain text must keep no '#', so no other mark is left behind.
    EXPECT_EQ(plain.find('#'), std::string::npos) << item.code << ": " << plain;
    expectEachSentenceOnce(plain, item.code);
    if (volume == 1) {
      // A marked description must be exactly its plain text followed by " #VOL# #tier#".
      EXPECT_EQ(described, plain + " #VOL# #tier#") << item.code << ": the marks follow the text";
    }
  }
}

TEST(CatalogueTexts, FindsCarryTheExperienceMarkOnceAndOtherTextsNone) {
  for (const catalogue::CatchEventDef& find : catalogue::catchEvents()) {
    EXPECT_EQ(timesIn(find.description, catalogue::kXpMark), 1u) << find.code << ": " << find.description;
    // Two '#' in total means the experience mark is the only mark.
    EXPECT_EQ(timesIn(find.description, "#"), 2u) << find.code << ": no other mark";
  }
  for (const catalogue::AchievementDef& achievement : catalogue::achievements()) {
    EXPECT_EQ(achievement.description.find('#'), std::string::npos) << achievement.code;
    EXPECT_EQ(achievement.message.find('#'), std::string::npos) << achievement.code;
  }
  // Runs the same checks over both work catalogues through pointers to them.
  for (const auto* works : {&world::factoryProducts(), &world::researches()}) {
    for (const world::WorkItemDef& work : *works) {
      EXPECT_EQ(work.description.find('#'), std::string::npos) << work.code << ": " << work.description;
      EXPECT_FALSE(work.description.empty()) << work.code;
    }
  }
}

TEST(CatalogueTexts, TheMarksComeOutWithTheSpacesAroundThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"A tin of worms. #VOL# #tier#", "A tin of worms."},
      {"#VOL# of fish", "of fish"},
      {"Big #VOL# fish #tier#", "Big fish"},
      {"No marks.", "No marks."},
      {"#VOL# #tier#", ""},
  };
  // Each case shows a mark removed together with its neighbouring space. For example, "Big #VOL#
  // fish #tier#" becomes "Big fish", and a text made only of marks becomes "".
  for (const auto& [text, plain] : cases) EXPECT_EQ(catalogue::withoutMarks(text), plain) << text;
}

}  // namespace
