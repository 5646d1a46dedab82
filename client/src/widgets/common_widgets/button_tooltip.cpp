/*
 * Attaches the game tooltip to a control and finds it again later.
 */
#include "widgets/common_widgets/button_tooltip.h"

ButtonTooltip* ButtonTooltip::attach(QWidget* child, const QString& text) {
  return attachOne<ButtonTooltip>(child, text);
}

// Returns null when no bubble is attached or when the bubble is not a ButtonTooltip.
ButtonTooltip* ButtonTooltip::of(QWidget* child) { return qobject_cast<ButtonTooltip*>(TooltipBubble::of(child)); }
