#pragma once

#include <QWidget>

#include "models/providers/global_state.h"
#include "widgets/interim/interim_page.h"

// The sea map (the home page while the ecosystem is the sea).
// Interim form: shows the page's title until the real screen lands.
class SeaMap : public InterimPage {
  Q_OBJECT

 public:
  explicit SeaMap(QWidget* parent = nullptr);
};

// Set true to have the sea map's 1 s world check draw the world again; the
// check sets it back to false.
inline const CellDef<Cell<bool>> localIsDirtyProvider = simpleCell("localIsDirtyProvider", false);
