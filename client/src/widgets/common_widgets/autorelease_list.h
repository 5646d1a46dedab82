#pragma once

#include <QWidget>

#include "models/backend/autorelease_data.h"

class TileFlow;

// The grid of the auto-release settings (350 high, scrolling): one card per
// entry of `autoreleaseDataProvider`, at most 140 wide, 40 : 23; it follows
// every reload of the list.
class AutoReleaseList : public QWidget {
  Q_OBJECT

 public:
  explicit AutoReleaseList(QWidget* parent = nullptr);
  // A card's tap: the switch, then the reload.
  static void setAutoRelease(const AutoReleaseData& item);

 private:
  void refresh();
  TileFlow* m_flow;
};
