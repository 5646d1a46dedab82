#include "widgets/pages/achievement.h"

Achievement::Achievement(QWidget* parent)
    : InterimPage(QStringLiteral("Achievements"), QStringLiteral("achievementPage"), parent) {}
