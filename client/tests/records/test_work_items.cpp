/*
 * Reads factory and research item lists from the same text and checks that both give the same
 * fields, that [] is an empty list, and which shapes fail.
 */
#include <gtest/gtest.h>

#include "models/game/factory_items.h"
#include "models/game/research_items.h"
#include "record_test_support.h"

namespace {

// The second item leaves out imgUrl, description and cost, so those fields must read as absent.
const char* const kItems = R"([
  {"code":"HULL_1","label":"Hull plate","imgUrl":"images/items/hull1.png","tier":1,"description":"Armour",
   "researchDone":true,"workRequired":12,"cost":{"fe":5,"al":1,"cu":0,"ti":0}},
  {"code":"ENG_2","label":"Engine","tier":2,"researchDone":false,"workRequired":30}])";

// Works for any element type with these field names, so one check covers both list types.
template <class T>
void expectStandInItems(const SharedList<T>& items) {
  ASSERT_EQ(items->size(), 2u);
  EXPECT_EQ((*items)[0].code, qs("HULL_1"));
  EXPECT_EQ((*items)[0].imgUrl, qs("images/items/hull1.png"));
  EXPECT_EQ((*items)[0].researchDone, true);
  EXPECT_EQ((*items)[0].cost->fe, 5);
  EXPECT_EQ((*items)[1].workRequired, 30);
  EXPECT_FALSE((*items)[1].cost);
  EXPECT_FALSE((*items)[1].description);
}

}  // namespace

TEST(WorkItemRecords, BothListsReadTheSameKeys) {
  expectStandInItems(factoryItemsFromJson(qs(kItems)));
  expectStandInItems(researchItemsFromJson(qs(kItems)));
}

TEST(WorkItemRecords, EmptyArrayIsAnEmptyList) {
  EXPECT_TRUE(factoryItemsFromJson(qs("[]"))->empty());
  EXPECT_TRUE(researchItemsFromJson(qs("[]"))->empty());
}

// Element field errors name the list record, FactoryItems, but a bad ore inside cost names Cost;
// an element that is not an object fails the whole list with an empty key.
TEST(WorkItemRecords, WrongShapesFail) {
  const std::initializer_list<FailingText> factory = {
      {"null", "null", "FactoryItems", ""},
      {"object", "{}", "FactoryItems", ""},
      {"element not object", R"([{},"x"])", "FactoryItems", ""},
      {"real tier", R"([{"tier":1.0}])", "FactoryItems", "tier"},
      {"real ore", R"([{"cost":{"cu":2.5}}])", "Cost", "cu"},
  };
  expectParseErrors(factoryItemsFromJson, factory);
  expectParseErrors(researchItemsFromJson,
                    {
                        {"null", "null", "ResearchItems", ""},
                        {"text flag", R"([{"researchDone":"no"}])", "ResearchItems", "researchDone"},
                    });
}
