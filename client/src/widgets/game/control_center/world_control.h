#pragma once

#include <QWidget>

#include "widgets/interim/interim_page.h"

// The control center's three facility columns over the cities of the world.
// Interim form: shows the page's title until the real screen lands.
class WorldControl : public InterimPage {
  Q_OBJECT

 public:
  explicit WorldControl(QWidget* parent = nullptr);
};
