/*
 * Turns a widget into a radial-menu trigger and opens the menus. RadialMenuTrigger wraps a child
 * and lets TapOrHold tell a tap from a hold. A tap runs the optional callback and then opens the
 * menu, either at once or when the callback's completion finishes. openOver fills a
 * RadialMenuDetail::Config for the variant (info cell, the visible area or a grabbed copy of the
 * card) and opens it as a route. VehicleRadialMenu and GameRadialMenu open menus directly; the
 * sea-map one refuses while the global radialMenuOpenProvider flag is set.
 */
#include "widgets/common_widgets/radial_menu/radial_menu.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "helper/guard.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/navigator.h"
#include "widgets/kit/tap_or_hold.h"

using RadialGeometry::Variant;

RadialMenuTrigger::RadialMenuTrigger(Variant variant, QWidget* child, QWidget* parent)
    : QWidget(parent),
      m_variant(variant),
      m_child(child),
      m_press(new TapOrHold(
          this, [this] { tap(); }, [this] { longPress(); })) {
  // With no child the trigger has no layout and is only its own area.
  if (child) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
  }
  setCursor(Qt::PointingHandCursor);
}

// The callback is wrapped to run under guarded and report done at once, so a tap with a callback
// opens its menu straight away. An empty callback clears it.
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
  // Accepting stops the press from reaching the parent widgets.
  event->accept();
  m_press->press(*event);
}

void RadialMenuTrigger::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  m_press->release(*event);
}

// A hold only runs the callback; it never opens the menu.
void RadialMenuTrigger::longPress() {
  if (m_onTap) m_onTap();
}

void RadialMenuTrigger::tap() {
  // While a menu opened by this trigger is held in m_detail, further taps do nothing.
  if (m_detail) return;
  const Completion ready = m_onTap ? m_onTap() : Completion::done();
  if (ready.isDone()) {
    openMenu();
  } else {
    ready.then(this, [this](const QVariant&) { openMenu(); });
  }
}

Completion RadialMenuTrigger::openMenu() {
  // Checked again here, because a deferred opening may find a menu already open or the trigger out
  // of a window.
  if (m_detail || !window()) return Completion::done();
  ModalRoute* route = nullptr;
  m_detail = openOver(this, Opening{m_variant, m_items, m_onClose, m_duration, m_scrim, m_bounds}, &route);
  return route ? route->completion() : Completion::done();
}

namespace {

// What the player sees of the list `card` lies in: as high as the viewport
// of every scrolling list around it, clipped by the window, and as wide as
// the window (a menu may spread over the neighbouring columns, not past the
// list's visible top or bottom).
QRectF visibleSpan(const QWidget* card) {
  // Example: in an 800 x 600 window, a list whose viewport starts at y 100 and is 300 high gives
  // the area (0, 100, 800, 300).
  const QWidget* window = card->window();
  QRect seen = window->rect();
  for (const QWidget* around = card->parentWidget(); around && around != window; around = around->parentWidget()) {
    if (const auto* list = qobject_cast<const QAbstractScrollArea*>(around)) {
      const QWidget* viewport = list->viewport();
      seen &= QRect(viewport->mapTo(window, QPoint(0, 0)), viewport->size());
    }
  }
  return {0.0, static_cast<double>(seen.top()), static_cast<double>(window->width()),
          static_cast<double>(seen.height())};
}

}  // namespace

RadialMenuDetail* RadialMenuTrigger::openOver(QWidget* area, Opening opening, ModalRoute** route) {
  *route = nullptr;
  if (!area || !area->window()) return nullptr;
  RadialMenuDetail::Config config;
  config.variant = opening.variant;
  // The reference box is in the window's coordinates, where the overlay lays out the menu.
  config.reference = QRectF(area->mapTo(area->window(), QPoint(0, 0)), QSizeF(area->size()));
  config.bounds = opening.bounds.isValid() ? QSizeF(opening.bounds) : QSizeF(area->window()->size());
  config.duration = opening.duration;
  config.scrimColor = opening.scrim;
  config.onClose = std::move(opening.onClose);
  // Card menus keep inside the visible list span. The inventory grabs a picture of its card to
  // show as the centre and uses the whole window. The sea-map menu gets no area, so its layout is
  // not moved.
  switch (opening.variant) {
    case Variant::Control:
      config.infoCell = &controlInfoWidgetProvider;
      config.area = visibleSpan(area);
      break;
    case Variant::Vehicle:
      config.infoCell = &vehicleInfoWidgetProvider;
      config.area = visibleSpan(area);
      break;
    case Variant::Inventory:
      config.childCopy = area->grab();
      config.area = QRectF(area->window()->rect());
      break;
    case Variant::Game:
      config.infoCell = &infoWidgetProvider;
      break;
  }
  auto* detail = new RadialMenuDetail(std::move(opening.items), std::move(config));
  // Read through a QPointer, so a detail deleted while opening comes back as null.
  QPointer<RadialMenuDetail> kept(detail);
  *route = RadialMenuDetail::open(area, detail);
  return *route ? kept.data() : nullptr;
}

Completion VehicleRadialMenu::openOver(QWidget* card, std::vector<RadialMenuItem> items, std::function<void()> onClose,
                                       const QString& name) {
  ModalRoute* route = nullptr;
  Opening opening;
  opening.variant = Variant::Vehicle;
  opening.items = std::move(items);
  opening.onClose = std::move(onClose);
  opening.duration = std::chrono::milliseconds(1200);
  RadialMenuDetail* detail = RadialMenuTrigger::openOver(card, std::move(opening), &route);
  if (!detail || !route) return Completion::done();
  detail->setObjectName(name);
  return route->completion();
}

GameRadialMenu::GameRadialMenu(std::vector<RadialMenuItem> items, std::function<void()> onClose)
    : m_items(std::move(items)), m_onClose(std::move(onClose)) {}

Completion GameRadialMenu::openMenu(QWidget* context) const {
  StateContainer& cells = globalStateContainer();
  // A second sea-map menu is refused with false while the flag is set. The flag is set before the
  // menu opens.
  if (cells.value(radialMenuOpenProvider)) return Completion::done(false);
  Navigator* navigator = Navigator::of(context);
  if (!navigator || !navigator->window()) return Completion::done(false);
  cells.write(radialMenuOpenProvider, true);
  RadialMenuDetail::Config config;
  config.variant = Variant::Game;
  // A zero-size box: for this variant only its top-left, the game centre, is used.
  config.reference = QRectF(RadialGeometry::gameCentre(QSizeF(navigator->window()->size())), QSizeF(0, 0));
  config.bounds = QSizeF(navigator->window()->size());
  config.infoCell = &infoWidgetProvider;
  config.onClose = m_onClose;
  ModalRoute* route = RadialMenuDetail::open(navigator->window(), new RadialMenuDetail(m_items, std::move(config)));
  Completion shown;
  // The returned completion finishes with true once the route completes, whatever the route's own
  // value.
  route->completion().then([shown](const QVariant&) { shown.complete(true); });
  return shown;
}
