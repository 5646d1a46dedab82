#pragma once

#include <QWidget>

class MarketList;
class PageStack;

// The market page's content: its own navigator, a stack whose first screen
// is the overview and onto which the overview pushes order books. The main
// layout makes the page anew each time it shows it, so every visit starts at
// the overview, and frames it with the chat or the market information bar.
class Market : public QWidget {
  Q_OBJECT

 public:
  explicit Market(QWidget* parent = nullptr);

  PageStack* navigator() const { return m_navigator; }
  MarketList* list() const { return m_list; }

 private:
  PageStack* m_navigator;
  MarketList* m_list;
};
