/*
 * Reads wallet, token balance, fishing catch and message string answers. Covers the values kept,
 * absent and empty lists, enum text, characters passed through as given, and the record and key
 * named when a value has the wrong type.
 */
#include <gtest/gtest.h>

#include "models/backend/fishing_content_data.h"
#include "models/backend/message_strings.h"
#include "models/backend/token_balance.h"
#include "models/backend/wallet_data.h"
#include "record_test_support.h"

TEST(WalletDataRecords, StandInAnswer) {
  const auto wallet = walletDataFromJson(qs(R"({"CurrentBallance":150000000,"CurrentBalanceMonetary":5,
      "Transactions":[{"ID":1,"TxHash":"abcdef0123456789","TxType":"RECEIVE","Value":100000,"TokenTicker":"",
      "TokenID":0,"TokenQuantity":0,"TxDate":1700000000,"Status":1}]})"));
  EXPECT_EQ(wallet->CurrentBallance, 150000000);
  // CurrentBalanceMonetary reads as a real, while CurrentBallance reads as an integer.
  EXPECT_DOUBLE_EQ(*wallet->CurrentBalanceMonetary, 5.0);
  EXPECT_EQ((*wallet->Transactions)[0].TxType, qs("RECEIVE"));
  EXPECT_EQ((*wallet->Transactions)[0].Value, 100000);
  const auto empty = walletDataFromJson(qs("{}"));
  EXPECT_FALSE(empty->Transactions);
  // Only the key spelt CurrentBallance is read, so CurrentBalance leaves the field absent.
  EXPECT_FALSE(walletDataFromJson(qs(R"({"CurrentBalance":5})"))->CurrentBallance);
  EXPECT_TRUE(walletDataFromJson(qs(R"({"Transactions":[]})"))->Transactions->empty());
}

TEST(TokenBalanceRecords, StandInAnswer) {
  const auto tokens = tokenBalanceFromJson(
      qs(R"([{"name":"Herring","tokenId":"0a1b","ticker":"FSH","imageUrl":"t.png","balance":4,"decimals":0}])"));
  EXPECT_EQ((*tokens)[0].tokenId, qs("0a1b"));
  EXPECT_EQ((*tokens)[0].balance, 4);
  EXPECT_TRUE(tokenBalanceFromJson(qs("[]"))->empty());
}

TEST(FishingContentRecords, StandInCatch) {
  const auto catches = fishingContentFromJson(qs(R"([{"eventId":12,"eventSource":"assettype","eventCode":"FISH_T1",
      "EventLabel":"Herring","eventTier":1,"eventVolume":0.25,"EventDescription":"#XP# 3",
      "EventImageUrl":"images/fish/h.png","script":"","quantity":4,"isObtainable":true,"isExclusive":false,
      "isRemoved":false,"rndNumber":77,"xpValue":3},{"eventId":13,"eventSource":"ASSETTYPE","quantity":1}])"));
  // "assettype" maps to EventSource::ASSETTYPE. "ASSETTYPE" in the second catch matches nothing
  // and leaves eventSource absent instead of failing.
  const FishingContent& first = (*catches)[0];
  EXPECT_EQ(first.eventSource, EventSource::ASSETTYPE);
  EXPECT_EQ(first.EventLabel, qs("Herring"));
  // A volume of 0.25 times a quantity of 4 gives 1.0.
  EXPECT_DOUBLE_EQ(*first.eventVolume * double(*first.quantity), 1.0);
  EXPECT_EQ(first.isObtainable, true);
  EXPECT_FALSE((*catches)[1].eventSource);
  EXPECT_EQ((*catches)[1].eventId, 13);
  EXPECT_TRUE(fishingContentFromJson(qs("[]"))->empty());
}

TEST(MessageStringsRecords, EntriesAndLatin1Bytes) {
  const auto strings = messageStringsFromJson(qs(R"([{"area":"about_app","message":"Hi"},{"area":"x"}])"));
  ASSERT_EQ(strings->size(), 2u);
  EXPECT_EQ((*strings)[0].area, qs("about_app"));
  EXPECT_EQ((*strings)[0].message, qs("Hi"));
  EXPECT_FALSE((*strings)[1].message);
  EXPECT_TRUE(messageStringsFromJson(qs("[]"))->empty());
  // The UTF-8 bytes of U+00E9, each taken as one character, arrive as two characters.
  const QString latin1 = QString::fromLatin1(QByteArray("[{\"area\":\"e\",\"message\":\"caf\xC3\xA9\"}]"));
  const auto odd = messageStringsFromJson(latin1);
  // The parser keeps the characters as given, without decoding them again as UTF-8.
  EXPECT_EQ((*odd)[0].message, QString::fromUtf8("caf\u00C3\u00A9"));
}

// A top-level null, an error object where a list is expected, or an element that is not an object
// fails with an empty key. Fishing and message field errors name FishingContent and MessageStrings
// with the key, while a wallet transaction field names Transaction.
TEST(WalletFishingStringsRecords, WrongKindsFail) {
  expectParseErrors(walletDataFromJson,
                    {
                        {"real balance", R"({"CurrentBallance":5.5})", "WalletData", "CurrentBallance"},
                        {"text token id", R"({"Transactions":[{"TokenID":"7"}]})", "Transaction", "TokenID"},
                    });
  // tokenId is read only as text, so a number fails.
  expectParseErrors(tokenBalanceFromJson, {
                                              {"null", "null", "TokenBalance", ""},
                                              {"numeric token id", R"([{"tokenId":7}])", "TokenBalance", "tokenId"},
                                          });
  expectParseErrors(fishingContentFromJson,
                    {
                        {"null", "null", "FishingContent", ""},
                        {"error object", R"({"errorId":1,"errorDescription":"Cooldown"})", "FishingContent", ""},
                        {"real quantity", R"([{"quantity":1.0}])", "FishingContent", "quantity"},
                    });
  expectParseErrors(messageStringsFromJson,
                    {
                        {"number message", R"([{"area":"a","message":5}])", "MessageStrings", "message"},
                        {"object", R"({"area":"a"})", "MessageStrings", ""},
                        {"element not object", R"(["a"])", "MessageStrings", ""},
                    });
}
