#pragma once

#include <cstdint>
#include <string>

// The account: first run, passphrase check, account creation and login.
// Each function returns the export's answer text or throws a Refusal.
namespace bcr::account {

bool isFirstRun();
// M13: envelope.
std::string testConnection(const std::string& passphrase);
// M14: envelope. Creates the account on a first run, else logs in.
std::string initialize(const std::string& passphrase, const std::string& userName);
// M94: whether the passphrase is the player's; opens the wallet read of M17.
bool testPassphrase(const std::string& passphrase);
// M36: the player id, or a refusal without a session.
std::int64_t playerId();

}  // namespace bcr::account
