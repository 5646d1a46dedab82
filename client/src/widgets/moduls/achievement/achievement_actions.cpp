/*
 * Filtering and lookup for the achievements page, with no state of its own. The chip keys switched
 * off in `off` decide which achievements and melds pass. The meld list is split into tiers in the
 * order they first appear. infoCard rebuilds an information bar card by code from the records
 * current at the call. Only meldItem acts, handing the code to the meld flow.
 */
#include "widgets/moduls/achievement/achievement_actions.h"

#include <algorithm>

#include "widgets/moduls/inventory/meld_actions.h"

namespace AchievementActions {

namespace {

// Whether a record held (`held`) passes the chips.
bool passes(bool held, const QList<int>& off) {
  // With both chips off the "Achieved" test wins, so only missing records pass here.
  if (off.contains(achievedChip)) return !held;
  if (off.contains(missingChip)) return held;
  return true;
}

bool filtering(const QList<int>& off) { return off.contains(achievedChip) || off.contains(missingChip); }

}  // namespace

std::optional<std::vector<AchievementData>> shownAchievements(const std::vector<AchievementData>& all,
                                                              const QList<int>& off) {
  std::vector<AchievementData> sorted = all;
  // stable_sort keeps records with equal IDs in their incoming order; a record without an ID sorts
  // as ID 0.
  std::stable_sort(sorted.begin(), sorted.end(), [](const AchievementData& a, const AchievementData& b) {
    return a.ID.value_or(0) < b.ID.value_or(0);
  });
  std::vector<AchievementData> shown;
  for (const AchievementData& achievement : sorted) {
    // With neither chip off the label filters instead: a record with no label, or an empty one, is
    // dropped.
    const bool keep = filtering(off) ? passes(achievement.hasAchivement.value_or(false), off)
                                     : !achievement.label.value_or(QString()).isEmpty();
    if (keep) shown.push_back(achievement);
  }
  // Null only while a chip is off. Unfiltered, an empty vector comes back, and the caller still
  // adds an empty grid.
  if (filtering(off) && shown.empty()) return std::nullopt;
  return shown;
}

std::vector<qint64> meldTiers(const std::vector<MeldContent>& melds) {
  std::vector<qint64> tiers;
  for (const MeldContent& meld : melds) {
    // Melds without an asset or a tier form no block. The linear search keeps first-seen order:
    // tiers 2, 1, 2, 3 give 2, 1, 3.
    if (!meld.asset || !meld.asset->tier) continue;
    if (std::find(tiers.begin(), tiers.end(), *meld.asset->tier) == tiers.end()) tiers.push_back(*meld.asset->tier);
  }
  return tiers;
}

std::vector<MeldContent> shownMelds(const std::vector<MeldContent>& melds, qint64 tier, const QList<int>& off) {
  std::vector<MeldContent> shown;
  for (const MeldContent& meld : melds) {
    // An unset tier never equals `tier`, so such melds are never shown.
    if (meld.asset && meld.asset->tier == tier && passes(meld.hasMeld.value_or(false), off)) shown.push_back(meld);
  }
  return shown;
}

void meldItem(const QString& code) { MeldActions::meldItem(code); }

std::optional<InfoCard> infoCard(const QString& code, bool type, const std::vector<AchievementData>& achievements,
                                 const std::vector<MeldContent>& melds) {
  if (type) {
    for (const MeldContent& meld : melds) {
      if (!meld.asset || meld.asset->code != code) continue;
      const Asset& asset = *meld.asset;
      QString description = asset.description.value_or(QString());
      // Placeholders are replaced wherever they occur, and a missing value prints as 0: "#XP#"
      // with xpValue 25 becomes "XP: 25".
      description.replace(QStringLiteral("#XP#"), QStringLiteral("XP: ") + QString::number(asset.xpValue.value_or(0)));
      description.replace(QStringLiteral("#ECO#"),
                          QStringLiteral("Eco: ") + QString::number(asset.ecosystem.value_or(0)));
      return InfoCard{asset.label.value_or(QString()), asset.image.value_or(QString()), description, meld.missingItems};
    }
    return std::nullopt;
  }
  for (const AchievementData& achievement : achievements) {
    // Achievement cards pass a null `missing`, so they never get an ingredients table.
    if (achievement.code != code) continue;
    return InfoCard{achievement.label.value_or(QString()), achievement.imgActive.value_or(QString()),
                    achievement.description.value_or(QString()), nullptr};
  }
  return std::nullopt;
}

}  // namespace AchievementActions
