#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace bcr {

// What the test control may do to export calls: log them (with passphrases
// masked), answer them with an injected text, or delay them. The shipped
// library has no way in, so there it only ever applies its default latency.
class CallHooks {
 public:
  static CallHooks& instance();

  // Called by every export before its work. Returns an injected answer, if
  // one is due; sleeps the call's latency (never under the state lock).
  std::optional<std::string> before(const char* symbol, const std::vector<std::string>& args);

  // Test build: no latency, and the call log on.
  void enableTesting();
  void inject(const std::string& symbol, const std::string& answer, int times);
  void setLatency(const std::string& symbol, int milliseconds);
  nlohmann::json calls();
  void clearCalls();
  void clear();

 private:
  CallHooks();
  static bool isSecretArgument(const std::string& symbol, std::size_t index);

  struct Injection {
    std::string answer;
    int times = 0;
  };
  std::atomic<bool> m_testing{false};
  std::mutex m_mutex;
  std::map<std::string, Injection> m_injections;
  std::map<std::string, int> m_latencyMs;
  std::vector<std::pair<std::string, std::vector<std::string>>> m_calls;
};

}  // namespace bcr
