#include "widgets/game/sea_map/sea_map.h"

SeaMap::SeaMap(QWidget* parent) : InterimPage(QStringLiteral("Sea map"), QStringLiteral("seaMap"), parent) {}
