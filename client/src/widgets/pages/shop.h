#pragma once

#include <QStackedWidget>
#include <QWidget>

class ShopList;

// The shop page's content: its own navigator, a fresh stack for each build
// of the page whose first screen is the shop list; the draw and stock
// tables are pushed over the list and popped back off. The main layout
// frames it with the chat or the shop information bar.
class Shop : public QWidget {
  Q_OBJECT

 public:
  explicit Shop(QWidget* parent = nullptr);

  QStackedWidget* navigator() const { return m_navigator; }
  ShopList* list() const { return m_list; }
  // Shows `page` over the current screen.
  void push(QWidget* page);
  // Takes the top screen off (never the list).
  void pop();

 private:
  QStackedWidget* m_navigator;
  ShopList* m_list;
};
