/*
 * Maps simulated time to block heights and back, one block per kBlockSeconds; earlier times clamp
 * to kBaseHeight, and kBaseTime + 1250 gives 900002.
 */
#include "core/sim/chain.h"

#include "core/base/hashes.h"

namespace bcr::chain {

std::int64_t height(std::int64_t now) {
  const std::int64_t passed = now > kBaseTime ? now - kBaseTime : 0;
  return kBaseHeight + passed / kBlockSeconds;
}

std::int64_t blockTime(std::int64_t h) { return kBaseTime + (h - kBaseHeight) * kBlockSeconds; }

std::string blockHash(std::int64_t h) { return hashes::sha256dHex("BrineCrest block " + std::to_string(h)); }

}  // namespace bcr::chain
