#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/library_handle.h"

// A test against the test build of the library, reset into its own empty
// data folder. `login()` makes a fresh account.
class StandInTest : public ::testing::Test {
 protected:
  static constexpr const char* kPassphrase = "correct horse battery";
  static constexpr const char* kUserName = "Captain Nemo";

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    m_dir = std::filesystem::temp_directory_path() / ("bcr-native-" + std::to_string(::getpid()) + "-" + name);
    auto answer = lib().control({{"cmd", "reset"}, {"dataDir", m_dir.string()}});
    ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
    control({{"cmd", "chatter"}, {"enabled", false}});
  }

  void TearDown() override { std::filesystem::remove_all(m_dir); }

  static LibraryHandle& lib() { return LibraryHandle::instance(); }

  std::string call(const char* name) { return lib().call(name); }
  std::string call(const char* name, const std::string& a) { return lib().call(name, a); }
  std::string call(const char* name, const std::string& a, const std::string& b) { return lib().call(name, a, b); }
  std::string call(const char* name, const std::string& a, const std::string& b, const std::string& c) {
    return lib().call(name, a, b, c);
  }
  std::string call(const char* name, const std::string& a, const std::string& b, const std::string& c,
                   const std::string& d) {
    return lib().call(name, a, b, c, d);
  }
  std::string call(const char* name, const std::string& a, const std::string& b, const std::string& c,
                   const std::string& d, const std::string& e, const std::string& f) {
    return lib().call(name, a, b, c, d, e, f);
  }

  nlohmann::json control(const nlohmann::json& command) { return lib().control(command); }

  // The next `times` calls of the export `symbol` answer `answer` instead of
  // the rules; an injection the library refuses fails the test.
  void inject(const char* symbol, const std::string& answer, int times = 1) {
    const nlohmann::json done = control({{"cmd", "inject"}, {"symbol", symbol}, {"answer", answer}, {"times", times}});
    ASSERT_TRUE(done.value("ok", false)) << symbol << ": " << done.dump();
  }

  // Stops the clock at a fixed time and seeds the library's random numbers,
  // before anything happens, so that what follows depends neither on the
  // wall clock nor on how long the machine takes over it.
  static constexpr std::int64_t kFrozenTime = 1'800'000'000;
  void freezeClock(std::uint64_t seed) {
    control({{"cmd", "clock"}, {"mode", "manual"}, {"set", kFrozenTime}});
    control({{"cmd", "seed"}, {"value", seed}});
  }

  // Parses an envelope answer, failing the test when it is not one.
  static nlohmann::json envelope(const std::string& text) {
    nlohmann::json parsed = nlohmann::json::parse(text);
    EXPECT_TRUE(parsed.is_object() && parsed.size() == 3 && parsed.at("errorId").is_number_integer() &&
                parsed.at("errorDescription").is_string() && parsed.at("Content").is_string())
        << text;
    return parsed;
  }

  void login() {
    ASSERT_EQ(envelope(call("M13", kPassphrase)).at("errorDescription"), "");
    ASSERT_EQ(envelope(call("M14", kPassphrase, kUserName)).at("errorDescription"), "");
  }

  // The loop answer's content, parsed.
  nlohmann::json loop() {
    nlohmann::json answer = envelope(call("M15"));
    EXPECT_EQ(answer.at("errorDescription"), "");
    return nlohmann::json::parse(answer.at("Content").get<std::string>());
  }

  nlohmann::json state() { return control({{"cmd", "dump"}}).at("state"); }

  std::filesystem::path m_dir;
};
