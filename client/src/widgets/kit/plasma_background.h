#pragma once

#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <vector>

#include "helper/theme.h"

// An animated plasma background: soft round particles drifting over a plain
// background colour, added onto it ("plus" blending), so where they overlap
// the colour grows lighter. The splash screen uses 20 particles of 0xFF2E9D58
// on 0xFF3671BD, particle size 0.32 and speed 3.92.
class PlasmaBackground : public QWidget {
  Q_OBJECT
 public:
  struct Look {
    int particles = 20;
    QColor particleColor = Theme::color(Theme::green);
    QColor background = QColor(0xFF3671BDu);
    double size = 0.32;   // particle diameter as a share of the larger side
    double speed = 3.92;  // how fast the particles drift
    double offset = 0.0;  // phase offset of the whole field
  };

  explicit PlasmaBackground(QWidget* parent = nullptr);
  PlasmaBackground(Look look, QWidget* parent);

  const Look& look() const { return m_look; }
  // Moves the animation to `seconds` after its start (for stills and tests).
  void setTime(double seconds);
  double time() const { return m_time; }
  // Stops the drift where it is (while something covers the background) and
  // lets it go on from there; a hidden background never runs.
  void setPaused(bool paused);
  bool isRunning() const { return m_timer.isActive(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  struct Particle {
    double freqX, freqY, phaseX, phaseY;
  };
  void tick();
  void makeBlob(int diameter);
  QPointF particleCentre(const Particle& particle) const;

  Look m_look;
  std::vector<Particle> m_particles;
  QTimer m_timer;
  bool m_paused = false;
  double m_time = 0.0;
  QImage m_blob;
};
