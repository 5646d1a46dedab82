/*
 * Builds the achievements page as a single margin-free column holding the achievement list.
 */
#include "widgets/pages/achievement.h"

#include <QVBoxLayout>

#include "widgets/moduls/achievement/achievement_list.h"

Achievement::Achievement(QWidget* parent) : QWidget(parent), m_list(new AchievementList(this)) {
  setObjectName(QStringLiteral("achievementPage"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(m_list);
}
