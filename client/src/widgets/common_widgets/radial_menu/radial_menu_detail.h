#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "widgets/common_widgets/radial_menu/radial_geometry.h"
#include "widgets/common_widgets/radial_menu/radial_menu_cells.h"
#include "widgets/common_widgets/radial_menu/radial_menu_item.h"

class ButtonTooltip;
class ModalRoute;

// The round disc in the middle of an open menu: a circle of white at 50 %
// holding, centred, the widget its info cell makes, its texts fitted into
// the circle; it follows the cell. A tap on it closes the menu like a tap on
// the scrim. Over a base colour the disc is opaque: what lies under it (the
// tapped card's own texts) does not show through.
class RadialDisc : public QWidget {
  Q_OBJECT
 public:
  RadialDisc(const CellDef<Cell<InfoWidget>>& cell, QSize size, QWidget* parent);
  QWidget* content() const { return m_content; }
  void setBase(const QColor& base) {
    m_base = base;
    update();
  }
  QColor base() const { return m_base; }

 Q_SIGNALS:
  void tapped();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void show(const InfoWidget& maker);
  QPointer<QWidget> m_content;
  QColor m_base;
};

// The open menu: one widget over the whole window, drawn with QPainter. From
// bottom to top it shows the scrim, the items and the centre (the disc, or
// the inventory's copy of its card). The items burst out of their anchor
// growing and turning once, bounced at the end (t from 0 to 1); closing runs
// t back to 0 and then closes the route.
//
// Closing: a tap on the scrim, on the disc or the escape key runs the
// animation back, calls the close callback and closes the route; a tap on
// the inventory's card copy does the same without the callback; an item tap
// closes the route at once and then runs the item. The sea-map menu also
// closes (once, 1 ms later, without animation, then calling the close
// callback) when the window changes size. The close callback runs at most
// once, whichever of these meet.
//
// An item of the tooltip form shows its text in the game's tooltip bubble
// under the item once the pointer rests on it.
class RadialMenuDetail : public QWidget {
  Q_OBJECT
 public:
  struct Config {
    RadialGeometry::Variant variant = RadialGeometry::Variant::Control;
    // The tapped card's box in the window's coordinates, or, for the sea
    // map, the centre point as its top-left.
    QRectF reference;
    // The size the inventory fan is chosen in.
    QSizeF bounds;
    // Where the menu keeps its items, in the window's coordinates: for a
    // facility or boat card as high as the player sees the card's list and
    // as wide as the window, for an inventory item the window. Not valid: anywhere.
    QRectF area;
    // The caller's opening time; the variant's when absent.
    std::optional<std::chrono::milliseconds> duration;
    // The scrim is drawn in this colour at the variant's opacity.
    QColor scrimColor = Qt::black;
    // The disc's content; none for the inventory.
    const CellDef<Cell<InfoWidget>>* infoCell = nullptr;
    // The inventory's copy of the tapped card.
    QPixmap childCopy;
    std::function<void()> onClose;
  };

  RadialMenuDetail(std::vector<RadialMenuItem> items, Config config, QWidget* parent = nullptr);

  // Opens `detail` over the window of `context` as a route on its root
  // navigator; null (and `detail` deleted) when there is none.
  static ModalRoute* open(QWidget* context, RadialMenuDetail* detail);

  const RadialGeometry::Layout& layout() const { return m_layout; }
  int count() const { return static_cast<int>(m_items.size()); }
  const RadialMenuItem& item(int index) const { return m_items.at(static_cast<size_t>(index)); }
  // The index of the item named `name`, or -1.
  int indexOf(const QString& name) const;
  // Where item `index` stands now (its centre, in this widget's coordinates).
  QPointF itemCentre(int index) const;
  // The item under the pointer, or -1.
  int hoveredItem() const { return m_hovered; }
  RadialDisc* disc() const { return m_disc; }

  // The animation's value t, 0 to 1.
  double progress() const { return m_t; }
  // Jumps to `t` and stops any running animation (benchmarks, tests).
  void setProgress(double t);
  bool isClosing() const { return m_closing; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Target { None, Scrim, Item, Copy };
  Target targetAt(QPointF point, int* index) const;
  int itemAt(QPointF point) const;
  void setHovered(int index);
  void tapItem(int index);
  // Runs the animation back and then closes the route; `notify` calls the close callback.
  void closeAnimated(bool notify);
  void closeOnResize();
  void closeRoute();
  // Calls the close callback, the first time only.
  void notifyClose();
  // The tooltip of item `index`, over the item's margin box where it stands now.
  ButtonTooltip* tooltipOver(int index);
  void hideTooltip();
  void drawItem(QPainter& painter, int index) const;

  std::vector<RadialMenuItem> m_items;
  std::vector<QPixmap> m_icons;
  Config m_config;
  RadialGeometry::Layout m_layout;
  QVariantAnimation m_animation;
  double m_t = 0;
  int m_hovered = -1;
  Target m_pressed = Target::None;
  int m_pressedIndex = -1;
  bool m_closing = false;
  bool m_closed = false;
  bool m_notified = false;
  std::optional<QSize> m_firstSize;
  RadialDisc* m_disc = nullptr;
  // Stands (hidden) where the hovered tooltip item's margin box is; the
  // bubble hangs under it.
  QWidget* m_tooltipArea = nullptr;
  QPointer<ModalRoute> m_route;
};
