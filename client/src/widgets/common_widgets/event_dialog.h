#pragma once

#include <QString>
#include <QWidget>

#include "helper/completion.h"

// An event box: card 400 x 375 with the close cross over its top-right
// corner, the header, the message in "Baloo" 14 italic, justified, and the
// picture of `imagePath` 200 px high (scaled down), centred.
Completion showEventDialog(QWidget* context, const QString& header, const QString& message, const QString& imagePath);
