/*
 * Checks the library's entry points through the shared LibraryHandle. Each test first resets the
 * library into its own temporary data folder and deletes that folder afterwards. It then reads
 * call answers as text and control answers as JSON objects whose ok flag reports refusal.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "support/library_handle.h"

namespace {

class FrameExports : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seed plus test name keeps each test's folder apart from every other test's folder.
    m_dir = std::filesystem::temp_directory_path() /
            ("bcr-native-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    auto answer = LibraryHandle::instance().control({{"cmd", "reset"}, {"dataDir", m_dir.string()}});
    ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }
  std::filesystem::path m_dir;
};

TEST_F(FrameExports, VersionNamesTheGame) {
  EXPECT_EQ(LibraryHandle::instance().call("M92").rfind("BrineCrest", 0), 0u);
  // The default of true makes a missing loggedIn key fail as well.
  EXPECT_EQ(LibraryHandle::instance().control({{"cmd", "dump"}}).value("loggedIn", true), false);
}

TEST_F(FrameExports, FreshDataFolderIsFirstRun) { EXPECT_EQ(LibraryHandle::instance().call("M90"), "TRUE"); }

TEST_F(FrameExports, UnknownControlCommandIsRefused) {
  auto answer = LibraryHandle::instance().control({{"cmd", "no-such-command"}});
  EXPECT_FALSE(answer.value("ok", true));
  EXPECT_FALSE(answer.value("error", "").empty());
}

TEST_F(FrameExports, ResetRefusesFoldersThatAreNotItsOwn) {
  // The empty path, the root, the temp folder itself, a relative path and a dot-dot path must each
  // be refused.
  for (const char* dir : {"", "/", "/tmp", "relative/folder", "/tmp/a/../b"}) {
    EXPECT_FALSE(LibraryHandle::instance().control({{"cmd", "reset"}, {"dataDir", dir}}).value("ok", true)) << dir;
  }
}

TEST_F(FrameExports, MalformedControlTextIsRefusedNotThrown) {
  // Raw text skips control's JSON encoding; parse throws unless the refusal still comes back as
  // JSON.
  auto text = LibraryHandle::instance().call("BCRSIM_Control", "{not json");
  EXPECT_FALSE(nlohmann::json::parse(text).value("ok", true));
}

TEST_F(FrameExports, ResultBuffersArePerThread) {
  std::vector<std::thread> threads;
  std::atomic<int> bad{0};
  // Eight threads make 2000 calls each; any answer without the expected prefix counts as bad.
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) {
        if (LibraryHandle::instance().call("M92").rfind("BrineCrest", 0) != 0) ++bad;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(bad.load(), 0);
}

}  // namespace
