#pragma once

#include <QWidget>
#include <QStackedWidget>

#include "widgets/interim/interim_page.h"

// The shop page; each build makes a fresh nested navigator.
// Interim form: shows the page's title until the real screen lands.
class Shop : public InterimPage {
  Q_OBJECT

 public:
  explicit Shop(QWidget* parent = nullptr);

  // The page's own navigator: a fresh stack whose first screen is the list.
  QStackedWidget* navigator() const { return m_navigator; }

 private:
  QStackedWidget* m_navigator;
};
