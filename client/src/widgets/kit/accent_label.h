#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

// A one-line text of the world dialogs: "Baloo" of `pixelSize` and `weight`
// in the accent colour, plain text, on no background.
QLabel* accentLabel(const QString& text, int pixelSize, int weight, QWidget* parent,
                    const QString& objectName = QString());
