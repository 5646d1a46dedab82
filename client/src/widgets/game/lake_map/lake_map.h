#pragma once

#include <QWidget>

#include "widgets/interim/interim_page.h"

// The lake map (the home page while the ecosystem is the lake).
// Interim form: shows the page's title until the real screen lands.
class LakeMap : public InterimPage {
  Q_OBJECT

 public:
  explicit LakeMap(QWidget* parent = nullptr);
};
