/*
 * Builds the contents of a facility menu's disc through factories. Each returned InfoWidget is a
 * function that builds a new column panel under the parent it is given. `columnWidget` makes the
 * zero-margin centred column, and `line` makes each bold text in the accent colour.
 * `facilityInfoPanel` looks the facility up once, when the factory is made, so every panel it
 * builds later shows that same snapshot of the world.
 */
#include "widgets/game/control_center/facility_info_panel.h"

#include <QLabel>
#include <QVBoxLayout>

#include <optional>

#include "helper/theme.h"
#include "models/providers/world_loop_provider.h"
#include "widgets/kit/plain_label.h"
#include "widgets/kit/tight_label.h"

namespace {

// A centred line height 1.0; the disc fits its size to the circle.
QLabel* line(const QString& text, int size, const QString& name, QWidget* parent) {
  return new TightLabel(text, balooFont(size, QFont::Bold), Theme::color(Theme::accent), name, parent);
}

// Hands back the panel and also, through `column`, its layout, so callers can add rows and
// spacing. Every kind of panel gets the same object name, "facilityInfo".
QWidget* columnWidget(QWidget* parent, QVBoxLayout** column) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(QStringLiteral("facilityInfo"));
  *column = new QVBoxLayout(panel);
  (*column)->setContentsMargins(0, 0, 0, 0);
  (*column)->setSpacing(0);
  (*column)->setAlignment(Qt::AlignCenter);
  return panel;
}

}  // namespace

InfoWidget infoTextPanel(const QString& text) {
  return [text](QWidget* parent) -> QWidget* {
    QVBoxLayout* column = nullptr;
    QWidget* panel = columnWidget(parent, &column);
    column->addWidget(line(text, 24, QStringLiteral("infoText"), panel));
    return panel;
  };
}

InfoWidget facilityInfoPanel(Type type, const QString& cityCode, const QString& text, bool showInfo) {
  // The world is read only when `showInfo` is set, so a plain caption never touches it. A facility
  // that is not found falls through to the `text`-only branch below.
  const std::optional<Facility> facility = showInfo ? worldFacility(cityCode, type) : std::nullopt;
  return [type, cityCode, text, facility](QWidget* parent) -> QWidget* {
    QVBoxLayout* column = nullptr;
    QWidget* panel = columnWidget(parent, &column);
    // Zero when the facility has no base or its base has no level, so a fresh mine shows "Level:
    // 0".
    const std::int64_t level = facility && facility->base ? facility->base->level.value_or(0) : 0;
    if (!facility) {
      column->addWidget(line(text, 24, QStringLiteral("infoText"), panel));
    } else if (type == Type::MINE) {
      column->setSpacing(4);
      column->addWidget(line(QStringLiteral("Produces:"), 18, QStringLiteral("infoProduces"), panel));
      column->addWidget(pictureLabel(QStringLiteral("assets/icons/") + cityCode + QStringLiteral(".png"), 32,
                                     QStringLiteral("infoOre"), panel),
                        0, Qt::AlignHCenter);
      column->addWidget(
          line(QStringLiteral("Level: ") + QString::number(level), 18, QStringLiteral("infoLevel"), panel));
      column->addWidget(line(QStringLiteral("Rate: ") + QString::number(facility->rate.value_or(0)), 18,
                             QStringLiteral("infoRate"), panel));
    } else if (!facility->work || !facility->work->product) {
      column->addWidget(line(text, 24, QStringLiteral("infoText"), panel));
      column->addWidget(
          line(QStringLiteral("Level ") + QString::number(level), 24, QStringLiteral("infoLevel"), panel));
    } else {
      const Base& product = *facility->work->product;
      // The disc keeps the name off its edge (it stood 20 px in from each side).
      column->addSpacing(5);
      column->addWidget(line(product.label.value_or(QString()), 16, QStringLiteral("infoProduct"), panel));
      column->addWidget(
          pictureLabel(product.image.value_or(QString()), 70, QStringLiteral("infoProductPicture"), panel), 0,
          Qt::AlignHCenter);
      // The completion value is printed as it is, followed by a percent sign, and is 0 when
      // absent: 45 shows "45%".
      column->addWidget(line(QString::number(facility->work->workCompletness.value_or(0)) + QStringLiteral("%"), 14,
                             QStringLiteral("infoCompletion"), panel));
    }
    return panel;
  };
}
