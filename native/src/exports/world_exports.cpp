// Exports of the world and the fleet.
#include "bcr_1_0.h"
#include "core/rules/world_rules.h"
#include "core/views/fight_views.h"
#include "core/views/world_views.h"
#include "exports/export_barrier.h"

using namespace bcr;
using namespace bcr::exports;

extern "C" {

// A failure answers "", an empty log.
BCR_API const char* M16(const char* fightKey) {
  return call(__func__, ResultForm::Empty, {fightKey}, [](const Args& a) { return views::fightLog(a[0]); });
}

// Ok form: a refusal answers its reason. A reason that is empty, "OK" or starts with '{' becomes
// "Refused.".
BCR_API const char* M55(const char* cityCode) {
  return call(__func__, ResultForm::Ok, {cityCode}, [](const Args& a) { return rules::world::setHomeCity(a[0]); });
}

// Any failure, including a refusal, answers the fixed city code "SAT-LAKE", so callers always
// receive a city code.
BCR_API const char* M56(void) {
  return call(__func__, ResultForm::HomeCity, {}, [](const Args&) { return views::homeCity(); });
}

// A failure answers "FALSE", the same as a world that is not dirty.
BCR_API const char* M57(void) {
  return call(__func__, ResultForm::Bool, {}, [](const Args&) { return boolWord(rules::world::takeWorldDirty()); });
}

// Each of the view exports below answers "ERROR: " followed by the reason when it fails.
BCR_API const char* M58(void) {
  return call(__func__, ResultForm::View, {}, [](const Args&) { return views::world(); });
}

BCR_API const char* M59(const char* cityCode) {
  return call(__func__, ResultForm::View, {cityCode}, [](const Args& a) { return views::cityOptions(a[0]); });
}

BCR_API const char* M60(const char* cityCode, const char* facilityType) {
  return call(__func__, ResultForm::View, {cityCode, facilityType},
              [](const Args& a) { return views::facilityOptions(a[0], a[1]); });
}

BCR_API const char* M61(const char* vehicleCode) {
  return call(__func__, ResultForm::View, {vehicleCode}, [](const Args& a) { return views::vehicleOptions(a[0]); });
}

// The three facility commands take a city code and a facility type as text. They answer the rule's
// text, or its reason on refusal.
BCR_API const char* M62(const char* cityCode, const char* facilityType) {
  return call(__func__, ResultForm::Ok, {cityCode, facilityType},
              [](const Args& a) { return rules::world::addFacility(a[0], a[1]); });
}

BCR_API const char* M63(const char* cityCode, const char* facilityType) {
  return call(__func__, ResultForm::Ok, {cityCode, facilityType},
              [](const Args& a) { return rules::world::upgradeFacility(a[0], a[1]); });
}

BCR_API const char* M64(const char* cityCode, const char* facilityType) {
  return call(__func__, ResultForm::Ok, {cityCode, facilityType},
              [](const Args& a) { return rules::world::dismantleFacility(a[0], a[1]); });
}

BCR_API const char* M65(const char* cityCode) {
  return call(__func__, ResultForm::View, {cityCode}, [](const Args& a) { return views::researchItems(a[0]); });
}

BCR_API const char* M66(const char* cityCode) {
  return call(__func__, ResultForm::View, {cityCode}, [](const Args& a) { return views::factoryItems(a[0]); });
}

// The rule's answer is passed through. Only an exception turns it into "ERROR".
BCR_API const char* M67(const char* cityCode) {
  return call(__func__, ResultForm::Unread, {cityCode}, [](const Args& a) { return rules::world::setAutoWork(a[0]); });
}

BCR_API const char* M68(const char* cityCode) {
  return call(__func__, ResultForm::Unread, {cityCode},
              [](const Args& a) { return rules::world::unSetAutoWork(a[0]); });
}

// The item code alone picks the work, and no facility type is passed.
BCR_API const char* M69(const char* cityCode, const char* itemCode) {
  return call(__func__, ResultForm::Ok, {cityCode, itemCode},
              [](const Args& a) { return rules::world::setFacilityWorkItem(a[0], a[1]); });
}

BCR_API const char* M70(const char* cityCode, const char* facilityType) {
  return call(__func__, ResultForm::Ok, {cityCode, facilityType},
              [](const Args& a) { return rules::world::cancelFacilityWork(a[0], a[1]); });
}

// The slot index stays text, and the rule is left to parse and range-check it.
BCR_API const char* M71(const char* vehicleCode, const char* slotType, const char* slotIndex, const char* itemCode) {
  return call(__func__, ResultForm::Ok, {vehicleCode, slotType, slotIndex, itemCode},
              [](const Args& a) { return rules::world::equipVehicleSlot(a[0], a[1], a[2], a[3]); });
}

BCR_API const char* M72(const char* vehicleCode, const char* slotType, const char* slotIndex, const char* itemCode) {
  return call(__func__, ResultForm::Ok, {vehicleCode, slotType, slotIndex, itemCode},
              [](const Args& a) { return rules::world::unEquipVehicleSlot(a[0], a[1], a[2], a[3]); });
}

BCR_API const char* M73(const char* vehicleCode) {
  return call(__func__, ResultForm::Ok, {vehicleCode},
              [](const Args& a) { return rules::world::startVehicleRepair(a[0]); });
}

// The price is answered in the Ok form. A refusal answers its reason instead, so callers cannot
// tell a price from a reason by the form alone.
BCR_API const char* M74(const char* vehicleCode) {
  return call(__func__, ResultForm::Ok, {vehicleCode},
              [](const Args& a) { return rules::world::priceForVehicleRepair(a[0]); });
}

BCR_API const char* M75(const char* vehicleCode) {
  return call(__func__, ResultForm::Ok, {vehicleCode},
              [](const Args& a) { return rules::world::startPaidVehicleRepair(a[0]); });
}

// Whatever `setEcoSystem` returns is discarded, and the answer is a fixed "OK". Only an exception
// gives "ERROR".
BCR_API const char* M76(const char* ecoSystem) {
  return call(__func__, ResultForm::Unread, {ecoSystem}, [](const Args& a) {
    rules::world::setEcoSystem(a[0]);
    return std::string("OK");
  });
}

// The destination is forwarded unchecked, next to the vehicle code.
BCR_API const char* M78(const char* vehicleCode, const char* destination) {
  return call(__func__, ResultForm::Ok, {vehicleCode, destination},
              [](const Args& a) { return rules::world::beginJourney(a[0], a[1]); });
}

BCR_API const char* M80(const char* profession) {
  return call(__func__, ResultForm::Ok, {profession},
              [](const Args& a) { return rules::world::switchProfession(a[0]); });
}

// A failure answers "null", the same text the feed answers while it is empty.
BCR_API const char* M81(void) {
  return call(__func__, ResultForm::Null, {}, [](const Args&) { return views::newsFeed(); });
}

// M83–M86 differ only in the fixed slot-type word they pass: "weapon", "hull", "expansion" or
// "engine".
BCR_API const char* M83(const char* vehicleCode) {
  return call(__func__, ResultForm::View, {vehicleCode},
              [](const Args& a) { return views::vehicleEquipment(a[0], "weapon"); });
}

BCR_API const char* M84(const char* vehicleCode) {
  return call(__func__, ResultForm::View, {vehicleCode},
              [](const Args& a) { return views::vehicleEquipment(a[0], "hull"); });
}

BCR_API const char* M85(const char* vehicleCode) {
  return call(__func__, ResultForm::View, {vehicleCode},
              [](const Args& a) { return views::vehicleEquipment(a[0], "expansion"); });
}

BCR_API const char* M86(const char* vehicleCode) {
  return call(__func__, ResultForm::View, {vehicleCode},
              [](const Args& a) { return views::vehicleEquipment(a[0], "engine"); });
}

BCR_API const char* M87(const char* vehicleCode) {
  return call(__func__, ResultForm::View, {vehicleCode}, [](const Args& a) { return views::vehicle(a[0]); });
}

// The result of `finishFight` is discarded, and the answer is a fixed "OK".
BCR_API const char* M96(const char* fightKey) {
  return call(__func__, ResultForm::Unread, {fightKey}, [](const Args& a) {
    rules::world::finishFight(a[0]);
    return std::string("OK");
  });
}

// Spoils are keyed by the same fight key as M16 and M96.
BCR_API const char* M97(const char* fightKey) {
  return call(__func__, ResultForm::View, {fightKey}, [](const Args& a) { return views::combatSpoils(a[0]); });
}

// The mode and the group code are both forwarded as text, and the rule's answer is passed through.
BCR_API const char* M98(const char* mode, const char* groupCode) {
  return call(__func__, ResultForm::Unread, {mode, groupCode},
              [](const Args& a) { return rules::world::routeShips(a[0], a[1]); });
}

}  // extern "C"
