/*
 * Recognises one fixed SQL text by comparing its whitespace-separated tokens with a token table,
 * and answers it from the session instead of a database. Matching happens before the lock. The
 * answer then needs a session, a recognised query and a passphrase check that has not expired. It
 * lists each of the session's addresses with the mnemonic, but only when the queried id is the
 * player's own.
 */
#include "core/services/wallet_read.h"

#include <array>
#include <cctype>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/core.h"
#include "core/base/envelope.h"
#include "core/base/errors.h"
#include "core/base/text_rules.h"

namespace bcr::wallet_read {

namespace {

// Tokens of the canonical text; '#' stands for the player id.
constexpr std::array<const char*, 16> kShape = {"SELECT",
                                                "PUBLIC_ADDR.BCH_ADDR,",
                                                "WALLET.BIP_39_SEED",
                                                "FROM",
                                                "PUBLIC_ADDR",
                                                "JOIN",
                                                "WALLET",
                                                "ON",
                                                "WALLET.ID",
                                                "=",
                                                "PUBLIC_ADDR.WALLET_ID",
                                                "WHERE",
                                                "WALLET.PLAYER_ID",
                                                "=",
                                                "#",
                                                ""};
// Marks the tokens compared without letter case (SELECT, FROM, JOIN, ON, WHERE); every other token
// must match exactly, including the comma fused to the first column name.
constexpr std::array<bool, 16> kKeyword = {true,  false, false, true, false, true,  false, true,
                                           false, false, false, true, false, false, false, false};

std::string upper(std::string word) {
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word;
}

}  // namespace

std::optional<std::int64_t> matchQuery(const std::string& query) {
  std::istringstream words(query);
  std::vector<std::string> tokens;
  for (std::string word; words >> word;) tokens.push_back(word);
  // A final semicolon may stand alone or end the last word: both "= 7 ;" and "= 7;" leave "7" as
  // the id token.
  if (!tokens.empty() && tokens.back() == ";") tokens.pop_back();
  if (!tokens.empty() && tokens.back().size() > 1 && tokens.back().back() == ';') tokens.back().pop_back();
  // The table's last entry is empty, so a match needs exactly 15 tokens.
  if (tokens.size() != kShape.size() - 1) return std::nullopt;
  std::optional<std::int64_t> id;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string expected = kShape[i];
    if (expected == "#") {
      id = text::parseDecimal(tokens[i]);
      if (!id) return std::nullopt;
    } else if (kKeyword[i] ? upper(tokens[i]) != expected : tokens[i] != expected) {
      return std::nullopt;
    }
  }
  return id;
}

std::string answer(const std::string& query) {
  const std::optional<std::int64_t> id = matchQuery(query);
  return Core::instance().locked([&](Context& c) {
    Session& session = c.requireSession();
    // The session is required first, so a missing session is reported before a refused query.
    if (!id) throw Refusal("Query not allowed.");
    if (c.now() > session.passphraseCheckedUntil) throw Refusal("Passphrase check required.");
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    // Another player's id is not refused; it answers an empty list.
    if (*id == session.playerId) {
      const std::string seed(session.mnemonic.view());
      for (const auto& address : session.addresses) rows.push_back({{"BCH_ADDR", address}, {"BIP_39_SEED", seed}});
    }
    return envelopeOk(rows.dump());
  });
}

}  // namespace bcr::wallet_read
