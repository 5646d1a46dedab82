#pragma once

#include <string>

// The views of a player's data, as the exports answer them. Each runs under
// the core's lock and needs a session; without one it refuses "Not logged in.".
namespace bcr::views {

// Refuses "Not logged in." without a session, else "not available yet":
// the answer of the commands whose rules come later.
[[noreturn]] void notAvailableYet();
// Refuses "Not logged in." without a session.
void requireLogin();

std::string world();                                                             // M58 WorldLoop
std::string homeCity();                                                          // M56
bool takeWorldDirty();                                                           // M57, reported once
void setEcoSystem(const std::string& value);                                     // M76
std::string inventory(const std::string& location);                              // M28, "null" without a store
std::string capacity(const std::string& location);                               // M82, "null" without a store
std::string itemOptions(const std::string& location, const std::string& code);   // M30
bool hasItem(const std::string& code);                                           // M35
std::string autoRelease();                                                       // M32
std::string achievements();                                                      // M88
std::string melds();                                                             // M89
std::string market(const std::string& location);                                 // M43
std::string marketItems(const std::string& location, const std::string& asset);  // M44, "null" without orders
std::string shopOffer(const std::string& offer);   // M45 "GOLD", M46 "SILVER", M47 "STOCK"; "" without orders
std::string shop();                                // M21
std::string wallet();                              // M11
std::string tokenBalance();                        // M10, "null" without tokens
std::string receiveAddress();                      // M8
std::string fightLog(const std::string& key);      // M16, "" for an unknown fight
std::string combatSpoils(const std::string& key);  // M97, [] for an unknown fight
void finishFight(const std::string& key);          // M96: the replay is over

// The option and list views of cities, facilities and vehicles: every action
// closed and nothing to list until the world's rules come.
std::string cityOptions(const std::string& city);                               // M59
std::string facilityOptions(const std::string& city, const std::string& type);  // M60
std::string cityWorkItems(const std::string& city);                             // M65, M66
std::string vehicle(const std::string& code);                                   // M87 one Vechicle
std::string vehicleOptions(const std::string& code);                            // M61: every action closed for now
std::string vehicleEquipment(const std::string& code);                          // M83-M86: not available yet

}  // namespace bcr::views
