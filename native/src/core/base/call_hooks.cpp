/*
 * Lets a test harness watch and steer exported calls: before() runs first in every export, logging
 * masked arguments and handing back a queued answer while testing is on, and otherwise sleeping
 * the call's latency outside the lock. The other members change that same state under the one
 * mutex. enableTesting() must run before logging and injection take effect, and it drops the
 * shipped delays.
 */
#include "core/base/call_hooks.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

namespace bcr {

namespace {

constexpr std::size_t kMaxLoggedCalls = 20000;

// Courtesy delays of the shipped library for the calls the client runs
// behind its wait dialogs.
std::map<std::string, int> shippedLatency() {
  // Delays are in milliseconds, keyed by export symbol; a symbol not listed gets no delay.
  return {{"M14", 400}, {"M6", 400}, {"M26", 400}, {"M27", 400}, {"M54", 400}, {"M78", 400}, {"M98", 400}};
}

}  // namespace

CallHooks& CallHooks::instance() {
  static CallHooks hooks;
  return hooks;
}

CallHooks::CallHooks() : m_latencyMs(shippedLatency()) {}

bool CallHooks::isSecretArgument(const std::string& symbol, std::size_t index) {
  return index == 0 && (symbol == "M13" || symbol == "M14" || symbol == "M94");
}

std::optional<std::string> CallHooks::before(const char* symbol, const std::vector<std::string>& args) {
  int latency = 0;
  {
    std::lock_guard lock(m_mutex);
    if (m_testing.load(std::memory_order_relaxed)) {
      // Secret arguments are never copied, not even to be overwritten.
      std::vector<std::string> shown;
      shown.reserve(args.size());
      // For M14 called with ("pass", "x"), the log holds ("***", "x").
      for (std::size_t i = 0; i < args.size(); ++i) shown.push_back(isSecretArgument(symbol, i) ? "***" : args[i]);
      // Past the cap, calls go unlogged, but injections still answer them.
      if (m_calls.size() < kMaxLoggedCalls) m_calls.emplace_back(symbol, std::move(shown));
      auto injected = m_injections.find(symbol);
      if (injected != m_injections.end()) {
        std::string answer = injected->second.answer;
        // An injection set with times 2 answers two calls and is then erased. An injected answer
        // returns before any latency is looked up, so it is never delayed.
        if (--injected->second.times <= 0) m_injections.erase(injected);
        return answer;
      }
    }
    auto found = m_latencyMs.find(symbol);
    if (found != m_latencyMs.end()) latency = found->second;
  }
  if (latency > 0) std::this_thread::sleep_for(std::chrono::milliseconds(latency));
  return std::nullopt;
}

void CallHooks::enableTesting() {
  std::lock_guard lock(m_mutex);
  m_testing = true;
  m_latencyMs.clear();
}

void CallHooks::inject(const std::string& symbol, const std::string& answer, int times) {
  std::lock_guard lock(m_mutex);
  // A count of zero or less withdraws any pending injection for the symbol.
  if (times <= 0) {
    m_injections.erase(symbol);
  } else {
    m_injections[symbol] = {answer, times};
  }
}

void CallHooks::setLatency(const std::string& symbol, int milliseconds) {
  std::lock_guard lock(m_mutex);
  m_latencyMs[symbol] = milliseconds;
}

nlohmann::json CallHooks::calls() {
  std::lock_guard lock(m_mutex);
  nlohmann::json out = nlohmann::json::array();
  for (const auto& [symbol, args] : m_calls) out.push_back({{"symbol", symbol}, {"args", args}});
  return out;
}

void CallHooks::clearCalls() {
  std::lock_guard lock(m_mutex);
  m_calls.clear();
}

void CallHooks::clear() {
  std::lock_guard lock(m_mutex);
  m_calls.clear();
  m_injections.clear();
  // Outside testing, the shipped delays are kept.
  if (m_testing) m_latencyMs.clear();
}

}  // namespace bcr
