/*
 * These tests check ChunkedList against std::vector. Each parameterized case applies one change to
 * a list and to a vector built from the same numbers, then compares forward, reverse and indexed
 * reads and the size, and checks that a copy taken before the change kept its old contents.
 * Further tests check that a copy shares chunk pointers until one is touched, that a chunk with an
 * id set is replaced before a write, and that the list reads and writes as a JSON array.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/model/chunked_list.h"

namespace {

using bcr::ChunkedList;

// Builds the vector from the list's own iterators, so the result holds the order of iteration.
std::vector<int> asVector(const ChunkedList<int>& list) { return {list.begin(), list.end()}; }

// Each value equals its index, so a case can find an element by value; 77 in ChangeThroughFindIf
// is the same element as v[77].
ChunkedList<int> numbers(int count) {
  ChunkedList<int> list;
  for (int n = 0; n < count; ++n) list.push_back(n);
  return list;
}

// onList and onVector must make the same change; size is the count passed to numbers.
struct ListCase {
  const char* name;
  int size;
  std::function<void(ChunkedList<int>&)> onList;
  std::function<void(std::vector<int>&)> onVector;
};

// Lets gtest print the case name instead of the raw bytes of the struct.
void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

class ChunkedListReadsLikeAVector : public ::testing::TestWithParam<ListCase> {};

TEST_P(ChunkedListReadsLikeAVector, AndACopyKeepsWhatItHad) {
  const ListCase& c = GetParam();
  ChunkedList<int> list = numbers(c.size);
  const ChunkedList<int> copy = list;
  std::vector<int> expected = asVector(list);
  c.onList(list);
  c.onVector(expected);
  EXPECT_EQ(asVector(list), expected);
  EXPECT_EQ(list.size(), expected.size());
  EXPECT_EQ(std::vector<int>(list.rbegin(), list.rend()), std::vector<int>(expected.rbegin(), expected.rend()));
  // Every seventh index is read through std::as_const, so the const operator[] is used. After
  // Clear the loop reads nothing.
  for (std::size_t i = 0; i < expected.size(); i += 7) EXPECT_EQ(std::as_const(list)[i], expected[i]);
  // The copy is compared with a freshly built list, because it must still hold the original
  // numbers.
  EXPECT_EQ(asVector(copy), asVector(numbers(c.size))) << "the copy shares no change";
}

// With 200 numbers this removes 0, 3, …, 198, which is 67 values.
const auto kEveryThird = [](int n) { return n % 3 == 0; };

INSTANTIATE_TEST_SUITE_P(
    Changes, ChunkedListReadsLikeAVector,
    ::testing::Values(
        ListCase{"PushBackOnAFullChunk", 64, [](auto& l) { l.push_back(-1); }, [](auto& v) { v.push_back(-1); }},
        ListCase{"PushBackIntoEmpty", 0, [](auto& l) { l.push_back(5); }, [](auto& v) { v.push_back(5); }},
        ListCase{"EraseTheFirst", 100, [](auto& l) { l.erase(l.begin()); }, [](auto& v) { v.erase(v.begin()); }},
        ListCase{"EraseTheLastOfAChunk", 70,
                 [](auto& l) { l.erase(std::find(std::as_const(l).begin(), std::as_const(l).end(), 31)); },
                 [](auto& v) { v.erase(std::find(v.begin(), v.end(), 31)); }},
        ListCase{"EraseIfEveryThird", 200, [](auto& l) { erase_if(l, kEveryThird); },
                 [](auto& v) { std::erase_if(v, kEveryThird); }},
        ListCase{"EraseAWholeChunk", 100, [](auto& l) { erase_if(l, [](int n) { return n >= 32 && n < 64; }); },
                 [](auto& v) { std::erase_if(v, [](int n) { return n >= 32 && n < 64; }); }},
        ListCase{"ChangeThroughFindIf", 100, [](auto& l) { *l.findIf([](int n) { return n == 77; }) = -77; },
                 [](auto& v) { v[77] = -77; }},
        ListCase{"ChangeEveryOne", 90,
                 [](auto& l) {
                   for (int& n : l) n *= 2;
                 },
                 [](auto& v) {
                   for (int& n : v) n *= 2;
                 }},
        ListCase{"ChangeTheBack", 40, [](auto& l) { l.back() = 1000; }, [](auto& v) { v.back() = 1000; }},
        ListCase{"Clear", 40, [](auto& l) { l.clear(); }, [](auto& v) { v.clear(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChunkedList, AChangeCopiesOnlyTheChunkItTouches) {
  const ChunkedList<int> saved = numbers(1000);
  ChunkedList<int> next = saved;
  next.push_back(1000);
  *next.findIf([](int n) { return n == 500; }) = -500;
  std::size_t shared = 0;
  // Compares chunk pointers index by index over the saved list's chunks only, so a chunk that next
  // adds at the end is not counted.
  for (std::size_t i = 0; i < saved.chunks().size(); ++i) shared += saved.chunks()[i] == next.chunks()[i];
  EXPECT_EQ(shared, saved.chunks().size() - 2) << "the chunk of 500 and the last one are copies";
  // The saved list still holds 500, not -500.
  EXPECT_EQ(std::count(saved.begin(), saved.end(), -500), 0);
}

TEST(ChunkedList, ASavedChunkIsCopiedBeforeItChangesEvenWhenHeldOnce) {
  ChunkedList<int> list = numbers(10);
  // The list holds this chunk alone, yet after the id is set the push_back must swap in a new
  // chunk whose id is back to 0.
  list.chunks().front()->id = 4;
  const void* before = list.chunks().front().get();
  list.push_back(10);
  EXPECT_NE(list.chunks().front().get(), before);
  EXPECT_EQ(list.chunks().front()->id, 0);
}

TEST(ChunkedList, ReadsAndWritesAsAJsonArray) {
  const nlohmann::json array = {3, 1, 4, 1, 5};
  const auto list = array.get<ChunkedList<int>>();
  EXPECT_EQ(asVector(list), (std::vector<int>{3, 1, 4, 1, 5}));
  EXPECT_EQ(nlohmann::json(list), array);
}

}  // namespace
