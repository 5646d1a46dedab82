#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/services/account_service.h"
#include "core/testing/test_commands.h"

// What a benchmark of the native core needs first: the core started over in
// a temporary folder of its own (removed at exit), the bench player logged
// in, no sound, no chatter and a clock that moves only when told.
namespace bench_core {

inline nlohmann::json command(const nlohmann::json& c) {
  nlohmann::json answer = bcr::testing::runCommand(c);
  if (!answer.value("ok", false)) throw std::runtime_error(answer.dump());
  return answer;
}

inline void expectOk(const std::string& answer) {
  if (answer != "OK") throw std::runtime_error(answer);
}

// `count` wallet transactions of every kind, token ones too, oldest first, a
// minute apart.
inline nlohmann::json walletTransactions(int count) {
  const char* kinds[] = {"RECEIVE", "SEND", "SHOP", "MARKET-BUY", "MARKET-SELL", "TOKEN-SEND", "DRAW-WIN"};
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    const bool token = i % 7 == 5;
    list.push_back({{"id", i + 1},
                    {"hash", std::string(60, 'a') + std::to_string(1000 + i % 9000)},
                    {"type", kinds[i % 7]},
                    {"value", 1'000 + i},
                    {"tokenTicker", token ? "GULL" : ""},
                    {"tokenId", token ? 1 : 0},
                    {"tokenQuantity", token ? 3 : 0},
                    {"date", 1'767'225'600 + 60 * i},
                    {"status", 1}});
  }
  return list;
}

inline void startPlayer(const char* folderPattern) {
  static std::filesystem::path dir;
  std::string pattern = folderPattern;
  const char* folder = mkdtemp(pattern.data());
  if (!folder) throw std::runtime_error("no temporary folder");
  dir = std::filesystem::path(folder) / "data";
  std::atexit([] { std::filesystem::remove_all(dir.parent_path()); });
  setenv("BCR_AUDIO", "null", 1);
  command({{"cmd", "reset"}, {"dataDir", dir.string()}});
  bcr::account::initialize("bench passphrase", "BenchPlayer");
  command({{"cmd", "chatter"}, {"enabled", false}});
  command({{"cmd", "clock"}, {"mode", "manual"}});
}

}  // namespace bench_core
