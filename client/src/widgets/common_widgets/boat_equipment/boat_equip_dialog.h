#pragma once

#include <QString>
#include <QWidget>

#include "helper/completion.h"

// The boat-equipment editor of one boat as a dialog over `context`: a card
// 900 x 550 holding `BoatEquipmentList`, with the close cross over its
// top-right corner. The cross or a tap outside closes it, and the completion
// then finishes.
Completion showBoatEquipDialog(QWidget* context, const QString& vehicle);
