#pragma once

#include <QWidget>

// The control-center page: the world control in the page frame, with the
// chat panel or an empty box beside it.
class ControlCenter : public QWidget {
  Q_OBJECT
 public:
  explicit ControlCenter(QWidget* parent = nullptr);
};
