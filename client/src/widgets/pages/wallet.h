#pragma once

#include <QWidget>

#include "widgets/interim/interim_page.h"

// The wallet page.
// Interim form: shows the page's title until the real screen lands.
class WalletPage : public InterimPage {
  Q_OBJECT

 public:
  explicit WalletPage(QWidget* parent = nullptr);
};
