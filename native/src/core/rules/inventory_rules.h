#pragma once

#include <string>

// The rules of the inventory: dropping, recycling and moving items, equipping
// boxes, auto-release, melds and the fishing session. Each command runs under
// the core's lock, refuses with a sentence and changes nothing then, or
// commits its change and returns the answer text. Commands still to come
// answer "This action is not available yet.".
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

std::string sessionStart();                                                              // M27 fishing
std::string sessionRemoveItem(const std::string& eventId, const std::string& quantity);  // M39
std::string sessionEnd();                                                                // M42

}  // namespace bcr::rules::inventory
