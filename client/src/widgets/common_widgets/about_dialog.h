#pragma once

#include <QString>
#include <QWidget>

#include "helper/completion.h"

// The about box: an area of 600 x 500 on the dialog card with the header
// "About" and `text` in "Baloo" 16 italic, justified, scrollable; the close
// cross (40 px) over the top-right corner.
Completion showAboutAppDialog(QWidget* context, const QString& text);
