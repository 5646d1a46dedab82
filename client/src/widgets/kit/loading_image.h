#pragma once

#include <QLabel>

class QMovie;

// The animated loading picture of the wait and progress dialogs
// ("assets/animations/double_ring_loading_io.gif"), played in a square box.
// The bytes are fetched once per process; a picture that cannot be read
// leaves the box empty.
class LoadingImage : public QLabel {
  Q_OBJECT
 public:
  static inline const QString path = QStringLiteral("assets/animations/double_ring_loading_io.gif");

  LoadingImage(int side, const QString& objectName, QWidget* parent = nullptr);
  bool isAnimated() const;

 private:
  QMovie* m_movie = nullptr;
};
