#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "models/game/factory_items.h"

// One tile of the assign-work grid: a white card (the panel's light blue
// when selected) with rounded corners, a thin dark border and a shadow; the
// item's picture 50 high beside its four ore amounts ("Al: ", "Fe: ", "Cu: ",
// "Ti: ", zeros included) in the upper 9/14, its label (12 px, shrinking to
// 9 px in two lines, then cut with an ellipsis) over "Work required: " and
// "Tier: " in the lower 5/14. A tap anywhere hands its code to `select`.
class AssignWorkListItem : public QWidget {
  Q_OBJECT
 public:
  AssignWorkListItem(const WorkItem& item, bool selected, std::function<void(const QString&)> select,
                     QWidget* parent = nullptr);

  QString code() const { return m_code; }
  bool isSelected() const { return m_selected; }
  void setSelected(bool selected);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QString m_code;
  bool m_selected;
  std::function<void(const QString&)> m_select;
  QWidget* m_upper;
  QWidget* m_lower;
};
