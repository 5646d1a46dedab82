/*
 * Builds a facility's ore price as a column widget. Each ore part that `positiveOres` yields from
 * the four amounts becomes one row of icon and amount, centred by a stretch on each side. Each row
 * is named after its capitalised ore code, so rows can be found by object name.
 */
#include "widgets/game/help_widgets/facility_price.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "helper/theme.h"
#include "widgets/kit/ore_parts.h"
#include "widgets/kit/plain_label.h"

namespace {
constexpr int iconWidth = 30;
}  // namespace

QWidget* getFacilityPrice(std::int64_t al, std::int64_t cu, std::int64_t fe, std::int64_t ti, QWidget* parent) {
  auto* column = new QWidget(parent);
  column->setObjectName(QStringLiteral("facilityPrice"));
  auto* rows = new QVBoxLayout(column);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
  for (const OrePart& part : positiveOres(al, cu, fe, ti)) {
    auto* row = new QWidget(column);
    QString name = oreCode(part.ore);
    // Only the first character is upper-cased, so the row name is "facilityPrice" followed by the
    // code with its first letter capitalised.
    name[0] = name[0].toUpper();
    row->setObjectName(QStringLiteral("facilityPrice") + name);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addStretch();
    line->addWidget(pictureLabel(iconOf(priceIcons, part.ore), iconWidth, QStringLiteral("icon"), row));
    line->addWidget(plainLabel(QString::number(part.amount), balooFont(15, QFont::Bold), Theme::accent,
                               QStringLiteral("amount"), row));
    line->addStretch();
    rows->addWidget(row);
  }
  return column;
}
