#pragma once

#include <QString>
#include <QWidget>

#include "helper/completion.h"

// A message box: card 400 x 250, the header, a 20 px gap, the message in
// "Baloo" 16 italic, centred, and the "close" picture button at the bottom.
// The button, a tap outside and the escape key close it; its completion
// then finishes with no value.
Completion showInfoDialog(QWidget* context, const QString& header, const QString& message);
