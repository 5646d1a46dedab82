#pragma once

// The achievements page's information bar: the achievements and melds
// pinned with their "i" buttons, each card drawn from the current data (a
// meld's with the table of its missing ingredients, 320 high, while any are
// missing); an entry whose record is gone is left out. Only the cards in
// view are made, and made again when the data reloads. The intro card
// carries the app string "achievement_info_bar".

#include "widgets/kit/info_bar_panel.h"

class AchievementInfoBar : public InfoBarPanel {
  Q_OBJECT

 public:
  explicit AchievementInfoBar(QWidget* parent = nullptr);

 private:
  // `dataChanged`: the achievements or melds were reloaded.
  void refresh(bool dataChanged);
};
