/*
 * Runs a component set kept sorted by priority. New components wait in a pending list and join at
 * the start of the next update. Each render draws world components through the camera, and
 * screen-fixed ones under the transform that was in place before the camera. Pointer events go
 * first to tappable components and then to pointer detectors. A component that throws during
 * update or render is logged once, recorded in `m_reported`, and is still run on later frames.
 */
#include "mapforge/base/base_game_pointer_detector.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "mapforge/base/game_component.h"
#include "mapforge/base/rpg_game.h"
#include "mapforge/base/tap_gesture.h"
#include "mapforge/util/camera.h"
#include "spritecore/engine_log.h"

namespace mapforge {

BaseGamePointerDetector::BaseGamePointerDetector() : m_camera(std::make_unique<Camera>()) {}

// Clears the game reference of every member, including pending ones, before the set is destroyed.
BaseGamePointerDetector::~BaseGamePointerDetector() {
  // A component kept alive elsewhere must not reach back into a game that is gone.
  for (const auto& entry : m_set) forgetGame(*entry.component);
  for (const auto& component : m_pending) forgetGame(*component);
}

void BaseGamePointerDetector::forgetGame(spritecore::Component& component) {
  if (auto* holder = dynamic_cast<HasGameRef*>(&component)) holder->gameRef = nullptr;
}

void BaseGamePointerDetector::replaceCamera(std::unique_ptr<Camera> camera) { m_camera = std::move(camera); }

void BaseGamePointerDetector::preAdd(spritecore::Component& component) {
  // The reference is null when this game is not an RPGGame, because the dynamic_cast fails.
  if (auto* holder = dynamic_cast<HasGameRef*>(&component)) holder->gameRef = dynamic_cast<RPGGame*>(this);
  // A component that joins after the first resize gets the known size at once. Before that, the
  // next `resize` reaches it.
  if (m_size) component.resize(*m_size);
}

void BaseGamePointerDetector::add(std::shared_ptr<spritecore::Component> component) {
  if (!component) return;
  preAdd(*component);
  insert(std::move(component));
  wake();
}

void BaseGamePointerDetector::addLater(std::shared_ptr<spritecore::Component> component) {
  if (!component) return;
  preAdd(*component);
  m_pending.push_back(std::move(component));
  wake();
}

void BaseGamePointerDetector::insert(std::shared_ptr<spritecore::Component> component) {
  const int priority = component->priority();
  auto* gameComponent = dynamic_cast<GameComponent*>(component.get());
  // upper_bound places the entry after every entry of equal priority, so ties keep joining order.
  // Inserting priority 10 into [0, 10, 10, 20] puts it at index 3.
  const auto at = std::upper_bound(m_set.begin(), m_set.end(), priority,
                                   [](int p, const Entry& entry) { return p < entry.priority; });
  m_set.insert(at, Entry{priority, std::move(component), gameComponent});
}

void BaseGamePointerDetector::update(double dt) {
  // Moves the pending list out so that `addLater` calls made during this update fill a fresh list.
  // Those components join at the next update, not this one.
  auto joining = std::move(m_pending);
  // Makes the list empty after the move, since a moved-from vector is only guaranteed to be valid,
  // not empty.
  m_pending.clear();
  for (auto& component : joining) insert(std::move(component));
  // Walk a snapshot: an update may add (queued) but never change the set itself.
  const auto walk = components();
  for (const auto& component : walk) {
    runComponent(*component, [&] { component->update(dt); });
  }
  // Removal runs after every update has run, so a component removed during this frame still got
  // its own update.
  std::erase_if(m_set, [](const Entry& entry) { return entry.component->shouldRemove(); });
}

void BaseGamePointerDetector::resize(const QSizeF& size) {
  m_size = size;
  for (const auto& component : components()) component->resize(size);
  wake();
}

// The camera position is drawn at the centre of the area. With an 800x600 area, zoom 2 and camera
// at (100, 50), world point (110, 50) lands at (10·2+400, 0·2+300) = (420, 300).
bool BaseGamePointerDetector::applyCamera(QPainter& canvas) const {
  const double zoom = m_camera->zoom;
  // Returns false for a zero, negative, NaN or infinite zoom. World components are then skipped
  // for the frame.
  if (!std::isfinite(zoom) || zoom <= 0) return false;
  // Before the first resize the size is empty, so the centring translation is zero.
  const QSizeF size = m_size.value_or(QSizeF());
  canvas.translate(size.width() / 2, size.height() / 2);
  canvas.scale(zoom, zoom);
  canvas.translate(-m_camera->position.x(), -m_camera->position.y());
  return true;
}

void BaseGamePointerDetector::render(QPainter& canvas) {
  canvas.save();
  // Screen-fixed components draw in the area's own coordinates: the transform
  // before the camera's, kept rather than undone by 1/zoom.
  const QTransform screen = canvas.worldTransform();
  const bool worldDrawn = applyCamera(canvas);
  for (const auto& entry : m_set) renderEntry(canvas, entry, screen, worldDrawn);
  canvas.restore();
}

void BaseGamePointerDetector::renderEntry(QPainter& canvas, const Entry& entry, const QTransform& screen,
                                          bool worldDrawn) {
  const bool fixed = entry.component->isScreenFixed();
  // Components that are not GameComponents have no visibility test, so they are drawn whenever the
  // world is drawn.
  if (!fixed && !worldDrawn) return;
  if (!fixed && entry.gameComponent && !entry.gameComponent->isVisibleInCamera()) return;
  // Each entry gets its own save and restore, so pen, brush or transform changes made by one
  // component do not reach the next.
  canvas.save();
  if (fixed) canvas.setWorldTransform(screen);
  runComponent(*entry.component, [&] { entry.component->render(canvas); });
  canvas.restore();
}

void BaseGamePointerDetector::runComponent(const spritecore::Component& component, const std::function<void()>& work) {
  try {
    work();
    return;
  } catch (const std::exception& error) {
    // `m_reported` is keyed by component address, so each failing component is logged once,
    // however many frames it keeps failing.
    if (m_reported.insert(&component).second) {
      spritecore::engineLog(QStringLiteral("(RPGGame) Error: ") + QString::fromUtf8(error.what()));
    }
  } catch (...) {
    if (m_reported.insert(&component).second) spritecore::engineLog(QStringLiteral("(RPGGame) Error: unknown error"));
  }
}

std::vector<std::shared_ptr<spritecore::Component>> BaseGamePointerDetector::components() const {
  std::vector<std::shared_ptr<spritecore::Component>> out;
  out.reserve(m_set.size());
  for (const auto& entry : m_set) out.push_back(entry.component);
  return out;
}

std::vector<std::shared_ptr<GameComponent>> BaseGamePointerDetector::gestureComponents() const {
  return collect<GameComponent>([](const GameComponent& c) {
    // Screen-fixed components are included even when the camera does not see them, because they
    // are drawn in area coordinates.
    return (c.isVisibleInCamera() || c.isScreenFixed()) && dynamic_cast<const TapGesture*>(&c) != nullptr;
  });
}

std::vector<std::shared_ptr<PointerDetector>> BaseGamePointerDetector::pointerDetectors() const {
  return collect<PointerDetector>([](const PointerDetector&) { return true; });
}

double BaseGamePointerDetector::secondsUntilChange() const {
  // A non-empty pending list asks for an immediate update so those components can join.
  if (!m_pending.empty()) return 0.0;
  double soonest = spritecore::staysStill;
  for (const auto& entry : m_set) {
    soonest = std::min(soonest, entry.component->secondsUntilChange());
    // Nothing can be sooner than zero, so the scan stops there.
    if (soonest <= 0.0) break;
  }
  return soonest;
}

void BaseGamePointerDetector::onPointerDown(const PointerEvent& event) {
  wake();
  spritecore::runGuarded("(RPGGame)", [&] {
    for (const auto& c : gestureComponents()) c->handlerPointerDown(event.pointer, event.localPosition);
    for (const auto& d : pointerDetectors()) d->onPointerDown(event);
  });
}

// Moves are not passed on to gesture components or detectors.
void BaseGamePointerDetector::onPointerMove(const PointerEvent&) {}

void BaseGamePointerDetector::onPointerUp(const PointerEvent& event) {
  wake();
  spritecore::runGuarded("(RPGGame)", [&] {
    for (const auto& c : gestureComponents()) c->handlerPointerUp(event.pointer, event.localPosition);
    for (const auto& d : pointerDetectors()) d->onPointerUp(event);
  });
}

void BaseGamePointerDetector::onPointerCancel(const PointerEvent& event) {
  wake();
  spritecore::runGuarded("(RPGGame)", [&] {
    // Only pointer detectors hear a cancel. Gesture components receive no cancel call.
    for (const auto& d : pointerDetectors()) d->onPointerCancel(event);
  });
}

}  // namespace mapforge
