/*
 * Reads vehicle option answers: one full answer, an empty object, and texts whose wrongly typed
 * values fail.
 */
#include <gtest/gtest.h>

#include "models/game/vehicle_options.h"
#include "record_test_support.h"

TEST(VehicleOptionsRecords, StandInAnswer) {
  const auto o = vehicleOptionsFromJson(qs(R"({"canEquip":true,"canOpenInventory":true,"canEmbark":true,
      "canRepair":false,"canPayForRepair":true,"canViewStats":false,"maxHealth":100,"currentHealth":60,
      "embarkableRoutes":[{"startPoint":"AL","destinationPoint":"CU","distance":120,
                           "destinationName":"Cuprum","startPointName":"Alba"}]})"));
  EXPECT_EQ(o->canEquip, true);
  EXPECT_EQ(o->canRepair, false);
  EXPECT_EQ(o->canPayForRepair, true);
  EXPECT_EQ(o->currentHealth, 60);
  ASSERT_EQ(o->embarkableRoutes->size(), 1u);
  EXPECT_EQ((*o->embarkableRoutes)[0].destinationName, qs("Cuprum"));
  EXPECT_EQ((*o->embarkableRoutes)[0].distance, 120);
}

TEST(VehicleOptionsRecords, EmptyObjectAllowsNothing) {
  const auto o = vehicleOptionsFromJson(qs("{}"));
  // The flags are optionals, so EXPECT_FALSE holds only when the key is absent; a present false
  // would test true.
  EXPECT_FALSE(o->canEquip);
  EXPECT_FALSE(o->canEmbark);
  EXPECT_FALSE(o->embarkableRoutes);
}

// destinationPointName is not a key EmbarkableRoute reads, so only distance fails. A route that is
// not an object fails against VehicleOptions, and plain text fails with no key.
TEST(VehicleOptionsRecords, WrongKindsFail) {
  expectParseErrors(
      vehicleOptionsFromJson,
      {
          {"real health", R"({"maxHealth":100.0})", "VehicleOptions", "maxHealth"},
          {"world key is not this key", R"({"embarkableRoutes":[{"destinationPointName":1,"distance":"far"}]})",
           "EmbarkableRoute", "distance"},
          {"one bad route", R"({"embarkableRoutes":[{},[]]})", "VehicleOptions", "embarkableRoutes"},
          {"error text", "Vehicle not found", "VehicleOptions", ""},
      });
}
