#pragma once

#include <QHash>
#include <QScrollArea>
#include <QString>

#include "models/game/world_loop.h"

class FacilityCard;

// One column of the control center's facility page: a panel 280 x 435 with a
// scrolling list holding, between an empty entry at each end, one card per
// city of the world for the kind `type` ("mine", "factory" or
// "research-centre"; any other word gives only empty entries). Each card is
// kept by its city's code across world changes, so it keeps the options it
// read while the world is read again; a city that is gone takes its card.
class ControlItem : public QWidget {
  Q_OBJECT
 public:
  ControlItem(Shared<WorldLoop> worldLoop, const QString& type, QWidget* parent = nullptr);

  void setWorld(const Shared<WorldLoop>& worldLoop);
  QString type() const { return m_type; }
  QScrollArea* list() const { return m_list; }
  // The cards in list order.
  QList<FacilityCard*> cards() const;
  // How many entries the list holds (the cards and the two empty ends).
  int entryCount() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_type;
  QScrollArea* m_list;
  QWidget* m_sheet;
  QHash<QString, FacilityCard*> m_cards;
};
