#pragma once

#include <QAction>
#include <QLineEdit>

#include "widgets/kit/glyph.h"

// The dialogs' text fields: a white rounded box without border lines, text
// and hint in "OpenSans" 14, the text in 0xFF004A5B.
namespace FormField {

QLineEdit* make(const QString& objectName, const QString& hint, QWidget* parent);
// A grey 20 px glyph at the field's right end; returns its action (for clicks).
QAction* addIcon(QLineEdit* field, Glyph glyph, const QString& objectName);
// Shows `glyph` on an icon added with addIcon.
void setIcon(QAction* icon, Glyph glyph);
// Keeps the field from selecting (and so copying) its text.
void blockSelection(QLineEdit* field);

}  // namespace FormField
