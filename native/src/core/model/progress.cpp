/*
 * Turns experience into a tier and a percentage through a fixed table of bounds, and records
 * progress on the EventQueue. addExperience compares the tier before and after the change.
 * gainAchievement adds a catalogue achievement only once and feeds its experience through
 * addExperience.
 */
#include "core/model/progress.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/model/catalogue.h"
#include "core/model/game_state.h"
#include "core/model/event_queue.h"

namespace bcr {

namespace {
// Tier n spans kBounds[n-1] up to kBounds[n]; seven bounds give tiers 1 to 6.
constexpr std::array<std::int64_t, 7> kBounds = {0, 500, 1500, 4000, 9000, 20000, 40000};
}

TierInfo tierFor(std::int64_t xp) {
  xp = std::max<std::int64_t>(xp, 0);
  std::size_t tier = 1;
  while (tier < kBounds.size() - 1 && xp >= kBounds[tier]) ++tier;
  // For 1600 xp the loop passes 500 and 1500 and stops at 4000, giving tier 3 with lower 1500 and
  // upper 4000. It stops at tier 6 at most, so xp above 40000 keeps upper 40000.
  TierInfo info{xp, static_cast<std::int64_t>(tier), kBounds[tier - 1], kBounds[tier], 0};
  const std::int64_t span = info.upper - info.lower;
  // For 1600 xp: min(100, 2500) * 100 / 2500 = 4 percent. Beyond the last bound, the min caps the
  // result at 100.
  info.percent = std::clamp<std::int64_t>(std::min(xp - info.lower, span) * 100 / span, 0, 100);
  return info;
}

void addExperience(GameState& state, EventQueue& events, std::int64_t xp) {
  const std::int64_t before = tierFor(state.xp).tierId;
  // Tested before adding so the sum cannot overflow; it saturates at the int64 maximum.
  if (xp > std::numeric_limits<std::int64_t>::max() - state.xp) {
    state.xp = std::numeric_limits<std::int64_t>::max();
  } else {
    state.xp = std::max<std::int64_t>(state.xp + xp, 0);
  }
  const std::int64_t after = tierFor(state.xp).tierId;
  // A fall in tier raises nothing; a jump over two tiers counts two events.
  if (after > before) events.tierChangedEvents += after - before;
}

void gainAchievement(GameState& state, EventQueue& events, const std::string& code) {
  // Duplicate codes, and codes the catalogue lacks, are ignored without error.
  if (std::find(state.achievements.begin(), state.achievements.end(), code) != state.achievements.end()) return;
  const catalogue::AchievementDef* def = catalogue::findAchievement(code);
  if (!def) return;
  state.achievements.push_back(code);
  events.newAchievements.push_back(code);
  addExperience(state, events, def->xpValue);
}

}  // namespace bcr
