#pragma once

#include <QString>
#include <QWidget>

#include "helper/completion.h"

// The boat-equipment editor of one boat as a dialog over `context`; a tap
// outside or its close cross closes it, and the completion then finishes.
Completion showBoatEquipDialog(QWidget* context, const QString& vehicle);
