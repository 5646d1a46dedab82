/*
 * Builds the control-center page: a margin-free column holding a page frame around a new world
 * control, passed no information bar, so its side area is empty while the chat is hidden.
 */
#include "widgets/pages/control_center.h"

#include <QVBoxLayout>

#include "widgets/game/control_center/world_control.h"
#include "widgets/pages/page_frame.h"

ControlCenter::ControlCenter(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("controlCenterPage"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new PageFrame(new WorldControl, {}, QStringLiteral("controlCenterFrame"), this));
}
