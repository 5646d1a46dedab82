/*
 * Plays one named animation from a decoded file by repainting on a timer and drawing each frame
 * from a clock. load decodes the bytes and picks the animation. playFrames starts the roughly
 * 30-per-second timer only when an animation is loaded, playback is not paused and the widget is
 * visible; show and hide events start and stop it. Time is m_clockStart plus elapsed wall time,
 * and a non-negative fixed time overrides it. paintFrame maps the artboard onto the target
 * rectangle, lays each track's value over the shape's defaults and draws the shapes in list order.
 */
#include "widgets/kit/vector_animation_player.h"

#include <QLinearGradient>
#include <QPainter>

#include <chrono>
#include <cmath>

#include "helper/app_fonts.h"

namespace {
inline constexpr auto frameInterval = std::chrono::milliseconds(33);

// Opacity multiplies the colour's own alpha: alpha 0.8 at opacity 0.5 draws at 0.4.
QColor faded(QColor colour, double opacity) {
  colour.setAlphaF(std::clamp(colour.alphaF() * opacity, 0.0, 1.0));
  return colour;
}

QBrush brushOf(const VectorPaint& paint, double opacity) {
  if (!paint.linear) return faded(paint.color, opacity);
  QLinearGradient gradient(paint.line.p1(), paint.line.p2());
  for (const auto& stop : paint.stops) gradient.setColorAt(stop.first, faded(stop.second, opacity));
  return gradient;
}
}  // namespace

VectorAnimationPlayer::VectorAnimationPlayer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("splashAnimation"));
  setAttribute(Qt::WA_TranslucentBackground);
  m_timer.setInterval(frameInterval);
  // A tick only schedules a repaint. Frame time comes from the clock, so late ticks do not slow
  // the animation.
  connect(&m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

bool VectorAnimationPlayer::load(const QByteArray& bytes, const QString& animationName, QString* error) {
  m_animation = nullptr;
  // m_animation is cleared first because it points into m_file, which is replaced here even when
  // decoding fails.
  m_file = VectorAnimationFile::fromBytes(bytes, error);
  if (m_file) {
    m_animation = m_file->animation(animationName);
    // A missing name leaves a decoded file but no animation, so load returns false and nothing is
    // drawn.
    if (!m_animation && error) *error = QStringLiteral("The file has no animation named '%1'").arg(animationName);
  }
  // Playback restarts at time 0. A paused load invalidates the clock, so time stays 0 until
  // resumed.
  m_clockStart = 0.0;
  if (m_paused) {
    m_clock.invalidate();
  } else {
    m_clock.start();
  }
  playFrames();
  update();
  return m_animation != nullptr;
}

void VectorAnimationPlayer::setPaused(bool paused) {
  if (paused == m_paused) return;
  if (paused) {
    // Elapsed time is folded into m_clockStart before the clock is invalidated, so resuming
    // continues from the paused time.
    m_clockStart = currentTime();
    m_clock.invalidate();
    m_timer.stop();
  } else {
    m_clock.start();
  }
  m_paused = paused;
  playFrames();
}

void VectorAnimationPlayer::playFrames() {
  if (m_animation && !m_paused && isVisible()) m_timer.start();
}

void VectorAnimationPlayer::setFixedTime(double seconds) {
  m_fixedTime = seconds;
  update();
}

double VectorAnimationPlayer::currentTime() const {
  // A negative fixed time means the live clock is used.
  if (m_fixedTime >= 0.0) return m_fixedTime;
  return m_clockStart + (m_clock.isValid() ? m_clock.elapsed() / 1000.0 : 0.0);
}

void VectorAnimationPlayer::showEvent(QShowEvent*) { playFrames(); }

void VectorAnimationPlayer::hideEvent(QHideEvent*) { m_timer.stop(); }

void VectorAnimationPlayer::paintEvent(QPaintEvent*) {
  if (!m_animation) return;
  QPainter painter(this);
  paintFrame(painter, rect(), currentTime());
}

void VectorAnimationPlayer::paintFrame(QPainter& painter, const QRectF& area, double seconds) const {
  if (!m_file || !m_animation) return;
  double time = seconds;
  // A looping animation wraps time: 7.5 s in a 3 s loop draws time 1.5. A non-looping one runs
  // past its end with each track holding its last value.
  if (m_animation->loop && m_animation->duration > 0.0) time = std::fmod(time, m_animation->duration);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(area.topLeft());
  // Artboard units are stretched to the area on each axis: a 400×300 artboard in an 800×300 area
  // draws twice as wide.
  painter.scale(area.width() / m_file->artboard.width(), area.height() / m_file->artboard.height());
  if (m_file->background) painter.fillRect(QRectF(QPointF(), m_file->artboard), *m_file->background);
  for (size_t index = 0; index < m_file->shapes.size(); ++index) {
    const VectorShape& shape = m_file->shapes[index];
    double values[7];
    // Copying the defaults lets tracks override them for this frame without touching the file.
    std::copy(std::begin(shape.values), std::end(shape.values), values);
    for (const VectorTrack& track : m_animation->tracks) {
      // When several tracks animate the same property of a shape, the last one in the list wins.
      if (track.shape == static_cast<int>(index)) values[static_cast<int>(track.property)] = track.valueAt(time);
    }
    paintShape(painter, shape, values);
  }
  painter.restore();
}

void VectorAnimationPlayer::paintShape(QPainter& painter, const VectorShape& shape, const double* values) const {
  const double opacity = std::clamp(values[static_cast<int>(VectorProperty::Opacity)], 0.0, 1.0);
  // A fully transparent shape is skipped before any painter state changes.
  if (opacity <= 0.0) return;
  const double scale = values[static_cast<int>(VectorProperty::Scale)];
  painter.save();
  // This order applies the header's transform: translate, then the pivot, rotate and scale, then
  // back by the pivot.
  painter.translate(values[static_cast<int>(VectorProperty::X)], values[static_cast<int>(VectorProperty::Y)]);
  painter.translate(shape.pivot);
  painter.rotate(values[static_cast<int>(VectorProperty::Rotation)]);
  painter.scale(scale * values[static_cast<int>(VectorProperty::ScaleX)],
                scale * values[static_cast<int>(VectorProperty::ScaleY)]);
  painter.translate(-shape.pivot);
  painter.setPen(shape.stroke ? QPen(faded(*shape.stroke, opacity), shape.strokeWidth) : QPen(Qt::NoPen));
  painter.setBrush(shape.fill.present ? brushOf(shape.fill, opacity) : QBrush(Qt::NoBrush));
  switch (shape.type) {
    case VectorShapeType::Rect:
      painter.drawRoundedRect(shape.rect, shape.radius, shape.radius);
      break;
    case VectorShapeType::Ellipse:
      painter.drawEllipse(shape.rect);
      break;
    case VectorShapeType::Path:
      painter.drawPath(shape.path);
      break;
    case VectorShapeType::Text: {
      const QFont font =
          AppFonts::font(shape.font, shape.size, shape.font == AppFonts::balooBold ? QFont::ExtraBold : QFont::Normal);
      const double width = QFontMetricsF(font).horizontalAdvance(shape.text);
      double x = 0.0;
      // Centre and right alignment shift the text left by half or all of its width, so it anchors
      // at the shape's origin.
      if (shape.align & Qt::AlignHCenter) x = -width / 2.0;
      if (shape.align & Qt::AlignRight) x = -width;
      QPainterPath text;
      // The text goes in at y 0, so its baseline sits on the origin.
      text.addText(QPointF(x, 0.0), font, shape.text);
      painter.drawPath(text);
      break;
    }
  }
  painter.restore();
}
