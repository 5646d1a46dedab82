#pragma once

// What the achievements and melds page shows and does: which achievements
// and meld tiers the two chips let through, the meld tap, and the cards of
// the achievement information bar. UI thread only.

#include <QList>
#include <QString>

#include <optional>
#include <vector>

#include "models/backend/achievement_data.h"
#include "models/backend/meld_content_data.h"

namespace AchievementActions {

// The chip keys: 1 "Achieved", 2 "Missing".
inline constexpr int achievedChip = 1;
inline constexpr int missingChip = 2;

// The achievements to show, sorted by `ID`, under the chips switched off in
// `off`: with "Achieved" off the missing ones, else with "Missing" off the
// held ones, else every one with a label. None (the grid is hidden) when a
// chip is off and nothing passes it.
std::optional<std::vector<AchievementData>> shownAchievements(const std::vector<AchievementData>& all,
                                                              const QList<int>& off);

// The meld tiers in the order of their first meld.
std::vector<qint64> meldTiers(const std::vector<MeldContent>& melds);
// The melds of `tier` that the chips let through (on `hasMeld`); empty when
// the tier's block is not shown.
std::vector<MeldContent> shownMelds(const std::vector<MeldContent>& melds, qint64 tier, const QList<int>& off);

// A meld tap: the meld flow for a meldable meld.
void meldItem(const QString& code);

// A card of the achievement information bar, made from the current data.
struct InfoCard {
  QString label;
  QString image;
  QString description;
  SharedList<MeldItemMissingItem> missing;  // melds only
};
// The card of (`code`, `type`): the first meld of that asset code (`type`
// true) or the first achievement of that code; none when it is gone.
std::optional<InfoCard> infoCard(const QString& code, bool type, const std::vector<AchievementData>& achievements,
                                 const std::vector<MeldContent>& melds);

}  // namespace AchievementActions
