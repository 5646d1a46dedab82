#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "helper/completion.h"
#include "models/codes.h"
#include "models/game/available_equipment.h"

// What a pick does: the slot's type and index and the picked part's code.
using SlotPick = std::function<void(SlotType type, std::int64_t index, const QString& code)>;

// One part in the picker: a white card with the part's picture in its upper
// 7/11 and its name under it (13, down to 12, two lines at most, then cut).
class SlotListItem : public QWidget {
  Q_OBJECT
 public:
  SlotListItem(const QString& code, const QString& label, const QString& image, std::function<void()> onTap,
               QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString m_label;
  QPixmap m_picture;
  std::function<void()> m_onTap;
};

// The parts of one kind at hand, as a grid under the picker's message; a tap
// on one calls `onPick` with it.
class SlotItemsList : public QWidget {
  Q_OBJECT
 public:
  SlotItemsList(const Shared<AvailableEquipment>& available, SlotPick onPick, SlotType type, std::int64_t index,
                QWidget* parent = nullptr);
};

// The picker over `context`: a card 450 x 350 titled "boat_equip_slot_header"
// with the list; a pick closes it first and then runs `onPick`. Its close
// cross or a tap outside closes it without a pick.
Completion showSlotItemsDialog(QWidget* context, const Shared<AvailableEquipment>& available, std::int64_t index,
                               SlotType type, SlotPick onPick);
