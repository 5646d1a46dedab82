/*
 * Turns one AutoReleaseData entry into a PictureTile whose look depends on whether auto-release is
 * set, and whose tap hands that entry to the given toggle.
 */
#include "widgets/common_widgets/autorelease_item.h"

#include "helper/theme.h"

namespace {

// Only the fill and the 30 px badge depend on `set`; every other look value is the same in both
// states.
PictureTile::Look releaseLook(bool set) {
  PictureTile::Look look;
  look.radius = 20;
  look.fill = set ? QColor(Theme::slotGold) : QColor(Qt::white);
  look.pictureShare = 0.55;
  look.pictureSide = 35;
  look.bold = true;
  look.largest = 12;
  look.keepSize = true;
  if (set) {
    look.badge = QStringLiteral("assets/icons/auto-release-active.png");
    look.badgeSide = 30;
  }
  return look;
}

}  // namespace

// The lambda holds its own copy of `item`, so a tap passes the entry the tile was built from even
// after the caller's data has been replaced.
AutoReleaseItem::AutoReleaseItem(const AutoReleaseData& item, std::function<void(const AutoReleaseData&)> toggle,
                                 QWidget* parent)
    : PictureTile(
          QStringLiteral("autoReleaseItem_") + item.Code.value_or(QString()), item.Image.value_or(QString()),
          item.Label.value_or(QString()), releaseLook(item.IsAutoReleaseSet.value_or(false)),
          [item, toggle = std::move(toggle)] { toggle(item); }, parent) {}
