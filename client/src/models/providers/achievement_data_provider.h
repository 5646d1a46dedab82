#pragma once

#include "models/providers/global_state.h"
#include "models/backend/achievement_data.h"
#include "models/providers/record_holder.h"

// The player's achievements; an empty list until the first load.
class AchievementDataNotifier final : public RecordListHolder<AchievementData> {
 public:
  explicit AchievementDataNotifier(StateContainer&) {}
  // The state becomes a new list with the elements of `achievements`.
  void fillAchievement(const SharedList<AchievementData>& achievements) { fillCopy(achievements); }
};

inline const CellDef<AchievementDataNotifier> achievementDataProvider =
    holderCell<AchievementDataNotifier>("achievementDataProvider");
