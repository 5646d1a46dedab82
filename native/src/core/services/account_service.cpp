#include "core/services/account_service.h"

#include <sodium.h>

#include "core/base/secrets.h"
#include "core/core.h"
#include "core/base/envelope.h"
#include "core/base/errors.h"
#include "core/keys/wallet_keys.h"
#include "core/model/starting_state.h"
#include "core/records/fight_records.h"
#include "core/base/text_rules.h"
#include "core/sim/chat_rooms.h"

namespace bcr::account {

namespace {

constexpr std::size_t kMinPassphrase = 6;
constexpr std::size_t kMaxPassphrase = 256;
constexpr std::size_t kMinUserName = 6;
constexpr std::size_t kMaxUserName = 32;
constexpr std::int64_t kPassphraseWindowSeconds = 120;
constexpr const char* kWrongPassphrase = "Wrong passphrase.";

std::string walletContext(std::int64_t walletId) { return "BrineCrest wallet " + std::to_string(walletId); }

// Reads the stored account; any failure to open the data is one refusal.
std::optional<AccountRecord> storedAccount() {
  try {
    return Core::instance().locked([](Context& c) { return c.openStore().account(); });
  } catch (const std::exception&) {
    throw Refusal("Database cannot be opened.");
  }
}

void checkNewPassphrase(const std::string& passphrase) {
  if (!text::isValidUtf8(passphrase)) throw Refusal("Passphrase is not valid text.");
  const std::size_t length = text::codePoints(passphrase);
  if (length < kMinPassphrase) throw Refusal("Passphrase too short.");
  if (length > kMaxPassphrase) throw Refusal("Passphrase too long.");
}

void checkUserName(const std::string& userName) {
  switch (text::nameFault(userName, kMinUserName, kMaxUserName)) {
    case text::NameFault::None:
      break;
    case text::NameFault::NotText:
      throw Refusal("User name is not valid text.");
    case text::NameFault::Length:
      throw Refusal("User name must have 6 to 32 characters.");
    case text::NameFault::Blank:
      throw Refusal("User name must not be blank.");
    case text::NameFault::OuterSpace:
      throw Refusal("User name must not begin or end with a space.");
    case text::NameFault::Invisible:
      throw Refusal("User name must not contain control or invisible characters.");
  }
  if (isSimulatedPlayerName(userName)) throw Refusal("That user name belongs to another player.");
}

// The slow part of a login, outside the lock: the sealing key when the
// passphrase is right, else a refusal.
secrets::SecretBytes unlock(const AccountRecord& account, const std::string& passphrase) {
  secrets::DerivedKeys keys = secrets::derive(passphrase, account.salt, account.params);
  if (!secrets::verifierMatches(account.verifier, keys.verifier)) throw Refusal(kWrongPassphrase);
  return std::move(keys.sealingKey);
}

std::string createAccount(const std::string& passphrase, const std::string& userName) {
  checkNewPassphrase(passphrase);
  checkUserName(userName);
  AccountRecord account;
  account.playerId = 1;
  account.walletId = 1;
  account.userName = userName;
  account.salt = secrets::randomSalt();
  account.params = secrets::KdfParams::standard();
  secrets::DerivedKeys keys = secrets::derive(passphrase, account.salt, account.params);
  account.verifier = keys.verifier;

  std::string words = keys::generateMnemonic();
  secrets::SecretBytes mnemonic(words.size());
  std::copy(words.begin(), words.end(), mnemonic.data());
  keys::Seed seed = keys::mnemonicToSeed(words);
  const std::string address = keys::receiveAddress(seed, 0);
  sodium_memzero(seed.data(), seed.size());
  sodium_memzero(words.data(), words.size());
  account.sealedSeed = secrets::seal(keys.sealingKey, mnemonic.view(), walletContext(account.walletId));

  Core::instance().locked([&](Context& c) {
    GameStore& store = c.openStore();
    if (store.hasAccount()) throw Refusal("An account exists already. Please log in.");
    const std::int64_t now = c.now();
    GameState state = startingState(now, c.rng);
    store.createAccount(account, {address}, state, now);
    Session session;
    session.playerId = account.playerId;
    session.userName = account.userName;
    session.walletId = account.walletId;
    session.mnemonic = std::move(mnemonic);
    session.addresses = {address};
    session.state = std::move(state);
    session.loginAt = now;
    session.savedAt = now;
    session.chat.startChatter(now, c.rng);
    c.session = std::move(session);
  });
  return envelopeOk("");
}

std::string login(const AccountRecord& account, const std::string& passphrase) {
  secrets::SecretBytes key = unlock(account, passphrase);
  secrets::SecretBytes mnemonic = secrets::open(key, account.sealedSeed, walletContext(account.walletId));
  Core::instance().locked([&](Context& c) {
    GameStore& store = c.openStore();
    GameStore::SavedGame saved = store.loadGame(account.playerId);
    c.clock.resumeFrom(saved.simTime);
    const std::int64_t now = c.now();
    Session session;
    session.playerId = account.playerId;
    session.userName = account.userName;
    session.walletId = account.walletId;
    session.mnemonic = std::move(mnemonic);
    session.addresses = store.addresses(account.walletId);
    session.state = std::move(saved.state);
    session.loginAt = now;
    session.savedAt = saved.simTime;
    // The client loses its battle queue when it ends: unfinished fights are announced again.
    for (const auto& fight : session.state.fights) {
      if (!fight.finished) session.events.battles.push_back(records::battleEvent(fight));
    }
    session.chat.startChatter(now, c.rng);
    c.session = std::move(session);
  });
  return envelopeOk("");
}

}  // namespace

bool isFirstRun() {
  return Core::instance().locked([](Context& c) { return !c.openStore().hasAccount(); });
}

std::string testConnection(const std::string& passphrase) {
  const std::optional<AccountRecord> account = storedAccount();
  if (!account) {
    checkNewPassphrase(passphrase);
    return envelopeOk("");
  }
  unlock(*account, passphrase);
  return envelopeOk("");
}

std::string initialize(const std::string& passphrase, const std::string& userName) {
  const std::optional<AccountRecord> account = storedAccount();
  return account ? login(*account, passphrase) : createAccount(passphrase, userName);
}

bool testPassphrase(const std::string& passphrase) {
  const std::optional<AccountRecord> account = Core::instance().locked([](Context& c) {
    c.requireSession();
    return c.openStore().account();
  });
  if (!account) return false;
  try {
    unlock(*account, passphrase);
  } catch (const Refusal&) {
    return false;
  }
  Core::instance().locked(
      [](Context& c) { c.requireSession().passphraseCheckedUntil = c.now() + kPassphraseWindowSeconds; });
  return true;
}

std::int64_t playerId() {
  return Core::instance().locked([](Context& c) { return c.requireSession().playerId; });
}

}  // namespace bcr::account
