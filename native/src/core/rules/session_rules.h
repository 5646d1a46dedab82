#pragma once

// What every domain's rules check first. Each runs under the core's lock.
namespace bcr::rules {

// Refuses "Not logged in." without a session.
void requireLogin();

// Refuses "Not logged in." without a session, else "This action is not
// available yet.": the answer of a command whose rules are still to come.
[[noreturn]] void notAvailableYet();

}  // namespace bcr::rules
