/*
 * Animates the plasma background. The constructor lays out a fixed set of particle paths. A 33 ms
 * timer advances the time by 0.033 s while the widget is shown and not paused. Each paint fills
 * the background colour and adds one cached radial blob per particle at its position for the
 * current time. setTime is the one place the time changes: tick and callers both go through it,
 * and it schedules the repaint.
 */
#include "widgets/kit/plasma_background.h"

#include <QPainter>
#include <QRadialGradient>

#include <chrono>
#include <cmath>

namespace {
inline constexpr auto frameInterval = std::chrono::milliseconds(33);
inline constexpr double timeStep = 0.033;
}  // namespace

PlasmaBackground::PlasmaBackground(QWidget* parent) : PlasmaBackground(Look{}, parent) {}

PlasmaBackground::PlasmaBackground(Look look, QWidget* parent) : QWidget(parent), m_look(look) {
  setObjectName(QStringLiteral("plasmaBackground"));
  // paintEvent fills the whole rect first, so Qt need not clear the widget before painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A fixed, evenly spread set of paths: the field looks the same on every run.
  for (int i = 0; i < m_look.particles; ++i) {
    // std::max guards the division for zero particles; k runs from 0 to just under 1.
    const double k = static_cast<double>(i) / std::max(1, m_look.particles);
    m_particles.push_back({0.021 + 0.017 * std::fmod(k * 7.3, 1.0), 0.018 + 0.019 * std::fmod(k * 5.1, 1.0),
                           6.2832 * std::fmod(k * 3.7, 1.0), 6.2832 * std::fmod(k * 2.9 + 0.25, 1.0)});
  }
  m_timer.setInterval(frameInterval);
  connect(&m_timer, &QTimer::timeout, this, &PlasmaBackground::tick);
}

void PlasmaBackground::setTime(double seconds) {
  m_time = seconds;
  update();
}

void PlasmaBackground::tick() { setTime(m_time + timeStep); }

void PlasmaBackground::setPaused(bool paused) {
  m_paused = paused;
  // Resuming starts the timer only when the widget is visible; otherwise showEvent starts it
  // later.
  if (!paused && isVisible()) {
    m_timer.start();
  } else {
    m_timer.stop();
  }
}

void PlasmaBackground::showEvent(QShowEvent*) {
  if (!m_paused) m_timer.start();
}

void PlasmaBackground::hideEvent(QHideEvent*) { m_timer.stop(); }

QPointF PlasmaBackground::particleCentre(const Particle& particle) const {
  // Each centre swings 0.55 around the middle, so it ranges from -0.05 to 1.05 of each side and a
  // blob can drift partly out of view.
  const double t = (m_time + m_look.offset) * m_look.speed;
  const double x = 0.5 + 0.55 * std::sin(t * particle.freqX + particle.phaseX);
  const double y = 0.5 + 0.55 * std::cos(t * particle.freqY + particle.phaseY);
  return {x * width(), y * height()};
}

void PlasmaBackground::makeBlob(int diameter) {
  // The blob is rebuilt only when the diameter changes, which happens on a resize.
  if (m_blob.width() == diameter) return;
  m_blob = QImage(diameter, diameter, QImage::Format_ARGB32_Premultiplied);
  m_blob.fill(Qt::transparent);
  QPainter painter(&m_blob);
  painter.setRenderHint(QPainter::Antialiasing);
  QRadialGradient gradient(QPointF(diameter / 2.0, diameter / 2.0), diameter / 2.0);
  QColor centre = m_look.particleColor;
  QColor edge = centre;
  edge.setAlpha(0);
  QColor middle = centre;
  // The middle stop at 45% of the radius carries 45% of the centre's alpha, then the blob fades to
  // nothing at the rim.
  middle.setAlphaF(centre.alphaF() * 0.45);
  gradient.setColorAt(0.0, centre);
  gradient.setColorAt(0.45, middle);
  gradient.setColorAt(1.0, edge);
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawEllipse(QRectF(0, 0, diameter, diameter));
}

void PlasmaBackground::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), m_look.background);
  // The diameter follows the larger side: 800x600 with size 0.32 gives 256 px, and never less than
  // 8 px.
  const int diameter = std::max(8, static_cast<int>(m_look.size * std::max(width(), height())));
  makeBlob(diameter);
  // Plus adds each blob's colour to what lies below, so overlaps grow lighter.
  painter.setCompositionMode(QPainter::CompositionMode_Plus);
  for (const Particle& particle : m_particles) {
    const QPointF centre = particleCentre(particle);
    painter.drawImage(QPointF(centre.x() - diameter / 2.0, centre.y() - diameter / 2.0), m_blob);
  }
}
