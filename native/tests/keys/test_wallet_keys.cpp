/*
 * Checks the wallet-key helpers end to end: mnemonic words become a seed, and receiveAddress
 * derives test-network CashAddr receive addresses from that seed. The tests pin known addresses
 * for the standard test words, round-trip freshly generated mnemonics, derive on several threads
 * at once, and check the passphrase and the index limit.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "core/keys/bip39.h"
#include "core/keys/cash_addr.h"
#include "core/keys/wallet_keys.h"
#include "hex.h"

namespace {

using keys_test::repeat;

TEST(WalletKeys, KnownWordsGiveKnownAddresses) {
  // m/44'/145'/0'/0/i of the all-"abandon" test words; index 0 is the well-known
  // bitcoincash:qqyx49mu0kkn9ftfj6hje6g2wfer34yfnq5tahq3q6 in its test-network form.
  const bcr::keys::Seed seed = bcr::keys::mnemonicToSeed(repeat("abandon", 11, "about"));
  EXPECT_EQ(bcr::keys::receiveAddress(seed, 0), "bchtest:qqyx49mu0kkn9ftfj6hje6g2wfer34yfnqseeszx8x");
  EXPECT_EQ(bcr::keys::receiveAddress(seed, 1), "bchtest:qp8sfdhgjlq68hlzka9lcsxtcnvuvnd0xqzwvwq4lg");
  EXPECT_EQ(bcr::keys::receiveAddress(seed, 2), "bchtest:qqkuy34ntrye9a2h4xpdstcu4aq5wfrwsckeex4w5l");
}

TEST(WalletKeys, GeneratedWordsAreValidAndRecoverTheSameAddresses) {
  std::set<std::string> seen;
  // Eight rounds of fresh words. Each set of words must be new, hold 11 spaces and so 12 words,
  // pass validation, and decode to 16 bytes of entropy.
  for (int round = 0; round < 8; ++round) {
    const std::string words = bcr::keys::generateMnemonic();
    SCOPED_TRACE(words);
    EXPECT_TRUE(seen.insert(words).second);
    EXPECT_EQ(std::count(words.begin(), words.end(), ' '), 11);
    EXPECT_TRUE(bcr::keys::isValidMnemonic(words));
    EXPECT_EQ(bcr::keys::bip39::mnemonicToEntropy(words)->size(), 16U);

    const bcr::keys::Seed seed = bcr::keys::mnemonicToSeed(words);
    // A seed built from a separate copy of the words must give the same addresses, so the
    // derivation depends on the words alone.
    const bcr::keys::Seed recovered = bcr::keys::mnemonicToSeed(std::string(words));
    for (std::uint32_t index : {0U, 1U, 7U}) {
      const std::string address = bcr::keys::receiveAddress(seed, index);
      EXPECT_EQ(address, bcr::keys::receiveAddress(recovered, index));
      // Each address must decode back with the test-network prefix and the pay-to-public-key-hash
      // type.
      const auto decoded = bcr::keys::decodeCashAddr(address);
      ASSERT_TRUE(decoded.has_value()) << address;
      EXPECT_EQ(decoded->prefix, "bchtest");
      EXPECT_EQ(decoded->type, bcr::keys::CashAddrType::PubKeyHash);
    }
    EXPECT_NE(bcr::keys::receiveAddress(seed, 0), bcr::keys::receiveAddress(seed, 1));
  }
}

TEST(WalletKeys, ThreadsDeriveTheSameAddressesAtOnce) {
  const bcr::keys::Seed seed = bcr::keys::mnemonicToSeed(repeat("abandon", 11, "about"));
  std::vector<std::vector<std::string>> results(4);
  std::vector<std::thread> threads;
  for (auto& result : results) {
    // Each thread writes only its own result vector and only reads the shared seed; the join loop
    // below finishes before any result is read.
    threads.emplace_back([&seed, &result] {
      for (std::uint32_t index = 0; index < 20; ++index) result.push_back(bcr::keys::receiveAddress(seed, index));
    });
  }
  for (auto& thread : threads) thread.join();
  for (const auto& result : results) EXPECT_EQ(result, results.front());
  EXPECT_EQ(results.front().front(), "bchtest:qqyx49mu0kkn9ftfj6hje6g2wfer34yfnqseeszx8x");
}

TEST(WalletKeys, PassphraseChangesTheSeed) {
  const std::string words = repeat("abandon", 11, "about");
  EXPECT_NE(bcr::keys::mnemonicToSeed(words), bcr::keys::mnemonicToSeed(words, "TREZOR"));
}

TEST(WalletKeys, HardenedAddressNumbersAreRefused) {
  const bcr::keys::Seed seed = bcr::keys::mnemonicToSeed(repeat("abandon", 11, "about"));
  // 0x80000000 is the first index with the hardened bit set and must throw; 0x7fffffff is the
  // highest plain index and must work.
  EXPECT_THROW(bcr::keys::receiveAddress(seed, 0x80000000U), std::invalid_argument);
  EXPECT_NO_THROW(bcr::keys::receiveAddress(seed, 0x7fffffffU));
}

}  // namespace
