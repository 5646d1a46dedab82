#pragma once

#include <QString>
#include <QWidget>

#include "widgets/kit/tooltip_bubble.h"

// The game's tooltip around a control: the kit's tooltip bubble, under the
// control on hover (over it when the window ends below the control), one per
// control. Attach it to a widget; it lives as long as the widget.
class ButtonTooltip : public TooltipBubble {
  Q_OBJECT
 public:
  using TooltipBubble::TooltipBubble;

  static ButtonTooltip* attach(QWidget* child, const QString& text);
  // The tooltip attached to `child`, if any.
  static ButtonTooltip* of(QWidget* child);
};
