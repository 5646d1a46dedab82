#pragma once

#include <functional>

#include "models/backend/autorelease_data.h"
#include "widgets/kit/picture_tile.h"

// One kind of fish in the auto-release settings: gold with the mark
// "assets/icons/auto-release-active.png" while set, white otherwise, its
// picture (35 x 35) over its label; a tap switches it.
class AutoReleaseItem : public PictureTile {
  Q_OBJECT

 public:
  AutoReleaseItem(const AutoReleaseData& item, std::function<void(const AutoReleaseData&)> toggle,
                  QWidget* parent = nullptr);
};
