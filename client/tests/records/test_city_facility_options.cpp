/*
 * Checks that the city and facility option readers turn JSON answers into records, and that values
 * of the wrong kind raise parse errors naming the record and key at fault. Absent or null keys
 * leave optional fields empty rather than failing. Each reader takes a QString built by qs and
 * returns a holder that is read through ->. Error cases go through expectParseErrors as a case
 * name, the answer text, the record expected to complain and the key, which is empty when the
 * whole text is at fault.
 */
#include <gtest/gtest.h>

#include "models/game/city_options.h"
#include "models/game/facility_options.h"
#include "record_test_support.h"

TEST(CityOptionsRecords, StandInAnswer) {
  // A null costOfAddingResearchCentre is read as an absent cost, not an error. A cost object with
  // only some ores, such as costOfAddingFactory, leaves the others empty, as the ti check shows.
  const auto o = cityOptionsFromJson(qs(R"({"canAddMine":true,"canAddFactory":false,"canAddResearchCentre":true,
      "canOpenInventory":true,"canOpenMarket":true,"costOfAddingMine":{"fe":10,"al":0,"cu":5,"ti":1},
      "costOfAddingFactory":{"fe":20},"costOfAddingResearchCentre":null})"));
  EXPECT_EQ(o->canAddMine, true);
  EXPECT_EQ(o->canAddFactory, false);
  EXPECT_EQ(o->costOfAddingMine->cu, 5);
  EXPECT_EQ(o->costOfAddingFactory->fe, 20);
  EXPECT_FALSE(o->costOfAddingFactory->ti);
  EXPECT_FALSE(o->costOfAddingResearchCentre);
}

TEST(FacilityOptionsRecords, StandInAnswerAndAbsentGain) {
  const auto o = facilityOptionsFromJson(qs(R"({"canDismantle":false,"canUpgrade":true,"canAssignNewWork":true,
      "canCancelWork":false,"canViewStats":true,"canSetAutoWork":true,"isAutoWorkSet":false,
      "costOfUpgrade":{"fe":1,"al":2,"cu":3,"ti":4}})"));
  EXPECT_EQ(o->canAssignNewWork, true);
  EXPECT_EQ(o->isAutoWorkSet, false);
  EXPECT_EQ(o->costOfUpgrade->ti, 4);
  EXPECT_FALSE(o->dismantleGain);
  // This answer carries only dismantleGain, so every other field stays empty, flags included: an
  // empty canUpgrade is distinct from false.
  const auto gain = facilityOptionsFromJson(qs(R"({"dismantleGain":{"al":7}})"));
  EXPECT_EQ(gain->dismantleGain->al, 7);
  EXPECT_FALSE(gain->costOfUpgrade);
  EXPECT_FALSE(gain->canUpgrade);
}

TEST(OptionRecords, WrongKindsFail) {
  // The complaint comes from the innermost record: a real 1.5 inside a cost object is blamed on
  // CostOfAdding and fe, not on CityOptions.
  expectParseErrors(cityOptionsFromJson,
                    {
                        {"text flag", R"({"canOpenMarket":"yes"})", "CityOptions", "canOpenMarket"},
                        {"real ore", R"({"costOfAddingMine":{"fe":1.5}})", "CostOfAdding", "fe"},
                        {"cost not object", R"({"costOfAddingFactory":10})", "CityOptions", "costOfAddingFactory"},
                    });
  // dismantleGain is read as a CostOfUpgrade record, so its bad ore names CostOfUpgrade. A
  // top-level array is blamed on FacilityOptions with no key.
  expectParseErrors(facilityOptionsFromJson,
                    {
                        {"real ore", R"({"dismantleGain":{"ti":0.5}})", "CostOfUpgrade", "ti"},
                        {"number flag", R"({"canDismantle":0})", "FacilityOptions", "canDismantle"},
                        {"array", "[]", "FacilityOptions", ""},
                    });
}
