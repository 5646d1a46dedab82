/*
 * Draws a small set of one-colour glyphs as vector shapes and gives each a string name.
 * glyphPixmap sets up a transparent square pixmap with a painter scaled to a 24 x 24 grid and a
 * round-capped pen in the colour, then drawShape picks the shape; the helpers take the fill colour
 * from that pen. glyphIcon wraps the pixmap in an icon.
 */
#include "widgets/kit/glyph.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Shapes on a 24 x 24 grid.
QPainterPath speaker() {
  QPainterPath path;
  path.moveTo(3, 9);
  path.lineTo(7, 9);
  path.lineTo(12, 4);
  path.lineTo(12, 20);
  path.lineTo(7, 15);
  path.lineTo(3, 15);
  path.closeSubpath();
  return path;
}

// The speaker is filled in the pen's colour; `off` adds a cross right of it, otherwise one sound
// arc.
void drawVolume(QPainter& p, bool off) {
  p.fillPath(speaker(), p.pen().color());
  if (off) {
    p.drawLine(QPointF(15, 9), QPointF(21, 15));
    p.drawLine(QPointF(21, 9), QPointF(15, 15));
  } else {
    // Qt angles are in sixteenths of a degree: the arc runs from -60 to +60 degrees, the right
    // side of its ellipse, facing away from the speaker.
    p.drawArc(QRectF(9, 7.5, 8, 9), -60 * 16, 120 * 16);
  }
}

// Two quadratic curves from (2, 12) to (22, 12) make the eye's outline; the pupil is filled, since
// the brush is set to the pen's colour first.
void drawEye(QPainter& p, bool crossed) {
  QPainterPath eye;
  eye.moveTo(2, 12);
  eye.quadTo(12, 2, 22, 12);
  eye.quadTo(12, 22, 2, 12);
  p.drawPath(eye);
  p.setBrush(p.pen().color());
  p.drawEllipse(QPointF(12, 12), 3, 3);
  // The slash runs corner to corner over the eye and pupil.
  if (crossed) p.drawLine(QPointF(4, 3), QPointF(20, 21));
}

// Expects the painter prepared by glyphPixmap: coordinates on the 24 grid, the pen set, no brush.
void drawShape(QPainter& p, Glyph glyph) {
  const QColor colour = p.pen().color();
  switch (glyph) {
    case Glyph::VolumeDown:
      drawVolume(p, false);
      break;
    case Glyph::VolumeOff:
      drawVolume(p, true);
      break;
    case Glyph::Visibility:
      drawEye(p, false);
      break;
    case Glyph::VisibilityOff:
      drawEye(p, true);
      break;
    case Glyph::Person:
      p.setBrush(colour);
      p.drawEllipse(QPointF(12, 8), 4, 4);
      // The upper half of a 16-wide circle, spanning y 13 to 21, forms the shoulders below the
      // head.
      p.drawPie(QRectF(4, 13, 16, 16), 0, 180 * 16);
      break;
    case Glyph::Clear:
      p.drawLine(QPointF(6, 6), QPointF(18, 18));
      p.drawLine(QPointF(18, 6), QPointF(6, 18));
      break;
    case Glyph::SkipNext: {
      QPainterPath play;
      play.moveTo(6, 6);
      play.lineTo(15, 12);
      play.lineTo(6, 18);
      play.closeSubpath();
      p.fillPath(play, colour);
      // The bar right of the triangle; fillRect and fillPath paint without an outline.
      p.fillRect(QRectF(16, 6, 2.5, 12), colour);
      break;
    }
    case Glyph::ArrowForward:
      p.drawLine(QPointF(5, 12), QPointF(18, 12));
      p.drawPolyline(QPolygonF({QPointF(12, 6), QPointF(18, 12), QPointF(12, 18)}));
      break;
    case Glyph::Outbound:
      p.drawEllipse(QPointF(12, 12), 9, 9);
      p.drawLine(QPointF(8.5, 15.5), QPointF(15.5, 8.5));
      p.drawPolyline(QPolygonF({QPointF(10, 8.5), QPointF(15.5, 8.5), QPointF(15.5, 14)}));
      break;
    case Glyph::Download:
      p.drawLine(QPointF(12, 3), QPointF(12, 15));
      p.drawLine(QPointF(7, 10), QPointF(12, 15));
      p.drawLine(QPointF(17, 10), QPointF(12, 15));
      p.drawPolyline(QPolygonF({QPointF(4, 15), QPointF(4, 20), QPointF(20, 20), QPointF(20, 15)}));
      break;
  }
}

}  // namespace

// Each enumerator returns its own name inside the switch.
QString toString(Glyph glyph) {
  switch (glyph) {
    case Glyph::VolumeDown:
      return QStringLiteral("volumeDown");
    case Glyph::VolumeOff:
      return QStringLiteral("volumeOff");
    case Glyph::Visibility:
      return QStringLiteral("visibility");
    case Glyph::VisibilityOff:
      return QStringLiteral("visibilityOff");
    case Glyph::Person:
      return QStringLiteral("person");
    case Glyph::Clear:
      return QStringLiteral("clear");
    case Glyph::SkipNext:
      return QStringLiteral("skipNext");
    case Glyph::Download:
      return QStringLiteral("download");
    case Glyph::ArrowForward:
      return QStringLiteral("arrowForward");
    case Glyph::Outbound:
      return QStringLiteral("outbound");
  }
  // Reached only for a value outside the enumerators.
  return {};
}

QPixmap glyphPixmap(Glyph glyph, const QColor& colour, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Shapes are drawn in grid units, so a 20 px glyph is scaled by 20 / 24; the 2-unit pen then
  // draws about 1.7 px wide.
  p.scale(size / 24.0, size / 24.0);
  p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  drawShape(p, glyph);
  return pixmap;
}

QIcon glyphIcon(Glyph glyph, const QColor& colour, int size) { return QIcon(glyphPixmap(glyph, colour, size)); }
