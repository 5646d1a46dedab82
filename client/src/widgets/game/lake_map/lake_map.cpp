#include "widgets/game/lake_map/lake_map.h"

LakeMap::LakeMap(QWidget* parent) : InterimPage(QStringLiteral("Lake map"), QStringLiteral("lakeMap"), parent) {}
