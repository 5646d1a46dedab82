/*
 * Lays out the facility page as three columns, each a heading over a `ControlItem` made for one
 * kind. It passes the world to all three whenever `worldLoopProvider` changes. The background is a
 * rounded card painted directly in `paintEvent`.
 */
#include "widgets/game/control_center/world_control.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "helper/theme.h"
#include "models/providers/global_state.h"
#include "models/providers/world_loop_provider.h"
#include "widgets/game/control_center/control_item.h"
#include "widgets/kit/plain_label.h"

namespace {

constexpr int boxHeight = 490;

struct ColumnSpec {
  const char* heading;
  const char* type;
};
// Each type string is used twice: in the heading's object name and as the kind given to its
// `ControlItem`.
constexpr std::array<ColumnSpec, 3> columnSpecs{
    {{"Mines", "mine"}, {"Factories", "factory"}, {"Research centres", "research-centre"}}};

}  // namespace

WorldControl::WorldControl(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("worldControl"));
  setMinimumHeight(boxHeight);
  auto& world = globalStateContainer().read(worldLoopProvider);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  for (size_t i = 0; i < columnSpecs.size(); ++i) {
    // There is a stretch before and after each column. The outer gaps therefore get one share
    // each, and each gap between columns gets two.
    row->addStretch(1);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(plainLabel(QString::fromLatin1(columnSpecs[i].heading), balooFont(20, QFont::DemiBold),
                                 Theme::accent, QStringLiteral("heading_") + QString::fromLatin1(columnSpecs[i].type),
                                 this));
    // Each column starts from the world's state at construction, and later worlds arrive through
    // `showWorld`.
    m_columns[i] = new ControlItem(world.state(), QString::fromLatin1(columnSpecs[i].type), this);
    column->addWidget(m_columns[i], 1);
    row->addLayout(column);
    row->addStretch(1);
  }
  watch(this, world, [this] { showWorld(); });
}

void WorldControl::showWorld() {
  const auto& world = globalStateContainer().value(worldLoopProvider);
  for (ControlItem* column : m_columns) column->setWorld(world);
}

void WorldControl::paintEvent(QPaintEvent*) {
  // The page's light card, so the headings read on any background.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Theme::color(Theme::lightAccent));
  painter.drawRoundedRect(QRectF(rect()), Theme::cardRadius, Theme::cardRadius);
}
