#pragma once

#include <QWidget>

#include <optional>

#include "models/codes.h"

class PageFrame;

// The home page: the lake map (`EcoSystem::Lake`) or the sea map (any other value)
// in the main area, the chat panel or an empty box beside it, and the
// snackbar over both.
class HomePage : public QWidget {
  Q_OBJECT
 public:
  explicit HomePage(QWidget* parent = nullptr);

  QWidget* map() const { return m_map; }

 private:
  void refreshMap();

  QWidget* m_mapArea;
  QWidget* m_map = nullptr;
  std::optional<EcoSystem> m_shownEcoSystem;
};
