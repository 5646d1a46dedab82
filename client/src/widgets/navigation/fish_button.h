#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "models/providers/global_state.h"

// True while fishing is allowed; false for 60 s after a tap. Lives for the
// whole run, so the cooldown does not depend on the button.
inline const CellDef<Cell<bool>> fishCoolDownProvider = simpleCell("fishCoolDownProvider", true);

// The ring around the fish button: a faint full circle, and over it a green
// arc that grows back counter-clockwise from 12 o'clock as the cooldown runs.
class CustomTimerPainter {
 public:
  CustomTimerPainter(double value, QColor background, QColor colour);
  void paint(QPainter& painter, QSizeF size) const;
  bool shouldRepaint(const CustomTimerPainter& old) const { return old.m_value != m_value; }

 private:
  double m_value;
  QColor m_background;
  QColor m_colour;
};

// The first button of the top bar: starts fishing in the game library, then
// shows the catch, a special event, or that nothing was caught, and stays
// disabled for 60 s while its ring fills up again. The ring is redrawn once
// per degree it grows (six times a second), not every frame.
class FishButton : public QWidget {
  Q_OBJECT
 public:
  static inline constexpr int side = 95;
  static inline constexpr int margin = 8;
  static inline constexpr auto cooldown = std::chrono::seconds(60);
  // The ring's steps: one a degree.
  static inline constexpr int ringSteps = 360;

  explicit FishButton(QWidget* parent = nullptr);

  double animationValue() const { return m_value; }
  // What to do with the fishing start's answer (the tap's second half).
  void handleCatch(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void catchFishes();
  void resetAnimation();
  void stepRing();
  const QImage& fishPicture(bool ready);

  QTimer m_ringTimer;
  QElapsedTimer m_ringClock;
  double m_value = 0.0;
  QImage m_readyFish;
  QImage m_waitingFish;
};
