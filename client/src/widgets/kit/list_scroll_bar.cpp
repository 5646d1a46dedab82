/*
 * Builds the shared scrollbar style sheet once, in a function-local static. The handle has 1 px
 * side margins at rest and none under the pointer, so it draws 12 px wide, then 14 px. The arrow
 * buttons get zero height.
 */
#include "widgets/kit/list_scroll_bar.h"

QString listScrollBarStyle() {
  static const QString style = QStringLiteral(
      "QScrollBar:vertical { width: 14px; background: transparent; margin: 0; }"
      "QScrollBar::handle:vertical { background: rgba(255, 255, 255, 150); border-radius: 6px; min-height: 30px;"
      " margin: 0 1px 0 1px; }"
      "QScrollBar::handle:vertical:hover { background: rgba(255, 255, 255, 200); border-radius: 7px; margin: 0; }"
      "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
      "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }");
  return style;
}
