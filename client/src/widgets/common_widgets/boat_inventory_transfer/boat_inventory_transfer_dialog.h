#pragma once

// Moving items between an anchored boat and the store of the city it lies
// at (800 x 550): the app string "inventory_transfer_header" over three
// columns 4 : 3 : 4, the boat's list, the panel describing the item under
// the pointer, the city's list, and the close button at the bottom right; a
// tap outside closes it too. The completion finishes once it has closed.

#include <QLabel>
#include <QString>
#include <QWidget>

#include <optional>

#include "helper/completion.h"
#include "models/providers/global_state.h"
#include "widgets/kit/picture_tile.h"

// The code of the item under the pointer and the location of its list;
// they live while the dialog shows.
inline const CellDef<Cell<std::optional<QString>>> transferItemProvider =
    simpleCell("transferItemProvider", std::optional<QString>(), true);
inline const CellDef<Cell<std::optional<QString>>> transferInventoryProvider =
    simpleCell("transferInventoryProvider", std::optional<QString>(), true);

Completion showInventoryTransferDialog(QWidget* context, const QString& vehicle, const QString& city);

// One item card: its picture (30 x 30) over its title; the pointer entering
// sets the hover cells, leaving empties them; a tap moves the item.
class TransferListItem : public PictureTile {
  Q_OBJECT

 public:
  TransferListItem(const QString& code, const QString& label, const QString& location, qint64 quantity,
                   std::function<void(const QString& code, const QString& location)> selectItem, const QString& image,
                   QWidget* parent = nullptr);
  QString getTitle() const { return label(); }

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QString m_code;
  QString m_location;
};

// The dialog's three columns.
class TransferList : public QWidget {
  Q_OBJECT

 public:
  // Loads the four holders (boat, city, boat capacity, city capacity).
  TransferList(const QString& boat, const QString& city, QWidget* parent = nullptr);
  void selectItem(const QString& code, const QString& location);

 private:
  void refresh();
  void refreshHover();
  QWidget* makeColumn(bool boatSide);

  QString m_boat;
  QString m_city;
  std::shared_ptr<Cell<std::optional<QString>>> m_hoverItem;
  std::shared_ptr<Cell<std::optional<QString>>> m_hoverLocation;
  QWidget* m_boatColumn = nullptr;
  QWidget* m_hover = nullptr;
  QWidget* m_cityColumn = nullptr;
};
