#pragma once

// A filter chip of the list headers (inventory kinds, achievement types,
// market tiers): a round-cornered checkable button, white while off and
// light blue while on, with accent "Baloo" 14 bold text and no check mark.

#include <QPushButton>
#include <QString>

QPushButton* makeFilterChip(const QString& text, const QString& objectName, QWidget* parent);
