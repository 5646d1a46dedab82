#pragma once

#include <QString>

// What the home-city choice does. UI thread only.
namespace HomeCityActions {

// Makes `code` ("AL", "CU", "FE" or "TI") the player's home. On "OK" the
// player goes to sea and the main layout shows the home page (its button lit,
// the chat allowed to hide, the inventory badge cleared, the inventory
// reloaded); any other answer is shown in the error dialog. True on "OK".
bool selectHomeCity(const QString& code);

}  // namespace HomeCityActions
