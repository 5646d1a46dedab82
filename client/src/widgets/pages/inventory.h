#pragma once

#include <QWidget>

#include "widgets/interim/interim_page.h"

// The inventory page of one location.
// Interim form: shows the page's title until the real screen lands.
class Inventory : public InterimPage {
  Q_OBJECT

 public:
  explicit Inventory(QWidget* parent = nullptr);
};
