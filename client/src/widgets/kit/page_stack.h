#pragma once

// A page's own navigator (the market's, the shop's): a stack of screens of
// which the top one shows. The screens beneath keep their state, scroll
// positions included, until they come back on top.

#include <QStackedWidget>

class PageStack : public QStackedWidget {
  Q_OBJECT

 public:
  explicit PageStack(const QString& objectName, QWidget* parent = nullptr);

  // Shows `screen` over the others; the stack takes it.
  void push(QWidget* screen);
  // Drops the top screen (later, so a screen may ask for its own pop); the
  // first screen is never dropped.
  void pop();
  int depth() const { return count(); }
};
