#pragma once

#include <QWidget>

class StatPill;

// The four ores of the latest loop answer, one pill each (Al, Fe, Cu, Ti),
// top to bottom; a missing value shows an empty pill.
class ResourcesStats : public QWidget {
  Q_OBJECT
 public:
  explicit ResourcesStats(QWidget* parent = nullptr);

 private:
  void refresh();
  StatPill* m_pills[4];
};
