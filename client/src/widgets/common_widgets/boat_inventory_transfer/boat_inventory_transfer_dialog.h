#pragma once

#include "helper/completion.h"
#include <QString>
#include <QWidget>

// Moving items between an anchored boat and the store of the city it lies
// at; the future completes once the dialog has closed.
// Interim form: shows the boat and the city until the real dialog lands.
Completion showInventoryTransferDialog(QWidget* context, const QString& vehicle, const QString& city);
