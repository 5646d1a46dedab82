/*
 * Builds the upgrade dialog's head, the current level's picture and label, an arrow, then the next
 * level's picture and label, and hands it with the title, a text key, the upgrade icons and the
 * four amounts to openFacilityDialog. The confirm callback receives the next level.
 */
#include "widgets/common_widgets/upgrade_facility_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "helper/theme.h"
#include "widgets/common_widgets/facility_dialog_parts.h"
#include "widgets/kit/plain_label.h"
#include "widgets/kit/tight_label.h"

namespace {

constexpr int pictureWidth = 80;
constexpr int arrowWidth = 32;

// A picture over a "Level N" label, their object names built from name, e.g.
// upgradeFacilityDialogCurrentPicture.
QWidget* levelColumn(const QString& picturePath, std::int64_t level, const QString& name) {
  auto* column = new QWidget;
  auto* lines = new QVBoxLayout(column);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(0);
  lines->addWidget(pictureLabel(picturePath, pictureWidth, name + QStringLiteral("Picture"), column, pictureWidth), 0,
                   Qt::AlignHCenter);
  lines->addWidget(new TightLabel(QStringLiteral("Level ") + QString::number(level), balooFont(18, QFont::Bold),
                                  Theme::color(Theme::accent), name + QStringLiteral("Level"), column));
  return column;
}

}  // namespace

Completion showUpgradeFacilityDialog(QWidget* context, const QString& title, std::int64_t level,
                                     const QString& picturePath, const QString& nextPicturePath, std::int64_t al,
                                     std::int64_t cu, std::int64_t fe, std::int64_t ti, FacilityLevelConfirm confirm) {
  const QString name = QStringLiteral("upgradeFacilityDialog");
  auto* head = new QWidget;
  head->setObjectName(name + QStringLiteral("Head"));
  auto* row = new QHBoxLayout(head);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // Stretches on both ends keep the three parts centred in the row.
  row->addStretch();
  row->addWidget(levelColumn(picturePath, level, name + QStringLiteral("Current")));
  row->addSpacing(15);
  row->addWidget(pictureLabel(QStringLiteral("assets/icons/level-up-arrow.png"), arrowWidth,
                              name + QStringLiteral("Arrow"), head, arrowWidth));
  row->addSpacing(15);
  // For level 3 this column shows Level 4.
  row->addWidget(levelColumn(nextPicturePath, level + 1, name + QStringLiteral("Next")));
  row->addStretch();
  // The amounts go in the order al, cu, fe, ti.
  FacilityDialogContent content{
      name, 350, title, head, QStringLiteral("upgrade_facility_text"), &upgradeIcons, {al, cu, fe, ti}};
  // level and confirm are captured by value; an empty confirm makes confirming call nothing from
  // here, a set one receives level + 1, e.g. 4 for level 3.
  return openFacilityDialog(context, std::move(content), [=](QWidget* from, ModalRoute* route) {
    if (confirm) confirm(from, route, level + 1);
  });
}
