/*
 * Tests the two-stage loop answer: aLoopFromJson reads the envelope, and its Content text is
 * parsed again by aLoopContentFromJson. The tests cover how the envelope's fields set succeeded
 * and hasError, a full content text read field by field, and what absent and null fields become.
 * They also check integer and real kinds, including the 64-bit limits. Texts with a wrong kind
 * must throw RecordParseError naming the innermost record and key that failed.
 */
#include <gtest/gtest.h>

#include "models/backend/a_loop.h"
#include "record_test_support.h"

namespace {

// A loop answer as the stand-in library gives it: the envelope, then its Content.
const char* const kEnvelope = R"({"errorId":0,"errorDescription":"","Content":"{\"playerUsername\":\"skipper\"}"})";

// Sets every content field, covering lists of records, a list of texts, nested records, integers,
// reals, booleans and texts. This lets one parse exercise every reader the content record uses.
const char* const kContent = R"({
  "chat":[{"eventName":"CHAT","time":1700000000,"user":"anna","msg":"ahoy"},
          {"eventName":"CHAT","time":1700000005,"user":"bo","msg":"hi"}],
  "lotteryWins":[{"amount":77,"type":"GOLD"}],
  "listingEvents":1,"stockEvents":0,"tokenBuyEvents":2,"newPaymentEvents":3,"newInventoryEvents":4,
  "newAchievementEvents":["FIRST_CATCH","FIRST_MELD"],
  "tierChangedEvents":0,"newShopEvents":5,
  "tier":{"CurrentXP":1200,"TierID":2,"LowerBound":1000,"UpperBound":2000,"CompletenessPercent":20},
  "wallet":{"playerID":7,"walletID":8,"currencyID":1,"currencyCode":"BCH","balance":0.5,
            "balanceInSatoshi":50000000,"walletStatus":"OK","chainStatus":"SYNCING",
            "currentBlockHeight":800000,"currentBlockHash":"00ab","currentBlockTimeStampUnix":1700000000,
            "scanClientStatus":"IDLE","scanClientProgress":100,"noOfChainPeers":8,"noOfPendingTransactions":1},
  "network":{"status":"READY","noOfConnectedPeers":12,"hostID":"peer-1",
             "listenAddresses":["/ip4/127.0.0.1/tcp/4001","/ip6/::1/tcp/4001"]},
  "gameTime":123456,"remainingCooldownTime":42,"playerId":7,"playerUsername":"skipper",
  "meldInfo":{"meldCount":3,"maxMeldCount":10},
  "resources":{"fe":10,"al":20,"cu":30,"ti":40},
  "currentEcoSystem":2,"canGoToSee":true,"restartRequired":false,
  "snacks":[{"message":"Boat arrived","soundFile":"arrive.mp3"},{"message":"Quiet","soundFile":""}],
  "deliveryFromMarket":[{"eventName":"BOUGHT-LISTING","time":1700000001,"assetCode":"FISH_T1",
      "assetLabel":"Herring","assetImage":"images/fish/herring.png","assetDescription":"A fish",
      "quantity":3,"txHash":"ff00","deliveryDestination":"AL","price":15000}],
  "vehicleInBattleEvent":{"eventName":"BATTLE","time":1700000002,"vehicleName":"Gull",
      "pointOnRoute":17,"fightKey":"fight-9"},
  "tokenDelivery":[{"eventName":"GTF_SLP","time":1700000003,"assetCode":"TOK","assetLabel":"Token",
      "assetImage":"images/tok.png","assetDescription":"d","quantity":2,"type":"SLP"}]
})";

}  // namespace

// Content is kept as raw text inside the envelope rather than as a nested object. It is optional,
// so it is dereferenced, and it is then parsed a second time as content.
TEST(ALoopRecords, EnvelopeCarriesContentAsText) {
  const auto envelope = aLoopFromJson(qs(kEnvelope));
  EXPECT_EQ(envelope->errorId, 0);
  EXPECT_TRUE(envelope->succeeded());
  EXPECT_FALSE(envelope->hasError());
  const auto content = aLoopContentFromJson(*envelope->Content);
  EXPECT_EQ(content->playerUsername, qs("skipper"));
}

// The four cases show that succeeded needs errorId 0 together with an errorDescription that is
// present and empty. A description that is missing or null gives neither outcome, while a nonzero
// errorId with a description text gives hasError.
TEST(ALoopRecords, EnvelopeOutcomes) {
  struct Case {
    const char* text;
    bool succeeded;
    bool hasError;
  };
  const Case cases[] = {
      {R"({"errorId":0,"errorDescription":"","Content":""})", true, false},
      {R"({"errorId":3,"errorDescription":"Not enough ore","Content":""})", false, true},
      {R"({"errorId":0,"Content":"{}"})", false, false},
      {R"({"errorId":0,"errorDescription":null})", false, false},
  };
  // Each text is streamed after a failed expectation, so the failing case can be identified.
  for (const Case& c : cases) {
    const auto envelope = aLoopFromJson(qs(c.text));
    EXPECT_EQ(envelope->succeeded(), c.succeeded) << c.text;
    EXPECT_EQ(envelope->hasError(), c.hasError) << c.text;
  }
}

// Content fields are optionals, and lists are optional vectors. They are dereferenced directly
// here because the text sets all of them. The ASSERT on chat stops the test before an empty
// optional could be indexed.
TEST(ALoopRecords, FullStatusReadsEveryRecord) {
  const auto c = aLoopContentFromJson(qs(kContent));
  ASSERT_TRUE(c->chat);
  ASSERT_EQ(c->chat->size(), 2u);
  EXPECT_EQ((*c->chat)[1].user, qs("bo"));
  EXPECT_EQ((*c->chat)[0].time, 1700000000);
  EXPECT_EQ((*c->lotteryWins)[0].amount, 77);
  EXPECT_EQ((*c->lotteryWins)[0].type, qs("GOLD"));
  EXPECT_EQ(c->listingEvents, 1);
  EXPECT_EQ(c->tokenBuyEvents, 2);
  EXPECT_EQ(c->newShopEvents, 5);
  EXPECT_EQ(*c->newAchievementEvents, (std::vector<QString>{qs("FIRST_CATCH"), qs("FIRST_MELD")}));
  EXPECT_EQ(c->tier->CompletenessPercent, 20);
  EXPECT_EQ(c->wallet->balance, 0.5);
  EXPECT_EQ(c->wallet->chainStatus, qs("SYNCING"));
  EXPECT_EQ(c->wallet->noOfPendingTransactions, 1);
  EXPECT_EQ(c->network->listenAddresses->size(), 2u);
  EXPECT_EQ(c->network->noOfConnectedPeers, 12);
  EXPECT_EQ(c->remainingCooldownTime, 42);
  EXPECT_EQ(c->meldInfo->maxMeldCount, 10);
  EXPECT_EQ(c->resources->ti, 40);
  EXPECT_EQ(c->currentEcoSystem, 2);
  EXPECT_EQ(c->canGoToSee, true);
  EXPECT_EQ(c->restartRequired, false);
  EXPECT_EQ((*c->snacks)[1].soundFile, qs(""));
  EXPECT_EQ((*c->deliveryFromMarket)[0].price, 15000);
  EXPECT_EQ((*c->deliveryFromMarket)[0].assetLabel, qs("Herring"));
  EXPECT_EQ((*c->deliveryFromMarket)[0].quantity, 3);
  EXPECT_EQ((*c->tokenDelivery)[0].assetLabel, qs("Token"));
  EXPECT_EQ((*c->tokenDelivery)[0].quantity, 2);
  EXPECT_EQ((*c->deliveryFromMarket)[0].deliveryDestination, qs("AL"));
  EXPECT_EQ(c->vehicleInBattleEvent->fightKey, qs("fight-9"));
  EXPECT_EQ(c->vehicleInBattleEvent->pointOnRoute, 17);
  EXPECT_EQ((*c->tokenDelivery)[0].eventName, qs("GTF_SLP"));
  EXPECT_EQ((*c->tokenDelivery)[0].type, qs("SLP"));
}

// Content "{}" is a valid object. Every optional field, including scalars such as listingEvents
// and canGoToSee, stays empty rather than taking a default value.
TEST(ALoopRecords, EmptyContentHasEveryFieldAbsent) {
  const auto envelope = aLoopFromJson(qs(R"({"errorId":0,"errorDescription":"","Content":"{}"})"));
  const auto c = aLoopContentFromJson(*envelope->Content);
  EXPECT_FALSE(c->chat);
  EXPECT_FALSE(c->lotteryWins);
  EXPECT_FALSE(c->listingEvents);
  EXPECT_FALSE(c->newAchievementEvents);
  EXPECT_FALSE(c->tier);
  EXPECT_FALSE(c->wallet);
  EXPECT_FALSE(c->playerUsername);
  EXPECT_FALSE(c->canGoToSee);
  EXPECT_FALSE(c->vehicleInBattleEvent);
  EXPECT_FALSE(c->tokenDelivery);
}

// A JSON null and a missing key give the same empty optional. An empty array gives a present list
// with no elements, so "no list" and "empty list" stay distinct.
TEST(ALoopRecords, NullAndAbsentAreTheSameAndEmptyListsStayLists) {
  const auto nulls = aLoopContentFromJson(qs(R"({"chat":null,"tier":null,"playerUsername":null,"canGoToSee":null})"));
  EXPECT_FALSE(nulls->chat);
  EXPECT_FALSE(nulls->tier);
  EXPECT_FALSE(nulls->playerUsername);
  EXPECT_FALSE(nulls->canGoToSee);
  const auto empty = aLoopContentFromJson(qs(R"({"chat":[]})"));
  ASSERT_TRUE(empty->chat);
  EXPECT_TRUE(empty->chat->empty());
}

// Inside a lottery entry, amount and type are plain values rather than optionals. A missing or
// null key therefore yields 0 and an empty text, unlike the optional content fields.
TEST(ALoopRecords, LotteryDefaults) {
  for (const char* text : {R"({"lotteryWins":[{}]})", R"({"lotteryWins":[{"amount":null,"type":null}]})"}) {
    const auto c = aLoopContentFromJson(qs(text));
    EXPECT_EQ((*c->lotteryWins)[0].amount, 0) << text;
    EXPECT_EQ((*c->lotteryWins)[0].type, qs("")) << text;
  }
}

// A real field accepts a JSON integer and widens it, so 5 reads as 5.0. The reverse is refused:
// 2.0 in an integer field fails below.
TEST(ALoopRecords, RealsTakeIntegers) {
  const auto c = aLoopContentFromJson(qs(R"({"wallet":{"balance":5}})"));
  EXPECT_DOUBLE_EQ(*c->wallet->balance, 5.0);
}

// Both ends of the int64 range are read exactly. One past the maximum, 9223372036854775808, is
// rejected in the failure table below.
TEST(ALoopRecords, IntegerLimits) {
  const auto c = aLoopContentFromJson(qs(R"({"playerId":-9223372036854775808,"gameTime":9223372036854775807})"));
  EXPECT_EQ(c->playerId, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(c->gameTime, std::numeric_limits<std::int64_t>::max());
}

// The error names the innermost record whose key was wrong. A text that is not a JSON object at
// all names ALoopContent with an empty key. A list element of the wrong kind, such as 7 in chat or
// null in listenAddresses, is reported under the list's key in the parent record. A wrong key
// inside an element that is an object names the element's own record, for example ALoopChat and
// time.
TEST(ALoopRecords, WrongKindsFailTheWholeAnswer) {
  expectParseErrors(
      aLoopContentFromJson,
      {
          {"not JSON", "", "ALoopContent", ""},
          {"null text", "null", "ALoopContent", ""},
          {"array", "[]", "ALoopContent", ""},
          {"truncated", R"({"chat":[)", "ALoopContent", ""},
          {"real in integer", R"({"tier":{"TierID":2.0}})", "Tier", "TierID"},
          {"text in integer", R"({"listingEvents":"1"})", "ALoopContent", "listingEvents"},
          {"beyond 64 bits", R"({"gameTime":9223372036854775808})", "ALoopContent", "gameTime"},
          {"number among texts", R"({"newAchievementEvents":["A",1]})", "ALoopContent", "newAchievementEvents"},
          {"one bad chat line", R"({"chat":[{"user":"a"},7]})", "ALoopContent", "chat"},
          {"bad key in a chat line", R"({"chat":[{"time":"noon"}]})", "ALoopChat", "time"},
          {"record not object", R"({"wallet":[]})", "ALoopContent", "wallet"},
          {"list not array", R"({"snacks":{}})", "ALoopContent", "snacks"},
          {"number in bool", R"({"canGoToSee":1})", "ALoopContent", "canGoToSee"},
          {"text in real", R"({"wallet":{"balance":"1"}})", "Wallet", "balance"},
          {"lottery amount real", R"({"lotteryWins":[{"amount":1.5}]})", "Lottery", "amount"},
          {"nested text list", R"({"network":{"listenAddresses":[null]}})", "Network", "listenAddresses"},
      });
  // The envelope is checked on its own: an integral real in errorId fails, and Content must be a
  // JSON text, so an object is refused.
  expectParseErrors(aLoopFromJson, {
                                       {"envelope id real", R"({"errorId":0.0})", "ALoop", "errorId"},
                                       {"envelope content object", R"({"Content":{}})", "ALoop", "Content"},
                                   });
}
