#include "widgets/common_widgets/radial_menu/radial_menu.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QVBoxLayout>

#include "helper/guard.h"
#include "widgets/navigation/modal_route.h"
#include "widgets/navigation/navigator.h"

using RadialGeometry::Variant;

RadialMenuTrigger::RadialMenuTrigger(Variant variant, QWidget* child, QWidget* parent)
    : QWidget(parent), m_variant(variant), m_child(child) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child);
  setCursor(Qt::PointingHandCursor);
  m_holdTimer.setSingleShot(true);
  m_holdTimer.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
  connect(&m_holdTimer, &QTimer::timeout, this, [this] { longPress(); });
}

void RadialMenuTrigger::setTapCallback(std::function<void()> callback) {
  if (!callback) {
    m_onTap = nullptr;
    return;
  }
  m_onTap = [callback = std::move(callback)] {
    guarded("radial menu tap", callback);
    return Completion::done();
  };
}

void RadialMenuTrigger::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  m_pressed = true;
  m_held = false;
  m_holdTimer.start();
}

void RadialMenuTrigger::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  m_holdTimer.stop();
  const bool wasPressed = std::exchange(m_pressed, false);
  if (!wasPressed || m_held || event->button() != Qt::LeftButton) return;
  if (rect().contains(event->position().toPoint())) tap();
}

void RadialMenuTrigger::longPress() {
  if (!m_pressed) return;
  m_held = true;
  if (m_onTap) m_onTap();
}

void RadialMenuTrigger::tap() {
  if (m_detail) return;
  const Completion ready = m_onTap ? m_onTap() : Completion::done();
  if (ready.isDone()) {
    openMenu();
  } else {
    ready.then(this, [this](const QVariant&) { openMenu(); });
  }
}

Completion RadialMenuTrigger::openMenu() {
  if (m_detail || !window()) return Completion::done();
  RadialMenuDetail::Config config;
  config.variant = m_variant;
  config.reference = QRectF(mapTo(window(), QPoint(0, 0)), QSizeF(size()));
  config.bounds = m_bounds.isValid() ? QSizeF(m_bounds) : QSizeF(window()->size());
  config.duration = m_duration;
  config.scrimColor = m_scrim;
  config.onClose = m_onClose;
  switch (m_variant) {
    case Variant::Control:
      config.infoCell = &controlInfoWidgetProvider;
      break;
    case Variant::Vehicle:
      config.infoCell = &vehicleInfoWidgetProvider;
      break;
    case Variant::Inventory:
      config.childCopy = grab();
      break;
    case Variant::Game:
      config.infoCell = &infoWidgetProvider;
      break;
  }
  auto* detail = new RadialMenuDetail(m_items, std::move(config));
  m_detail = detail;
  ModalRoute* route = RadialMenuDetail::open(this, detail);
  return route ? route->completion() : Completion::done();
}

GameRadialMenu::GameRadialMenu(std::vector<RadialMenuItem> items, std::function<void()> onClose)
    : m_items(std::move(items)), m_onClose(std::move(onClose)) {}

Completion GameRadialMenu::openMenu(QWidget* context) const {
  StateContainer& cells = globalStateContainer();
  if (cells.value(radialMenuOpenProvider)) return Completion::done(false);
  Navigator* navigator = Navigator::of(context);
  if (!navigator || !navigator->window()) return Completion::done(false);
  cells.write(radialMenuOpenProvider, true);
  RadialMenuDetail::Config config;
  config.variant = Variant::Game;
  config.reference = QRectF(RadialGeometry::gameCentre(QSizeF(navigator->window()->size())), QSizeF(0, 0));
  config.bounds = QSizeF(navigator->window()->size());
  config.infoCell = &infoWidgetProvider;
  config.onClose = m_onClose;
  ModalRoute* route = RadialMenuDetail::open(navigator->window(), new RadialMenuDetail(m_items, std::move(config)));
  Completion shown;
  route->completion().then([shown](const QVariant&) { shown.complete(true); });
  return shown;
}
