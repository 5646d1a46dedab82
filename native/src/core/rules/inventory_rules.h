#pragma once

#include <cstdint>
#include <string>

// The rules of the inventory: dropping, recycling and moving items, equipping
// boxes, auto-release and melds (inventory_rules.cpp), and the fishing trip
// (fishing_rules.cpp). Each command runs under the core's lock, refuses with
// a sentence and changes nothing then, or commits its change in one
// transaction and returns the answer text. A quantity is 1 to 18 decimal
// digits and above 0; anything else is "Invalid quantity.".
namespace bcr::rules::inventory {

std::string dropItem(const std::string& location, const std::string& assetCode, const std::string& quantity);  // M29
std::string equipCityInventoryBox(const std::string& location, const std::string& itemCode);                   // M31
std::string setAutoRelease(const std::string& assetCode);                                                      // M33
std::string unSetAutoRelease(const std::string& assetCode);                                                    // M34
std::string meld(const std::string& meldCode);                                                                 // M37
std::string meldConfirm(const std::string& meldCode, const std::string& quantity);                             // M38
std::string recycleInventoryItem(const std::string& location, const std::string& assetCode,
                                 const std::string& quantity);  // M40
std::string transferInventoryItem(const std::string& fromLocation, const std::string& toLocation,
                                  const std::string& assetCode, const std::string& quantity);  // M41

// A fishing trip: "null" when nothing bit or the cooldown still runs, else
// the catch (kept open until sessionEnd, or dropped by the next trip).
std::string sessionStart();                                                              // M27
std::string sessionRemoveItem(const std::string& eventId, const std::string& quantity);  // M39
std::string sessionEnd();                                                                // M42

// Seconds between two fishing trips.
inline constexpr std::int64_t kFishingCooldown = 60;

}  // namespace bcr::rules::inventory
