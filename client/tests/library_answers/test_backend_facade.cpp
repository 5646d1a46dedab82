// The facade's marshalling against the scripted fake library: argument order
// and fixed words, conversions of answers, strict UTF-8, look-up failures and
// one facade per thread.
#include <QThread>

#include <functional>
#include <string>

#include "api/backend.h"
#include "fake_control.h"

namespace {

using Json = nlohmann::json;
// Fetched on every use; the per-thread test shows that another thread gets a different facade.
Backend& facade() { return Backend::backendFacade(); }

// One marshalling case: name labels the generated test, and expected is the list of texts that
// symbol's last call received, in the order the fake saw them.
struct ArgumentCase {
  const char* name;
  const char* symbol;
  std::function<void()> call;
  Json expected;
};

class FacadeArguments : public FakeLibraryTest, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(FacadeArguments, SendsTheNativeOrder) {
  GetParam().call();
  // Only the last call is compared, and SetUp's reset keeps earlier tests' calls out of it.
  EXPECT_EQ(lastCall(GetParam().symbol), GetParam().expected);
}

// The cases pin the native order and fixed words. makeCustomToken("d","5","n","100","t","")
// arrives as t, n, "", 100, d, 5; sAddOrderItem adds "1"; the two route methods share M98 and lead
// with "last" or "random"; the integers 80 and 3 are sent as decimal text.
INSTANTIATE_TEST_SUITE_P(
    Quirks, FacadeArguments,
    ::testing::Values(
        ArgumentCase{"makeCustomToken", "M93", [] { facade().Game.makeCustomToken("d", "5", "n", "100", "t", ""); },
                     Json{"t", "n", "", "100", "d", "5"}},
        ArgumentCase{"sAddOrderItem", "M24", [] { facade().Shop.sAddOrderItem("hull-1"); }, Json{"hull-1", "1"}},
        ArgumentCase{"gAutoRouteShips", "M98", [] { facade().Game.gAutoRouteShips("G1"); }, Json{"last", "G1"}},
        ArgumentCase{"gRandomRouteShips", "M98", [] { facade().Game.gRandomRouteShips(""); }, Json{"random", ""}},
        ArgumentCase{"setVolume", "M101", [] { facade().Game.setVolume(80); }, Json{"80"}},
        ArgumentCase{"gSessionRemoveItem", "M39", [] { facade().Game.gSessionRemoveItem("17", 3); }, Json{"17", "3"}},
        ArgumentCase{"mGetMarketItemsView", "M44", [] { facade().Market.mGetMarketItemsView("AL", "fe"); },
                     Json{"AL", "fe"}},
        ArgumentCase{"gTransferInventoryItem", "M41",
                     [] { facade().Inventory.gTransferInventoryItem("AL", "CU", "fe", "2"); },
                     Json{"AL", "CU", "fe", "2"}},
        ArgumentCase{"utf8 argument", "M19",
                     [] { facade().Game.aSendChatMessge(QString::fromUtf8("h\xC3\xA9"), "me"); },
                     Json{"h\xC3\xA9", "me"}},
        ArgumentCase{"iSetAutoRelease", "M33", [] { facade().Inventory.iSetAutoRelease("fe"); }, Json{"fe"}}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "utf8 argument" becomes
      // "utf8_argument".
      std::string name = info.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// One scripted answer and the boolean that all four yes/no methods must return for it.
struct TruthCase {
  const char* answer;
  bool expected;
};

class FacadeTruth : public FakeLibraryTest, public ::testing::WithParamInterface<TruthCase> {};

TEST_P(FacadeTruth, OnlyExactTrueIsTrue) {
  // Every yes/no symbol gets the same answer, so one case checks all four methods together.
  for (const char* symbol : {"M94", "M90", "M57", "M35"}) setAnswer(symbol, GetParam().answer);
  EXPECT_EQ(facade().Game.testPassphrase("secret"), GetParam().expected);
  EXPECT_EQ(facade().Game.isFirstRun(), GetParam().expected);
  EXPECT_EQ(facade().Game.gIsWorldDirty(), GetParam().expected);
  EXPECT_EQ(facade().Inventory.iHasInventoryItem("boat"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, FacadeTruth,
                         ::testing::Values(TruthCase{"TRUE", true}, TruthCase{"true", false}, TruthCase{"TRUE ", false},
                                           TruthCase{"", false}, TruthCase{"FALSE", false}));

using FacadeConversions = FakeLibraryTest;

TEST_F(FacadeConversions, PlayerIdIsADecimalInteger) {
  setAnswer("M36", "42");
  EXPECT_EQ(facade().Game.aGetPlayerID(), 42);
  // Whole-string decimal parsing: empty text, inner letters, a leading space and a decimal point
  // must each throw.
  for (const char* bad : {"", "4x2", " 42", "42.0", "abc"}) {
    setAnswer("M36", bad);
    EXPECT_THROW(facade().Game.aGetPlayerID(), BackendError) << bad;
  }
}

// Decoded bytes widen one per character rather than being read as UTF-8, so two bytes give two
// characters.
TEST_F(FacadeConversions, JsonResourceIsOneCharacterPerByte) {
  setAnswer("M91", "w6k=");  // the bytes 0xC3 0xA9
  const QString text = facade().Game.getJsonResource("strings/x.json");
  ASSERT_EQ(text.size(), 2);
  EXPECT_EQ(text[0].unicode(), 0x00C3);
  EXPECT_EQ(text[1].unicode(), 0x00A9);
  setAnswer("M91", "YWJj");
  EXPECT_EQ(facade().Game.getJsonResource("a"), QStringLiteral("abc"));
  // The resource path reaches the library unchanged as the only argument.
  EXPECT_EQ(lastCall("M91"), Json{"a"});
}

TEST_F(FacadeConversions, ImageResourceIsTheDecodedBytes) {
  setAnswer("M91", "AAEC/w==");
  EXPECT_EQ(facade().Game.getImageResource("icons/x.png"), QByteArray("\x00\x01\x02\xff", 4));
  // Text that is not base64 throws instead of returning partial bytes.
  setAnswer("M91", "not base64!");
  EXPECT_THROW(facade().Game.getImageResource("icons/x.png"), BackendError);
}

TEST_F(FacadeConversions, AnswersAreDecodedStrictly) {
  setAnswer("M58", "{\"k\":\"\xC3\xA9\"}");
  EXPECT_EQ(facade().Game.gGetWorld(), QString::fromUtf8("{\"k\":\"\xC3\xA9\"}"));
  // Each of these byte sequences is rejected by strict UTF-8, so the facade must throw rather than
  // substitute characters.
  for (const char* bad : {"\xff", "ab\xC3", "\xC0\xAF", "\xED\xA0\x80"}) {
    setAnswer("M58", bad);
    EXPECT_THROW(facade().Game.gGetWorld(), BackendError);
  }
}

TEST_F(FacadeConversions, SharedSlotsServeBothMethods) {
  setAnswer("M98", "OK");
  facade().Game.gAutoRouteShips("A");
  facade().Game.gRandomRouteShips("B");
  // Both methods go through M98, and the fake records the calls in order with their leading words.
  EXPECT_EQ(calls("M98"), Json::array({Json::array({"last", "A"}), Json::array({"random", "B"})}));
}

// The fake lacks this method's export. The failure repeats on every call, and other methods keep
// working afterwards.
TEST_F(FacadeConversions, MissingFunctionFailsEveryCall) {
  EXPECT_THROW(facade().Game.confirmCustomToken(), BackendError);
  EXPECT_THROW(facade().Game.confirmCustomToken(), BackendError);
  setAnswer("M92", "v1");
  EXPECT_EQ(facade().Game.getAppVersionString(), QStringLiteral("v1"));
}

TEST_F(FacadeConversions, EachThreadHasItsOwnFacade) {
  Backend* mine = &facade();
  Backend* theirs = nullptr;
  // theirs is written on the worker and read only after wait returns.
  QThread* worker = QThread::create([&theirs] {
    theirs = &Backend::backendFacade();
    theirs->Game.aLoop();
  });
  worker->start();
  // The wait is bounded at 5000 ms, so a stuck worker fails the test instead of hanging it.
  ASSERT_TRUE(worker->wait(5000));
  delete worker;
  facade().Game.aLoop();
  EXPECT_NE(mine, theirs);
  // Two distinct calling threads are expected, one from each facade's aLoop.
  EXPECT_EQ(callThreads("M15"), 2);
}

}  // namespace
