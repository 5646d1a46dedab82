/*
 * Pushed screens become stacked pages with the newest shown. pop removes the last one, shows the
 * one below it, and deletes the removed screen later.
 */
#include "widgets/kit/page_stack.h"

PageStack::PageStack(const QString& objectName, QWidget* parent) : QStackedWidget(parent) { setObjectName(objectName); }

void PageStack::push(QWidget* screen) {
  addWidget(screen);
  setCurrentWidget(screen);
}

void PageStack::pop() {
  if (count() <= 1) return;
  QWidget* top = widget(count() - 1);
  removeWidget(top);
  setCurrentIndex(count() - 1);
  top->deleteLater();
}
