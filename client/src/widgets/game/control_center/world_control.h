#pragma once

#include <QWidget>

#include <array>

class ControlItem;

// The control center's facility page: three columns, "Mines", "Factories"
// and "Research centres", each a heading over the `ControlItem` of its kind,
// spread with equal space around them in a box 490 high. It follows
// `worldLoopProvider`: every new world reaches the three columns.
class WorldControl : public QWidget {
  Q_OBJECT

 public:
  explicit WorldControl(QWidget* parent = nullptr);

  ControlItem* column(int index) const { return m_columns.at(static_cast<size_t>(index)); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void showWorld();
  std::array<ControlItem*, 3> m_columns{};
};
