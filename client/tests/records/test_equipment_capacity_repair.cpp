/*
 * Checks three readers. The available equipment reader reads a location, an integer MaxCapacity, a
 * real CurrentCapacity and a list of EquipItem records. The inventory capacity reader reads two
 * real capacities. The vehicle repair price reader reads integer health, unit price and total. The
 * last test checks that wrong kinds fail, naming the record and key.
 */
#include <gtest/gtest.h>

#include "models/backend/veh_price_to_repair.h"
#include "models/game/available_equipment.h"
#include "models/game/inventory_capacity.h"
#include "record_test_support.h"

TEST(AvailableEquipmentRecords, StandInAnswer) {
  const auto e = availableEquipmentFromJson(qs(R"({"LocationCode":"AL","LocationLabel":"Alba","MaxCapacity":500,
      "CurrentCapacity":12,"Items":[{"ID":4,"Code":"W_CANNON","Label":"Cannon","Description":"Fires",
      "Image":"images/items/cannon.png","Quantity":2,"Tier":1}]})"));
  EXPECT_EQ(e->LocationLabel, qs("Alba"));
  EXPECT_EQ(e->MaxCapacity, 500);
  // CurrentCapacity is real here, so the integer 12 reads as 12.0. MaxCapacity is an integer and
  // refuses 100.5 below.
  EXPECT_DOUBLE_EQ(*e->CurrentCapacity, 12.0);
  EXPECT_EQ((*e->Items)[0].Code, qs("W_CANNON"));
  EXPECT_EQ((*e->Items)[0].Quantity, 2);
}

TEST(InventoryCapacityRecords, RealsTakeAnyNumber) {
  // In this record both capacities take integers and reals alike.
  const auto c = inventoryCapacityFromJson(qs(R"({"CurrentCapacity":12,"MaxCapacity":100.5})"));
  EXPECT_DOUBLE_EQ(*c->CurrentCapacity, 12.0);
  EXPECT_DOUBLE_EQ(*c->MaxCapacity, 100.5);
  EXPECT_FALSE(inventoryCapacityFromJson(qs("{}"))->MaxCapacity);
}

TEST(VehicleRepairPriceRecords, StandInAnswer) {
  const auto p =
      vehicleRepairPriceFromJson(qs(R"({"currentHealth":40,"maxHealth":100,"pricePerUnit":1000,"total":60000})"));
  EXPECT_EQ(p->currentHealth, 40);
  EXPECT_EQ(p->pricePerUnit, 1000);
  EXPECT_EQ(p->total, 60000);
}

TEST(EquipmentCapacityRepairRecords, WrongKindsFail) {
  expectParseErrors(availableEquipmentFromJson,
                    {
                        {"real max capacity", R"({"MaxCapacity":100.5})", "AvailableEquipment", "MaxCapacity"},
                        {"text quantity", R"({"Items":[{"Quantity":"2"}]})", "EquipItem", "Quantity"},
                    });
  expectParseErrors(inventoryCapacityFromJson,
                    {
                        {"text capacity", R"({"MaxCapacity":"100"})", "InventoryCapacity", "MaxCapacity"},
                    });
  expectParseErrors(vehicleRepairPriceFromJson, {
                                                    {"empty answer", "", "VehicleRepairPrice", ""},
                                                    {"real total", R"({"total":1.0})", "VehicleRepairPrice", "total"},
                                                });
}
