#include "core/services/account_service.h"

#include <sodium.h>

#include <array>
#include <chrono>
#include <mutex>

#include "core/base/secrets.h"
#include "core/core.h"
#include "core/base/envelope.h"
#include "core/base/errors.h"
#include "core/keys/wallet_keys.h"
#include "core/model/starting_state.h"
#include "core/base/text_rules.h"
#include "core/sim/chat_rooms.h"
#include "core/store/store_failure.h"

namespace bcr::account {

namespace {

constexpr std::size_t kMinPassphrase = 6;
constexpr std::size_t kMaxPassphrase = 256;
constexpr std::size_t kMinUserName = 6;
constexpr std::size_t kMaxUserName = 32;
constexpr std::int64_t kPassphraseWindowSeconds = 120;
constexpr const char* kWrongPassphrase = "Wrong passphrase.";

std::string walletContext(std::int64_t walletId) { return "BrineCrest wallet " + std::to_string(walletId); }

// Reads the stored account. A store that cannot be read is a StoreFailure
// telling the player what is wrong and where the data folder is.
std::optional<AccountRecord> storedAccount() {
  return Core::instance().locked([](Context& c) { return c.openStore().account(); });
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

// The client checks the passphrase (M13) and then logs in with it (M14) a
// moment later. Hashing it is the slow part of both, so a passphrase that has
// just proved right is remembered for a short while: its keyed fingerprint
// (the key lives only in this process) and the sealing key it opened, both in
// memory only and wiped when used or replaced. A login then hashes once.
class RecentUnlock {
 public:
  static constexpr std::chrono::seconds kValidFor{30};

  void remember(const AccountRecord& account, const std::string& passphrase, const secrets::SecretBytes& key) {
    std::lock_guard lock(m_mutex);
    m_fingerprint = fingerprint(passphrase);
    m_salt = account.salt;
    m_key = key;
    m_until = std::chrono::steady_clock::now() + kValidFor;
  }

  // The remembered key when `passphrase` is the one that proved right for
  // this account's salt and the time is not over; it is forgotten either way.
  std::optional<secrets::SecretBytes> take(const AccountRecord& account, const std::string& passphrase) {
    std::lock_guard lock(m_mutex);
    if (m_key.empty()) return std::nullopt;
    const Fingerprint asked = fingerprint(passphrase);
    const bool same = std::chrono::steady_clock::now() < m_until && m_salt == account.salt &&
                      sodium_memcmp(asked.data(), m_fingerprint.data(), asked.size()) == 0;
    secrets::SecretBytes key = std::move(m_key);
    m_key = secrets::SecretBytes();
    sodium_memzero(m_fingerprint.data(), m_fingerprint.size());
    if (!same) return std::nullopt;
    return key;
  }

 private:
  using Fingerprint = std::array<unsigned char, crypto_generichash_BYTES>;

  Fingerprint fingerprint(const std::string& passphrase) {
    if (m_processKey.empty()) {
      m_processKey = secrets::SecretBytes(crypto_generichash_KEYBYTES);
      randombytes_buf(m_processKey.data(), m_processKey.size());
    }
    Fingerprint out{};
    crypto_generichash(out.data(), out.size(), reinterpret_cast<const unsigned char*>(passphrase.data()),
                       passphrase.size(), m_processKey.data(), m_processKey.size());
    return out;
  }

  std::mutex m_mutex;
  secrets::SecretBytes m_processKey;
  Fingerprint m_fingerprint{};
  secrets::Salt m_salt{};
  secrets::SecretBytes m_key;
  std::chrono::steady_clock::time_point m_until{};
};

RecentUnlock& recentUnlock() {
  static RecentUnlock unlocks;
  return unlocks;
}

// The slow part of a login, outside the lock: the sealing key when the
// passphrase is right, else a refusal.
secrets::SecretBytes unlock(const AccountRecord& account, const std::string& passphrase) {
  if (std::optional<secrets::SecretBytes> key = recentUnlock().take(account, passphrase)) return std::move(*key);
  secrets::DerivedKeys keys = secrets::derive(passphrase, account.salt, account.params);
  if (!secrets::verifierMatches(account.verifier, keys.verifier)) throw Refusal(kWrongPassphrase);
  return std::move(keys.sealingKey);
}

// The recovery words under the right key; sealed bytes that do not open are a
// damaged store.
secrets::SecretBytes openWords(const AccountRecord& account, const secrets::SecretBytes& key) {
  try {
    return secrets::open(key, account.sealedSeed, walletContext(account.walletId));
  } catch (const std::exception&) {
    throw StoreFailure(StoreFailure::Kind::Damaged, Core::instance().dataDir());
  }
}

// Makes the session that serves every thread from now on. The chat catches
// up: the newest stored lines of the main chat, the player's own lines of
// earlier sessions among them, come with the first loop answer, and the
// simulated players talk from `chatFrom` on.
void startSession(Context& c, const AccountRecord& account, secrets::SecretBytes mnemonic,
                  std::vector<std::string> addresses, GameState state, std::int64_t savedAt, std::int64_t chatFrom) {
  Session session;
  session.playerId = account.playerId;
  session.userName = account.userName;
  session.walletId = account.walletId;
  session.mnemonic = std::move(mnemonic);
  session.addresses = std::move(addresses);
  session.state = std::move(state);
  session.loginAt = c.now();
  session.savedAt = savedAt;
  for (ChatLine& line : c.openStore().recentChat(session.chat.filter(), EventQueue::kMaxChatLines)) {
    session.events.addChat(std::move(line));
  }
  session.chat.startChatter(chatFrom, c.rng);
  c.session = std::move(session);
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
    startSession(c, account, std::move(mnemonic), {address}, std::move(state), now, now);
  });
  return envelopeOk("");
}

std::string login(const AccountRecord& account, const std::string& passphrase) {
  secrets::SecretBytes mnemonic = openWords(account, unlock(account, passphrase));
  Core::instance().locked([&](Context& c) {
    GameStore& store = c.openStore();
    GameStore::SavedGame saved = store.loadGame(account.playerId);
    c.clock.resumeFrom(saved.simTime);
    std::vector<std::string> addresses = store.addresses(account.walletId);
    startSession(c, account, std::move(mnemonic), std::move(addresses), std::move(saved.state), saved.simTime,
                 saved.simTime);
    // The client loses its battle queue when it ends: unfinished fights are announced again.
    Session& session = *c.session;
    for (const auto& fight : session.state.fights) {
      if (!fight.finished) session.events.battles.push_back(fight.key);
    }
  });
  return envelopeOk("");
}

}  // namespace

bool isFirstRun() {
  try {
    return Core::instance().locked([](Context& c) { return !c.openStore().hasAccount(); });
  } catch (const StoreFailure&) {
    // Data that cannot be read is not a first run: the short returning-player
    // form asks for the passphrase, and the connection test then says what is
    // wrong and where the folder is, instead of a new-account form that fails
    // only after the licence and three fields.
    return false;
  }
}

std::string testConnection(const std::string& passphrase) {
  const std::optional<AccountRecord> account = storedAccount();
  if (!account) {
    checkNewPassphrase(passphrase);
    return envelopeOk("");
  }
  // A saved game that does not read back is reported here, where the player
  // still stands at the form, not after the login has begun; the game read
  // is kept for the login that follows.
  secrets::SecretBytes key = unlock(*account, passphrase);
  openWords(*account, key);
  Core::instance().locked([&](Context& c) { c.openStore().checkGame(account->playerId); });
  recentUnlock().remember(*account, passphrase, key);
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
