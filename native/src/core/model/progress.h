#pragma once

#include <cstdint>
#include <string>

namespace bcr {

struct EventQueue;
struct GameState;

// Tier bounds by experience: tier n spans [lower, upper).
struct TierInfo {
  std::int64_t xp = 0;
  std::int64_t tierId = 1;
  std::int64_t lower = 0;
  std::int64_t upper = 0;
  std::int64_t percent = 0;
};

TierInfo tierFor(std::int64_t xp);

// Adds experience and counts each tier risen as one tier event.
void addExperience(GameState& state, EventQueue& events, std::int64_t xp);

// Gains an achievement of the catalogue once: announced, with its experience.
void gainAchievement(GameState& state, EventQueue& events, const std::string& code);

}  // namespace bcr
