/*
 * Tests the resource lookup. find returns a byte view for each table entry and nothing for any
 * other spelling of a path, and isConfinedPath decides which relative paths are allowed at all.
 * The table walk also checks that every stored path is confined and unique, and that find hands
 * back the stored bytes themselves. The refusal cases cover leading slashes, dot segments, doubled
 * or trailing separators, backslashes, drive letters, URLs, case changes, surrounding spaces, an
 * embedded NUL, a query and percent encoding.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/base/resource_store.h"
#include "resource_table.h"

namespace {

using bcr::resources::find;
using bcr::resources::isConfinedPath;

TEST(ResourceStore, ServesTheAppStrings) {
  const auto bytes = find("strings/app_strings.json");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_FALSE(bytes->empty());
  // A first byte of '[' shows the served document opens as a JSON array, so a found but blank
  // entry would fail here.
  EXPECT_EQ(bytes->front(), '[');
}

TEST(ResourceStore, ServesEveryTableEntryUnderItsOwnPath) {
  std::set<std::string_view> seen;
  for (const auto& entry : bcr::resources::table()) {
    EXPECT_TRUE(isConfinedPath(entry.path)) << entry.path;
    // set::insert reports false for a path already seen, so a repeated table entry fails instead
    // of silently shadowing the other one in find.
    EXPECT_TRUE(seen.insert(entry.path).second) << "twice in the table: " << entry.path;
    const auto bytes = find(entry.path);
    ASSERT_TRUE(bytes.has_value()) << entry.path;
    // Comparing data pointers, not contents, checks that find returns a view into the table's own
    // storage rather than a copy.
    EXPECT_EQ(bytes->data(), entry.bytes.data()) << entry.path;
    EXPECT_FALSE(bytes->empty()) << entry.path;
  }
}

TEST(ResourceStore, RefusesEveryPathOutsideTheTable) {
  using namespace std::string_literals;
  // The cases are std::string so the "\0.png"s literal keeps its embedded NUL; a plain literal
  // would stop at the NUL and equal a served path.
  const std::string cases[] = {
      "",
      "strings",
      "strings/",
      "/strings/app_strings.json",
      "./strings/app_strings.json",
      "strings/./app_strings.json",
      "strings/../strings/app_strings.json",
      "../strings/app_strings.json",
      "strings//app_strings.json",
      "strings\\app_strings.json",
      "C:/strings/app_strings.json",
      "c:strings/app_strings.json",
      "file://strings/app_strings.json",
      "https://example.com/strings/app_strings.json",
      "assets/strings/app_strings.json",
      "Strings/app_strings.json",
      "strings/app_strings.json "s,
      " strings/app_strings.json"s,
      "strings/app_strings.json\0.png"s,
      "strings/app_strings.json/",
      "strings/app_strings.json?x=1",
      "strings/%2e%2e/app_strings.json",
      "no/such/file.png",
  };
  for (const std::string& path : cases) {
    EXPECT_FALSE(find(path).has_value()) << "served: " << path;
  }
}

TEST(ResourceStore, ConfinedPathRules) {
  using namespace std::string_literals;
  struct Case {
    std::string path;
    bool confined;
  };
  // A dot sequence is refused only as a whole segment ("a..b/c" passes), and bytes outside ASCII
  // are refused.
  const Case cases[] = {
      {"icons/Al.png", true},
      {"images/game/tile/sea_tiles-1.png", true},
      {"a", true},
      {"..", false},
      {".", false},
      {"a/../b", false},
      {"a/..", false},
      {"../a", false},
      {"a/./b", false},
      {"a..b/c", true},
      {"/a", false},
      {"a/", false},
      {"a//b", false},
      {"a\\b", false},
      {"C:/a", false},
      {"http://a/b", false},
      {"a b", false},
      {"a\0b"s, false},
      {"caf\xc3\xa9.png", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isConfinedPath(c.path), c.confined) << c.path;
  }
}

}  // namespace
