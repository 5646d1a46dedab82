/*
 * Builds and decorates the dialogs' text fields: make creates the styled QLineEdit, addIcon puts a
 * grey glyph action at its trailing end and setIcon later swaps that glyph. Both icon functions
 * also write the glyph's name into the action's "glyph" property, so the property always names the
 * glyph on show. blockSelection is applied separately to a field after make.
 */
#include "widgets/kit/form_field.h"

#include "helper/app_fonts.h"
#include "helper/theme.h"

namespace FormField {

namespace {
// The colour and size every field icon is drawn with, so addIcon and setIcon give identical icons.
const QColor iconGrey(0xFF8A8A8Au);
inline constexpr int iconSize = 20;
}  // namespace

QLineEdit* make(const QString& objectName, const QString& hint, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(objectName);
  field->setPlaceholderText(hint);
  field->setFont(AppFonts::font(AppFonts::openSans, 14));
  field->setFixedHeight(40);
  // The text colour comes from the theme's accent colour; the hint uses the font set above.
  field->setStyleSheet(
      QStringLiteral("QLineEdit { background: white; border: none; border-radius: 12px; padding: 0 10px; color: %1; }")
          .arg(Theme::css(Theme::accent)));
  return field;
}

QAction* addIcon(QLineEdit* field, Glyph glyph, const QString& objectName) {
  QAction* icon = field->addAction(glyphIcon(glyph, iconGrey, iconSize), QLineEdit::TrailingPosition);
  icon->setObjectName(objectName);
  // Recorded so the shown glyph can be read back from the action; setIcon keeps it current.
  icon->setProperty("glyph", toString(glyph));
  return icon;
}

void setIcon(QAction* icon, Glyph glyph) {
  icon->setIcon(glyphIcon(glyph, iconGrey, iconSize));
  icon->setProperty("glyph", toString(glyph));
}

void blockSelection(QLineEdit* field) {
  field->setContextMenuPolicy(Qt::NoContextMenu);
  // The field itself is the context object, so the connection ends with the field; any selection,
  // by mouse or keys, is undone at once.
  QObject::connect(field, &QLineEdit::selectionChanged, field, [field] {
    if (field->hasSelectedText()) field->deselect();
  });
}

}  // namespace FormField
