#pragma once

#include <QWidget>

#include "widgets/interim/interim_page.h"

// The achievements and melds page.
// Interim form: shows the page's title until the real screen lands.
class Achievement : public InterimPage {
  Q_OBJECT

 public:
  explicit Achievement(QWidget* parent = nullptr);
};
