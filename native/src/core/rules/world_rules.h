#pragma once

#include <string>

// The rules of the world and the fleet: home city, ecosystem, facilities and
// their work, vehicles, journeys, professions and fights. Each command runs
// under the core's lock, refuses with a sentence and changes nothing then, or
// commits its change in one transaction, marks the world dirty and returns
// the answer text. world_rules.cpp holds the home city and the facilities,
// world_fleet_rules.cpp the boats; world_checks.h the checks they share with
// the option views.
namespace bcr::rules::world {

bool takeWorldDirty();                                 // M57, reported once
void setEcoSystem(const std::string& ecoSystem);       // M76
void finishFight(const std::string& fightKey);         // M96: applies the outcome; unknown or done: nothing
std::string setHomeCity(const std::string& cityCode);  // M55

std::string addFacility(const std::string& cityCode, const std::string& facilityType);         // M62
std::string upgradeFacility(const std::string& cityCode, const std::string& facilityType);     // M63
std::string dismantleFacility(const std::string& cityCode, const std::string& facilityType);   // M64
std::string setAutoWork(const std::string& cityCode);                                          // M67
std::string unSetAutoWork(const std::string& cityCode);                                        // M68
std::string setFacilityWorkItem(const std::string& cityCode, const std::string& itemCode);     // M69
std::string cancelFacilityWork(const std::string& cityCode, const std::string& facilityType);  // M70

std::string equipVehicleSlot(const std::string& vehicleCode, const std::string& slotType, const std::string& slotIndex,
                             const std::string& itemCode);  // M71
std::string unEquipVehicleSlot(const std::string& vehicleCode, const std::string& slotType,
                               const std::string& slotIndex, const std::string& itemCode);  // M72
std::string startVehicleRepair(const std::string& vehicleCode);                             // M73
std::string priceForVehicleRepair(const std::string& vehicleCode);                          // M74
std::string startPaidVehicleRepair(const std::string& vehicleCode);                         // M75
std::string beginJourney(const std::string& vehicleCode, const std::string& destination);   // M78
std::string routeShips(const std::string& mode, const std::string& groupCode);              // M98 "last" / "random"

std::string switchProfession(const std::string& profession);  // M80

}  // namespace bcr::rules::world
