#include "widgets/game/control_center/world_control.h"

WorldControl::WorldControl(QWidget* parent)
    : InterimPage(QStringLiteral("World control"), QStringLiteral("worldControl"), parent) {}
