#pragma once

// The achievements and melds page's list: the header "Achievements & Melds"
// with the chips "Achieved" and "Missing", then the sections "Achievement"
// and "Melds" under sticky headers that collapse them, the melds in tier
// blocks (in the order the library lists them) with sticky headers of their
// own. Both chips off leave only the header. It redraws when the melds or a
// filter change, reading the achievements as they are then.

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <array>

#include "models/providers/global_state.h"

class StickySectionList;

class AchievementList : public QWidget {
  Q_OBJECT

 public:
  // The chips switched off (1, 2), the collapsed sections ("ACH", "MELDS")
  // and the collapsed meld tiers; they last for the process.
  static inline const CellDef<Cell<QList<int>>> typeVisibility = simpleCell("typeVisibility", QList<int>());
  static inline const CellDef<Cell<QList<QString>>> gridVisibility = simpleCell("gridVisibility", QList<QString>());
  static inline const CellDef<Cell<QList<qint64>>> tierVisibility =
      simpleCell("achievementTierVisibility", QList<qint64>());

  explicit AchievementList(QWidget* parent = nullptr);
  StickySectionList* list() const { return m_list; }

 private:
  void refresh();
  void addAchievements();
  void addMelds();

  std::array<QPushButton*, 2> m_chips{};
  StickySectionList* m_list;
};
