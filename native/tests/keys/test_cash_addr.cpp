/*
 * Tests CashAddr encoding and decoding against fixed addresses. Each table row is encoded from its
 * prefix, type and hash and must match the address text, then must decode back to the same three
 * parts. Further tests cover upper-case and prefixless input, a set of damaged addresses that must
 * be refused, and the round trip between address types and their names. hashOf turns the table's
 * hex hashes into the Hash160 the encoder takes.
 */
#include <gtest/gtest.h>

#include "core/keys/cash_addr.h"
#include "hex.h"

namespace {

using bcr::keys::CashAddrType;
using bcr::keys::decodeCashAddr;
using bcr::keys::encodeCashAddr;
using bcr::keys::Hash160;
using keys_test::fromHex;
using keys_test::toHex;

// The array is value-initialised to zeros and the decoded bytes are copied in from the front. The
// table's hashes are all 40 hex digits, and shorter input would leave the trailing bytes zero.
Hash160 hashOf(const char* hex) {
  Hash160 hash{};
  const auto bytes = fromHex(hex);
  std::copy(bytes.begin(), bytes.end(), hash.begin());
  return hash;
}

struct AddressCase {
  const char* prefix;
  CashAddrType type;
  const char* hash;
  const char* address;
};

// From the CashAddr description: its address-translation examples (the hashes of
// 1BpEi6DfDAUFd7GtittLSdBeYJvcoaVggu, 1KXrWXciRDZUpQwQmuM1DbwsKDLYAYsVLR,
// 16w1D5WRVKJuZUsSRzdLp9w3YGcgoxDXb) and its 160-bit test vectors; the "bchtest"
// forms of the translation examples are computed with an independent implementation.
const AddressCase kAddressCases[] = {
    {"bitcoincash", CashAddrType::PubKeyHash, "76a04053bda0a88bda5177b86a15c3b29f559873",
     "bitcoincash:qpm2qsznhks23z7629mms6s4cwef74vcwvy22gdx6a"},
    {"bitcoincash", CashAddrType::PubKeyHash, "cb481232299cd5743151ac4b2d63ae198e7bb0a9",
     "bitcoincash:qr95sy3j9xwd2ap32xkykttr4cvcu7as4y0qverfuy"},
    {"bitcoincash", CashAddrType::PubKeyHash, "011f28e473c95f4013d7d53ec5fbc3b42df8ed10",
     "bitcoincash:qqq3728yw0y47sqn6l2na30mcw6zm78dzqre909m2r"},
    {"bitcoincash", CashAddrType::PubKeyHash, "f5bf48b397dae70be82b3cca4793f8eb2b6cdac9",
     "bitcoincash:qr6m7j9njldwwzlg9v7v53unlr4jkmx6eylep8ekg2"},
    {"bchtest", CashAddrType::ScriptHash, "f5bf48b397dae70be82b3cca4793f8eb2b6cdac9",
     "bchtest:pr6m7j9njldwwzlg9v7v53unlr4jkmx6eyvwc0uz5t"},
    {"pref", CashAddrType::ScriptHash, "f5bf48b397dae70be82b3cca4793f8eb2b6cdac9",
     "pref:pr6m7j9njldwwzlg9v7v53unlr4jkmx6ey65nvtks5"},
    {"bchtest", CashAddrType::PubKeyHash, "76a04053bda0a88bda5177b86a15c3b29f559873",
     "bchtest:qpm2qsznhks23z7629mms6s4cwef74vcwvqcw003ap"},
    {"bchtest", CashAddrType::PubKeyHash, "cb481232299cd5743151ac4b2d63ae198e7bb0a9",
     "bchtest:qr95sy3j9xwd2ap32xkykttr4cvcu7as4ytjg7p7mc"},
    {"bchtest", CashAddrType::PubKeyHash, "011f28e473c95f4013d7d53ec5fbc3b42df8ed10",
     "bchtest:qqq3728yw0y47sqn6l2na30mcw6zm78dzq8tpg8vdl"},
};

// The table shows how each part appears in the text. The same hash f5bf... gives "qr6m..." as
// PubKeyHash and "pr6m..." as ScriptHash. One hash under "bitcoincash" and under "bchtest" keeps
// the payload "qpm2...cwv" but ends in a different checksum, because the checksum covers the
// prefix.
TEST(CashAddr, KnownHashesGiveKnownAddresses) {
  for (const AddressCase& c : kAddressCases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(encodeCashAddr(c.prefix, c.type, hashOf(c.hash)), c.address);
    const auto decoded = decodeCashAddr(c.address);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->prefix, c.prefix);
    EXPECT_EQ(decoded->type, c.type);
    EXPECT_EQ(toHex(decoded->hash), c.hash);
  }
}

// An all-upper-case address decodes to the same hash as its lower-case form. An address with no
// prefix is decoded as "bchtest", and its checksum matches the bchtest row of the table.
TEST(CashAddr, DecodesUpperCaseAndAddressesWithoutPrefix) {
  const auto upper = decodeCashAddr("BCHTEST:QPM2QSZNHKS23Z7629MMS6S4CWEF74VCWVQCW003AP");
  ASSERT_TRUE(upper.has_value());
  EXPECT_EQ(toHex(upper->hash), "76a04053bda0a88bda5177b86a15c3b29f559873");
  const auto bare = decodeCashAddr("qpm2qsznhks23z7629mms6s4cwef74vcwvqcw003ap");
  ASSERT_TRUE(bare.has_value());
  EXPECT_EQ(bare->prefix, "bchtest");
}

// Every string must decode to nothing. The mixed-case row differs from the accepted lower-case
// address only in one capitalised letter.
TEST(CashAddr, RefusesDamagedAddresses) {
  const char* cases[] = {
      "",
      "bchtest:",
      "bchtest:qpm2qsznhks23z7629mms6s4cwef74vcwvqcw003aq",      // one character changed
      "bitcoincash:qpm2qsznhks23z7629mms6s4cwef74vcwvqcw003ap",  // checksum of another prefix
      "bchtest:qpm2qsznhks23z7629mms6s4cwef74vcwvqcw003a",       // one character short
      "bchtest:qpm2qsznhks23z7629mms6s4cwef74vcwvqcw003apq",     // one character long
      "bchtest:qpm2qsznhks23z7629mms6s4cwef74vcwvqcw003ab",      // 'b' is not in the alphabet
      "bchtest:Qpm2qsznhks23z7629mms6s4cwef74vcwvqcw003ap",      // mixed case
      "bch test:qpm2qsznhks23z7629mms6s4cwef74vcwvqcw003ap",     // space in the prefix
  };
  for (const char* text : cases) EXPECT_FALSE(decodeCashAddr(text).has_value()) << text;
}

// toString and cashAddrTypeFromString must be inverses for both types, and an unrecognised name
// yields an empty optional rather than some default type.
TEST(CashAddr, TypeNamesRoundTrip) {
  for (CashAddrType type : {CashAddrType::PubKeyHash, CashAddrType::ScriptHash}) {
    EXPECT_EQ(bcr::keys::cashAddrTypeFromString(bcr::keys::toString(type)), type);
  }
  EXPECT_FALSE(bcr::keys::cashAddrTypeFromString("P2WPKH").has_value());
}

}  // namespace
