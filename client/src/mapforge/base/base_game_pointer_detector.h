#pragma once

#include <QSizeF>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "mapforge/base/pointer_event.h"
#include "spritecore/component.h"
#include "spritecore/game.h"

namespace mapforge {

class Camera;
class GameComponent;

// A game with an ordered component set, drawn through a camera, that hands
// pointer events to its tappable components and pointer detectors.
//
// Lifecycle of a component: `add` (construction only) or `addLater` (joins at
// the start of the next update); every update walks the set in priority order
// (ties in joining order) and then drops the components whose `shouldRemove()`
// holds. The set is never changed while it is walked.
class BaseGamePointerDetector : public spritecore::Game {
 public:
  BaseGamePointerDetector();
  ~BaseGamePointerDetector() override;

  void add(std::shared_ptr<spritecore::Component> component);
  void addLater(std::shared_ptr<spritecore::Component> component);

  void update(double dt) override;
  void render(QPainter& canvas) override;
  void resize(const QSizeF& size) override;
  // The soonest change of any component; 0 while components wait to join.
  double secondsUntilChange() const override;

  void onPointerDown(const PointerEvent& event);
  void onPointerMove(const PointerEvent& event);
  void onPointerUp(const PointerEvent& event);
  void onPointerCancel(const PointerEvent& event);

  Camera& camera() { return *m_camera; }
  const Camera& camera() const { return *m_camera; }
  // The size of the drawing area; none until the first resize.
  std::optional<QSizeF> size() const { return m_size; }

  // The components of the set, in set order.
  std::vector<std::shared_ptr<spritecore::Component>> components() const;
  std::size_t pendingCount() const { return m_pending.size(); }

  // The set members of one kind that pass `keep`, in set order.
  template <typename T, typename Keep>
  std::vector<std::shared_ptr<T>> collect(Keep keep) const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& entry : m_set) {
      if (auto typed = std::dynamic_pointer_cast<T>(entry.component); typed && keep(*typed)) out.push_back(typed);
    }
    return out;
  }

 protected:
  void preAdd(spritecore::Component& component);
  static void forgetGame(spritecore::Component& component);
  void replaceCamera(std::unique_ptr<Camera> camera);

 private:
  struct Entry {
    int priority;
    std::shared_ptr<spritecore::Component> component;
    GameComponent* gameComponent;
  };

  void insert(std::shared_ptr<spritecore::Component> component);
  bool applyCamera(QPainter& canvas) const;
  void renderEntry(QPainter& canvas, const Entry& entry, const QTransform& screen, bool worldDrawn);
  std::vector<std::shared_ptr<GameComponent>> gestureComponents() const;
  std::vector<std::shared_ptr<PointerDetector>> pointerDetectors() const;
  // Runs one component's update or render; a failure is logged once per component.
  void runComponent(const spritecore::Component& component, const std::function<void()>& work);

  std::unique_ptr<Camera> m_camera;
  std::vector<Entry> m_set;
  std::vector<std::shared_ptr<spritecore::Component>> m_pending;
  std::optional<QSizeF> m_size;
  std::unordered_set<const spritecore::Component*> m_reported;
};

}  // namespace mapforge
