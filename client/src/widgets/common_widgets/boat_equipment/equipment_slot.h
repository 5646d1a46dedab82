#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

#include "widgets/common_widgets/boat_equipment/boat_equipment_actions.h"

class ImageButton;

// One slot of the boat-equipment editor: a box 100 x 55 (corner radius 20,
// the card border, a shadow offset by (4, 4)), gold when it holds an item and
// white otherwise, showing the fitted part with its caption, a radar picture,
// the add picture or nothing; the close cross over its top-right corner
// removes the part. The widget is larger than the box by the cross's overhang
// and the shadow.
class EquipmentSlot : public QWidget {
  Q_OBJECT
 public:
  static inline constexpr int boxWidth = 100;
  static inline constexpr int boxHeight = 55;
  static inline constexpr int overhang = 8;

  using Fit = std::function<void(SlotType type, std::int64_t index)>;
  using Remove = std::function<void(SlotType type, std::int64_t index, const QString& itemCode)>;

  EquipmentSlot(Fit fit, Remove remove, QWidget* parent = nullptr);

  void setSpec(const BoatEquipmentActions::SlotSpec& spec);
  const BoatEquipmentActions::SlotSpec& spec() const { return m_spec; }
  // The box's fill: gold with an item, else white.
  QColor fill() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QRect box() const;
  BoatEquipmentActions::SlotSpec m_spec;
  Fit m_fit;
  Remove m_remove;
  QPixmap m_picture;
  ImageButton* m_cross;
};
