/*
 * Calls the library's exports from several threads at once and checks that answers stay well
 * formed and that confirmations and logins are not mixed up between threads. callAndCheck maps a
 * number onto one of ten call mixes through LibraryHandle's single instance. The first test
 * spreads these mixes over eight threads and counts bad answers and exceptions in an atomic
 * counter. The other tests race a refused token form against pricing and confirming, and split a
 * login across two threads.
 */
#include <atomic>
#include <thread>
#include <vector>

#include "support/stand_in_test.h"

namespace {

using nlohmann::json;

using Threads = StandInTest;

// One of a mix of views and commands; returns whether its answer is well formed.
bool callAndCheck(int which, int thread) {
  LibraryHandle& lib = LibraryHandle::instance();
  // Only the last digit of which picks the call, so which = i + t walks each thread through all
  // ten cases from a different starting point.
  switch (which % 10) {
    case 0: {
      const json answer = json::parse(lib.call("M15"));
      return answer.at("errorDescription") == "" && json::parse(answer.at("Content").get<std::string>()).is_object();
    }
    case 1:
      return json::parse(lib.call("M58")).contains("cities");
    case 2:
      return json::parse(lib.call("M28", "")).at("LocationCode") == "SAT-LAKE";
    case 3:
      return json::parse(lib.call("M19", "line " + std::to_string(thread), "")).at("errorDescription") == "";
    case 4:
      // Odd thread numbers pass "#trade" and even ones pass an empty string.
      return lib.call("M20", thread % 2 ? "#trade" : "") == "OK";
    case 5:
      return lib.call("M56") == "SAT-LAKE";
    case 6:
      return json::parse(lib.call("M88")).is_array() && json::parse(lib.call("M89")).is_array();
    case 7:
      return json::parse(lib.call("M11")).contains("Transactions");
    case 8:
      // The second call passes a path-like argument and must get an empty answer.
      return lib.call("M92").rfind("BrineCrest", 0) == 0 && lib.call("M91", "../etc/passwd").empty();
    default:
      return lib.call("M76", "1") == "OK" && lib.call("M57") == "FALSE";
  }
}

TEST_F(Threads, EightThreadsCallingAtOnceGetWellFormedAnswers) {
  login();
  std::atomic<int> bad{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t, &bad] {
      // Eight threads times 2500 calls make 20,000 calls, which is 2,000 of each case.
      for (int i = 0; i < 2500; ++i) {
        try {
          // Exceptions, such as a parse error or a missing key from at(), count as bad answers
          // just like a failed check.
          if (!callAndCheck(i + t, t)) ++bad;
        } catch (const std::exception&) {
          ++bad;
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(bad.load(), 0);
  // Afterwards the lake inventory must still list four items.
  EXPECT_EQ(json::parse(call("M28", "")).at("Items").size(), 4u);
}

// While one thread's custom-token forms are refused, every token another
// thread prices still waits for that thread's confirmation.
TEST_F(Threads, ARefusedTokenFormLeavesATokenAnotherCallPriced) {
  login();
  // The large balance lets all 150 tokens be paid for; at 8,000,000 Sat each they cost
  // 1,200,000,000 Sat, far below the 1,000,000,000,000 set here.
  ASSERT_TRUE(control({{"cmd", "set"}, {"pointer", "/balanceSat"}, {"value", 1'000'000'000'000}}).value("ok", false));
  constexpr int kTokens = 150;
  std::atomic<bool> done{false};
  std::atomic<int> refusals{0};
  std::atomic<int> otherAnswers{0};
  std::thread refused([&] {
    while (!done) {
      const std::string answer = call("M93", "TERN", "Arctic terns", "", "2", "Terns.", "7000000");
      // A supply of 2 is below the allowed range, so every answer should be this refusal; any
      // other answer counts in otherAnswers.
      ++(answer == "The supply must be a whole number from 3 to 7777." ? refusals : otherAnswers);
    }
  });
  while (refusals == 0 && otherAnswers == 0) std::this_thread::yield();
  int lost = 0;
  for (int i = 0; i < kTokens; ++i) {
    const std::string priced = call("M93", "GULL" + std::to_string(i), "Harbour gulls", "", "100", "Gulls.", "7000000");
    call("M15");  // the poll goes on while the player reads the price
    // A token counts as lost when its price answer is not the TotalCost object or its confirmation
    // is not OK.
    if (priced.rfind("{\"TotalCost\"", 0) != 0 || call("M93c") != "OK") ++lost;
  }
  done = true;
  refused.join();
  EXPECT_EQ(otherAnswers.load(), 0);
  EXPECT_EQ(lost, 0) << "of " << kTokens << " tokens priced, while " << refusals << " forms were refused";
}

TEST_F(Threads, ALoginOnAnotherThreadServesEveryThread) {
  ASSERT_EQ(envelope(call("M13", kPassphrase)).at("errorDescription"), "");
  std::string answer;
  // The second login step runs on a worker thread, while the calls after the join run on the main
  // thread.
  std::thread worker([&] { answer = LibraryHandle::instance().call("M14", kPassphrase, kUserName); });
  worker.join();
  EXPECT_EQ(envelope(answer).at("errorDescription"), "");
  EXPECT_EQ(call("M36"), "1");
}

}  // namespace
