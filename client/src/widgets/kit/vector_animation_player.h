#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <optional>

#include "widgets/kit/vector_animation.h"

// Plays one named animation of a vector animation file (format in
// vector_animation.h), stretched to fill the widget: the artboard is scaled
// independently in x and y. A file that cannot be decoded, or that lacks the
// animation, draws nothing; the widget is transparent around what it draws.
class VectorAnimationPlayer : public QWidget {
  Q_OBJECT
 public:
  explicit VectorAnimationPlayer(QWidget* parent = nullptr);

  // Decodes `bytes` and plays `animationName` from its start. Returns whether
  // there is something to play; `error` names the fault otherwise.
  bool load(const QByteArray& bytes, const QString& animationName, QString* error = nullptr);
  bool isPlaying() const { return m_animation != nullptr; }
  // Holds the animation at its current frame (while something covers it) and
  // plays on from that frame; a hidden player never runs.
  void setPaused(bool paused);
  // Whether frames are being drawn: something to play, shown and not paused.
  bool isRunning() const { return m_timer.isActive(); }

  // Holds the animation at `seconds` (stills and tests); a negative value plays on.
  void setFixedTime(double seconds);
  double currentTime() const;

  // Draws the frame at `seconds` into `painter` over `area`.
  void paintFrame(QPainter& painter, const QRectF& area, double seconds) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void paintShape(QPainter& painter, const VectorShape& shape, const double* values) const;
  std::optional<VectorAnimationFile> m_file;
  const VectorAnimation* m_animation = nullptr;
  // Starts the frame timer when there is something to play, shown and not paused.
  void playFrames();
  QElapsedTimer m_clock;
  double m_clockStart = 0.0;  // the animation time when the clock started
  bool m_paused = false;
  QTimer m_timer;
  double m_fixedTime = -1.0;
};
