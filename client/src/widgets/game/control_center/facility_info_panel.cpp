#include "widgets/game/control_center/facility_info_panel.h"

#include <QLabel>
#include <QVBoxLayout>

#include <optional>

#include "helper/theme.h"
#include "models/providers/world_loop_provider.h"
#include "widgets/game/control_center/facility_card.h"
#include "widgets/game/help_widgets/plain_label.h"

namespace {

QLabel* line(const QString& text, int size, const QString& name, QWidget* parent) {
  QLabel* label = plainLabel(text, balooFont(size, QFont::Bold), Theme::accent, name, parent);
  label->setWordWrap(true);
  return label;
}

QWidget* columnWidget(QWidget* parent, QVBoxLayout** column) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(QStringLiteral("facilityInfo"));
  *column = new QVBoxLayout(panel);
  (*column)->setContentsMargins(10, 0, 10, 0);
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
  const std::optional<Facility> facility = showInfo ? worldFacility(cityCode, type) : std::nullopt;
  return [type, cityCode, text, facility](QWidget* parent) -> QWidget* {
    QVBoxLayout* column = nullptr;
    QWidget* panel = columnWidget(parent, &column);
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
      QLabel* name = line(product.label.value_or(QString()), 16, QStringLiteral("infoProduct"), panel);
      name->setContentsMargins(20, 5, 20, 0);
      column->addWidget(name);
      column->addWidget(
          pictureLabel(product.image.value_or(QString()), 70, QStringLiteral("infoProductPicture"), panel), 0,
          Qt::AlignHCenter);
      column->addWidget(line(QString::number(facility->work->workCompletness.value_or(0)) + QStringLiteral("%"), 14,
                             QStringLiteral("infoCompletion"), panel));
    }
    return panel;
  };
}
