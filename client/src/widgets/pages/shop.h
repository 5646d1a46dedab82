#pragma once

#include <QWidget>

class PageStack;
class ShopList;

// The shop page's content: its own navigator, a fresh stack for each build
// of the page whose first screen is the shop list; the draw and stock
// tables are pushed over the list and popped back off. The main layout
// frames it with the chat or the shop information bar.
class Shop : public QWidget {
  Q_OBJECT

 public:
  explicit Shop(QWidget* parent = nullptr);

  PageStack* navigator() const { return m_navigator; }
  ShopList* list() const { return m_list; }

 private:
  PageStack* m_navigator;
  ShopList* m_list;
};
