#pragma once

#include <cstdint>
#include <string>

// The simulated chain: one block every 600 simulated seconds.
namespace bcr::chain {

inline constexpr std::int64_t kBaseHeight = 900000;
inline constexpr std::int64_t kBaseTime = 1735689600;  // 2025-01-01
inline constexpr std::int64_t kBlockSeconds = 600;
inline constexpr std::int64_t kSyncSeconds = 10;

std::int64_t height(std::int64_t now);
std::int64_t blockTime(std::int64_t height);
std::string blockHash(std::int64_t height);

}  // namespace bcr::chain
