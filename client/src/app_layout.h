#pragma once

#include <QWidget>

#include "widgets/bloc_navigation_bloc/navigation_bloc.h"

class TopBar;

// The main layout once all data is loaded: the top bar (140 px) above the
// page area (0xFF004A5B), which shows the page of `navigationProvider` and
// builds it anew whenever the selector is written, so a page's nested screens
// (the shop's, the market's) restart each time it is chosen. A value outside
// the known pages shows the home page.
class AppLayout : public QWidget {
  Q_OBJECT
 public:
  static inline constexpr int topBarHeight = 140;

  explicit AppLayout(QWidget* parent = nullptr);

  QWidget* page() const { return m_page; }
  TopBar* topBar() const { return m_topBar; }

  // The page shown for `event`, made fresh.
  static QWidget* makePage(NavigationEvents event, QWidget* parent);

 private:
  void showPage();

  TopBar* m_topBar;
  QWidget* m_pageArea;
  QWidget* m_page = nullptr;
};
