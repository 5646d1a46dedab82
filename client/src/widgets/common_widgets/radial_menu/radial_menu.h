#pragma once

#include <QColor>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "helper/completion.h"
#include "widgets/common_widgets/radial_menu/radial_menu_detail.h"
#include "widgets/common_widgets/radial_menu/radial_menu_item.h"

class ModalRoute;
class TapOrHold;

// A card that opens a radial menu out of itself. It shows its child; a tap
// runs the tap callback (awaiting what it returns), then measures where the
// card stands in the window and opens the menu over it; a long press runs
// the tap callback only. The three kinds differ only in the variant:
// `ControlRadialMenu` (facility cards), `VehicleRadialMenu` (boat cards) and
// `RadialMenu` (inventory items, whose menu shows a copy of the card on top
// and opens as a fan near the edges of `bounds`).
class RadialMenuTrigger : public QWidget {
  Q_OBJECT
 public:
  using TapCallback = std::function<Completion()>;

  // `child` fills the trigger; a subclass that paints the card itself gives
  // none (one widget less per card).
  RadialMenuTrigger(RadialGeometry::Variant variant, QWidget* child, QWidget* parent = nullptr);

  QWidget* child() const { return m_child; }
  void setItems(std::vector<RadialMenuItem> items) { m_items = std::move(items); }
  const std::vector<RadialMenuItem>& items() const { return m_items; }
  // Runs before every opening (and alone on a long press).
  void setTapCallback(std::function<void()> callback);
  // The same for a callback that finishes later; the menu opens once it has.
  void setAsyncTapCallback(TapCallback callback) { m_onTap = std::move(callback); }
  void setCloseCallback(std::function<void()> callback) { m_onClose = std::move(callback); }
  void setDuration(std::chrono::milliseconds duration) { m_duration = duration; }
  void setScrimColor(const QColor& colour) { m_scrim = colour; }
  // The size the inventory's fan is chosen in; the window's when not set.
  void setBounds(QSize bounds) { m_bounds = bounds; }

  // Measures the card and opens the menu over it now; the completion
  // finishes once the menu has closed.
  Completion openMenu();
  // The open menu, while it shows.
  RadialMenuDetail* openDetail() const { return m_detail; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

  // What an opening hands the menu.
  struct Opening {
    RadialGeometry::Variant variant = RadialGeometry::Variant::Control;
    std::vector<RadialMenuItem> items;
    std::function<void()> onClose;
    std::optional<std::chrono::milliseconds> duration;
    QColor scrim = Qt::black;
    QSize bounds;  // the window's size when not valid
  };
  // Opens the menu of `opening` over `area` (measured in its window now);
  // null when `area` has no window or navigator.
  static RadialMenuDetail* openOver(QWidget* area, Opening opening, ModalRoute** route);

 private:
  void tap();
  void longPress();
  RadialGeometry::Variant m_variant;
  QWidget* m_child;
  std::vector<RadialMenuItem> m_items;
  TapCallback m_onTap;
  std::function<void()> m_onClose;
  std::optional<std::chrono::milliseconds> m_duration;
  QColor m_scrim = Qt::black;
  QSize m_bounds;
  TapOrHold* m_press;
  QPointer<RadialMenuDetail> m_detail;
};

class ControlRadialMenu : public RadialMenuTrigger {
  Q_OBJECT
 public:
  explicit ControlRadialMenu(QWidget* child, QWidget* parent = nullptr)
      : RadialMenuTrigger(RadialGeometry::Variant::Control, child, parent) {}
};

class VehicleRadialMenu : public RadialMenuTrigger {
  Q_OBJECT
 public:
  explicit VehicleRadialMenu(QWidget* child, QWidget* parent = nullptr)
      : RadialMenuTrigger(RadialGeometry::Variant::Vehicle, child, parent) {}

  // The same menu out of a card that takes its own taps (the boat cards,
  // which paint themselves): opens now over `card`, 1.2 s, its disc showing
  // `vehicleInfoWidgetProvider`; the open menu is named `name`. The
  // completion finishes once the menu has closed.
  static Completion openOver(QWidget* card, std::vector<RadialMenuItem> items, std::function<void()> onClose,
                             const QString& name);
};

class RadialMenu : public RadialMenuTrigger {
  Q_OBJECT
 public:
  explicit RadialMenu(QWidget* child, QWidget* parent = nullptr)
      : RadialMenuTrigger(RadialGeometry::Variant::Inventory, child, parent) {}
};

// The sea-map objects' menu: a ring around a point left of the window's
// middle (the map's right part holds its buttons), over an invisible scrim
// that still takes taps, closing by itself when the window changes size.
class GameRadialMenu {
 public:
  GameRadialMenu(std::vector<RadialMenuItem> items, std::function<void()> onClose);

  // Opens over the window of `context` unless a map menu is open already
  // (`radialMenuOpenProvider`), which it then sets. The completion finishes
  // with true once the menu has closed, or at once with false when it was
  // refused (nothing shows then). It never clears the cell: `onClose`, or
  // the caller's item commands, do.
  Completion openMenu(QWidget* context) const;

 private:
  std::vector<RadialMenuItem> m_items;
  std::function<void()> m_onClose;
};
