/*
 * Builds a checkable push button whose style sheet switches its background from white to the light
 * accent when checked, with accent-coloured text and 14 px rounded corners.
 */
#include "widgets/kit/filter_chip.h"

#include "helper/app_fonts.h"
#include "helper/theme.h"

QPushButton* makeFilterChip(const QString& text, const QString& objectName, QWidget* parent) {
  auto* chip = new QPushButton(text, parent);
  chip->setObjectName(objectName);
  chip->setCheckable(true);
  chip->setCursor(Qt::PointingHandCursor);
  chip->setFont(AppFonts::font(AppFonts::baloo, 14, QFont::Bold));
  chip->setStyleSheet(
      QStringLiteral(
          "QPushButton { background: white; color: %1; border-radius: 14px; padding: 2px 12px; border: none; }"
          "QPushButton:checked { background: %2; }")
          .arg(Theme::css(Theme::accent), Theme::css(Theme::lightAccent)));
  return chip;
}
