/*
 * Builds a plain-text Baloo label in the theme accent colour through a style sheet, with a
 * transparent background so the card behind it shows through.
 */
#include "widgets/kit/accent_label.h"

#include "helper/app_fonts.h"
#include "helper/theme.h"

QLabel* accentLabel(const QString& text, int pixelSize, int weight, QWidget* parent, const QString& objectName) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);
  label->setFont(AppFonts::font(AppFonts::baloo, pixelSize, weight));
  label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::css(Theme::accent)));
  return label;
}
