#include "core/rules/inventory_rules.h"

#include "core/rules/session_rules.h"

namespace bcr::rules::inventory {

std::string dropItem(const std::string&, const std::string&, const std::string&) { notAvailableYet(); }

std::string equipCityInventoryBox(const std::string&, const std::string&) { notAvailableYet(); }

std::string setAutoRelease(const std::string&) { notAvailableYet(); }

std::string unSetAutoRelease(const std::string&) { notAvailableYet(); }

std::string meld(const std::string&) { notAvailableYet(); }

std::string meldConfirm(const std::string&, const std::string&) { notAvailableYet(); }

std::string recycleInventoryItem(const std::string&, const std::string&, const std::string&) { notAvailableYet(); }

std::string transferInventoryItem(const std::string&, const std::string&, const std::string&, const std::string&) {
  notAvailableYet();
}

std::string sessionStart() { notAvailableYet(); }

std::string sessionRemoveItem(const std::string&, const std::string&) { notAvailableYet(); }

std::string sessionEnd() { notAvailableYet(); }

}  // namespace bcr::rules::inventory
