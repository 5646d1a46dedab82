/*
 * Drives the exported account calls end to end through the call, control, loop and envelope
 * helpers. It covers first run and login, restarts, passphrase checks, user name refusals,
 * saved-game round trips and recovery words. The reopen control command starts over as a new
 * process with no session (M36 answers 0), so anything expected after it has to come from storage.
 * Most assertions read errorDescription from the JSON envelope a call returns, and an empty string
 * there means the call was accepted.
 */
#include <fstream>
#include <iterator>

#include "support/stand_in_test.h"

namespace {

using nlohmann::json;

class AccountFlow : public StandInTest {
 protected:
  // Every byte of every file under the data folder.
  std::string allStoredBytes() {
    std::string bytes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_dir)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      bytes.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return bytes;
  }

  // Needs an open session, because the test expects M94 with the passphrase to answer TRUE. M17
  // then runs the canonical query, its Content holds a JSON array of rows, and the words come from
  // the BIP_39_SEED column of the first row.
  std::string recoveryWords() {
    EXPECT_EQ(call("M94", kPassphrase), "TRUE");
    const json rows = json::parse(envelope(call("M17", kCanonicalQuery)).at("Content").get<std::string>());
    return rows.at(0).at("BIP_39_SEED");
  }

  // The same shape that matchQuery accepts, here for player id 1.
  static constexpr const char* kCanonicalQuery =
      "SELECT PUBLIC_ADDR.BCH_ADDR, WALLET.BIP_39_SEED FROM PUBLIC_ADDR JOIN WALLET ON WALLET.ID = "
      "PUBLIC_ADDR.WALLET_ID WHERE WALLET.PLAYER_ID = 1";
};

TEST_F(AccountFlow, FirstRunCreatesTheAccountAndASecondProcessLogsIn) {
  // M90 answers TRUE while no account is stored and FALSE once login() has created one.
  EXPECT_EQ(call("M90"), "TRUE");
  login();
  EXPECT_EQ(call("M90"), "FALSE");
  EXPECT_EQ(call("M36"), "1");
  EXPECT_EQ(loop().at("playerUsername"), kUserName);
  const std::string address = call("M8");
  // A payment of 1234 is injected before the restart, so the balance below has to come from the
  // stored wallet: 50,000,000 + 1234 = 50,001,234.
  ASSERT_EQ(control({{"cmd", "event"}, {"kind", "payment"}, {"amount", 1234}}).value("ok", false), true);
  call("M19", "a line", "");

  ASSERT_TRUE(control({{"cmd", "reopen"}}).value("ok", false));
  EXPECT_EQ(call("M90"), "FALSE");
  EXPECT_EQ(call("M36"), "0") << "a new process has no session";
  // M13 and M14 have to refuse a wrong passphrase with the same text and accept the right one. M14
  // with an empty user name logs in to the existing account.
  const json wrong = envelope(call("M13", "not the passphrase"));
  EXPECT_EQ(wrong.at("errorDescription"), "Wrong passphrase.");
  EXPECT_EQ(envelope(call("M14", "not the passphrase", "")).at("errorDescription"), "Wrong passphrase.");
  EXPECT_EQ(envelope(call("M13", kPassphrase)).at("errorDescription"), "");
  EXPECT_EQ(envelope(call("M14", kPassphrase, "")).at("errorDescription"), "");

  const json content = loop();
  EXPECT_EQ(content.at("playerUsername"), kUserName);
  EXPECT_EQ(content.at("wallet").at("balanceInSatoshi"), 50'000'000 + 1234);
  // The receiving address is the same after the restart.
  EXPECT_EQ(call("M8"), address);
}

// The login after a passed check reuses that check's work; it must still
// take only the passphrase that was checked.
TEST_F(AccountFlow, APassedCheckLetsOnlyThatPassphraseLogIn) {
  login();
  ASSERT_TRUE(control({{"cmd", "reopen"}}).value("ok", false));
  EXPECT_EQ(envelope(call("M13", kPassphrase)).at("errorDescription"), "");
  // The wrong passphrase is refused even though M13 just passed, and M36 stays 0. The checked
  // passphrase then logs in and M36 becomes 1.
  EXPECT_EQ(envelope(call("M14", "not the passphrase", "")).at("errorDescription"), "Wrong passphrase.");
  EXPECT_EQ(call("M36"), "0");
  EXPECT_EQ(envelope(call("M14", kPassphrase, "")).at("errorDescription"), "");
  EXPECT_EQ(call("M36"), "1");
}

// The check before a login reads the saved game to report damage early; the
// login then starts from that reading instead of reading it again.
TEST_F(AccountFlow, AReturningLoginReadsTheSavedGameOnce) {
  login();
  ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "market-branches"}}).value("ok", false));
  const json saved = state();
  control({{"cmd", "reopen"}});
  EXPECT_EQ(envelope(call("M13", kPassphrase)).at("errorDescription"), "");
  EXPECT_EQ(envelope(call("M14", kPassphrase, "")).at("errorDescription"), "");
  const json dump = control({{"cmd", "dump"}});
  // One game read across both calls shows that M14 reused the reading from M13, and the state has
  // to equal the one saved before the reopen.
  EXPECT_EQ(dump.at("gameReads"), 1);
  EXPECT_EQ(dump.at("state"), saved);
}

// Whatever the game saves reads back as it was: games with boats, cities,
// fights, stores full of items, orders of every kind, draws, tokens and long
// wallet histories, each after a stretch of simulated time.
TEST_F(AccountFlow, EverySavedGameReadsBackUnchanged) {
  freezeClock(11);
  login();
  for (const char* scenario : {"at-sea", "market-branches", "shop-wallet-branches", "inventory-branches",
                               "sea-branches", "sea-branches-pirate", "market-orders", "tier-6-full",
                               "meld-3-of-10", "three-addresses"}) {
    ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", scenario}}).value("ok", false)) << scenario;
    control({{"cmd", "event"}, {"kind", "payment"}, {"amount", 2750}});
    control({{"cmd", "event"}, {"kind", "battle"}, {"vehicle", "V1"}});  // refused where there is no V1
    // Six advances of 300 seconds, each followed by a loop call, give every scenario 1800
    // simulated seconds before it is saved.
    for (int step = 0; step < 6; ++step) {
      control({{"cmd", "clock"}, {"advance", 300}});
      loop();
    }
    const json saved = state();
    control({{"cmd", "reopen"}});
    ASSERT_EQ(envelope(call("M14", kPassphrase, "")).at("errorDescription"), "") << scenario;
    // The state after a fresh login has to equal the state saved before the reopen, field for
    // field.
    EXPECT_EQ(state(), saved) << scenario;
  }
}

TEST_F(AccountFlow, FirstRunChecksPassphraseAndUserName) {
  struct Case {
    const char* passphrase;
    const char* userName;
    const char* refusal;
  };
  // The passphrase short is refused while long enough is accepted, and the empty, three-character
  // and overlong names all get the same length text.
  const Case cases[] = {
      {"short", "Captain Nemo", "Passphrase too short."},
      {"long enough", "", "User name must have 6 to 32 characters."},
      {"long enough", "Bob", "User name must have 6 to 32 characters."},
      {"long enough", "A name far too long for the top bar of the game", "User name must have 6 to 32 characters."},
      {"long enough", "Tab\tName", "User name must not contain control or invisible characters."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(envelope(call("M14", c.passphrase, c.userName)).at("errorDescription"), c.refusal) << c.userName;
    EXPECT_EQ(call("M90"), "TRUE") << "a refused first run stores nothing";
  }
  EXPECT_EQ(envelope(call("M13", "short")).at("errorDescription"), "Passphrase too short.");
  // When no account exists, M13 accepts any passphrase that passes the length check.
  EXPECT_EQ(envelope(call("M13", "any passphrase")).at("errorDescription"), "");
  EXPECT_EQ(call("M90"), "TRUE") << "the connection test stores nothing";
}

TEST_F(AccountFlow, EachRefusedUserNameHasItsOwnText) {
  struct Case {
    const char* userName;
    const char* refusal;
  };
  // One entry for each refusal text, including a reserved simulated player's name in any case and
  // a name holding an invalid byte.
  const Case cases[] = {
      {"Bob", "User name must have 6 to 32 characters."},
      {"\xE2\x80\x8B\xE2\x80\x8B\xE2\x80\x8B\xE2\x80\x8B\xE2\x80\x8B\xE2\x80\x8B", "User name must not be blank."},
      {"        ", "User name must not be blank."},
      {" Captain Nemo", "User name must not begin or end with a space."},
      {"Captain Nemo ", "User name must not begin or end with a space."},
      {"\xE2\x80\xAE"
       "omeN niatpaC",
       "User name must not contain control or invisible characters."},
      {"Captain\xE2\x80\x8BNemo", "User name must not contain control or invisible characters."},
      {"SaltyPete", "That user name belongs to another player."},
      {"marinak", "That user name belongs to another player."},
      {"Cap\xFFtain", "User name is not valid text."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(envelope(call("M14", kPassphrase, c.userName)).at("errorDescription"), c.refusal) << c.userName;
  }
  EXPECT_EQ(call("M90"), "TRUE") << "a refused name stores nothing";
  // After all the refusals, a name with multi-byte letters is accepted and shown unchanged by the
  // loop.
  ASSERT_EQ(envelope(call("M14", kPassphrase, "Kapit\xC3\xA4n M\xC3\xBCller")).at("errorDescription"), "");
  EXPECT_EQ(loop().at("playerUsername"), "Kapit\xC3\xA4n M\xC3\xBCller");
}

TEST_F(AccountFlow, NoSecretIsStoredInClearOrEchoed) {
  login();
  const std::string words = recoveryWords();
  // At least 11 spaces means at least 12 words, so the searches below look for a real phrase and
  // not a short string that could occur by chance.
  EXPECT_GE(std::count(words.begin(), words.end(), ' '), 11);
  call("M15");
  const std::string stored = allStoredBytes();
  EXPECT_EQ(stored.find(kPassphrase), std::string::npos);
  EXPECT_EQ(stored.find(words), std::string::npos);

  control({{"cmd", "reopen"}});
  const std::string wrong = "guess-of-a-passphrase";
  for (const char* symbol : {"M13", "M14"}) {
    // M13 takes only a passphrase, while M14 also takes a user name, empty here.
    const std::string answer = symbol == std::string("M13") ? call(symbol, wrong) : call(symbol, wrong, "");
    EXPECT_EQ(answer.find(wrong), std::string::npos) << answer;
  }
  // The call log from the calls control command is searched as dumped JSON text for both
  // passphrases.
  const std::string log = control({{"cmd", "calls"}}).dump();
  EXPECT_EQ(log.find(wrong), std::string::npos);
  EXPECT_EQ(log.find(kPassphrase), std::string::npos);
}

TEST_F(AccountFlow, RecoveryWordsSurviveARestart) {
  login();
  const std::string words = recoveryWords();
  control({{"cmd", "reopen"}});
  ASSERT_EQ(envelope(call("M14", kPassphrase, "")).at("errorDescription"), "");
  EXPECT_EQ(recoveryWords(), words);
}

TEST_F(AccountFlow, PassphraseTestAnswersTrueOnlyForThePassphrase) {
  // With no session, even the right passphrase gets FALSE.
  EXPECT_EQ(call("M94", kPassphrase), "FALSE") << "no session yet";
  login();
  EXPECT_EQ(call("M94", kPassphrase), "TRUE");
  EXPECT_EQ(call("M94", "Correct horse battery"), "FALSE");
  EXPECT_EQ(call("M94", ""), "FALSE");
}

TEST_F(AccountFlow, LoginTakesTheUserNameOfTheAccountNotOfTheArgument) {
  login();
  control({{"cmd", "reopen"}});
  // Once an account exists, the name argument is ignored and the session keeps the stored name.
  ASSERT_EQ(envelope(call("M14", kPassphrase, "Somebody Else")).at("errorDescription"), "");
  EXPECT_EQ(loop().at("playerUsername"), kUserName);
}

}  // namespace
