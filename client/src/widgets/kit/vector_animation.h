#pragma once

// The splash animation file "animations/splash.flr": BrineCrest vector
// animation, format 1. The game library serves it; the client's player
// (`VectorAnimationPlayer`) draws it.
//
// ASCII JSON, one object:
//   "format": "bcr-vector-animation", "version": 1,
//   "width", "height": the artboard size (numbers),
//   "background": optional "#RRGGBB" or "#AARRGGBB" (absent: transparent),
//   "shapes": [SHAPE, ...] drawn in list order (the first at the back),
//   "animations": [ANIMATION, ...].
// SHAPE:
//   "id": unique text; "type": "rect" | "ellipse" | "path" | "text";
//   "x", "y": translation of the shape's origin (animatable);
//   "rect": [x, y, w, h] for rect and ellipse, in the shape's own coordinates;
//   "radius": rect corner radius (optional);
//   "path": SVG path data subset: M L H V C Q Z and their relative lower-case
//           forms, numbers separated by spaces or commas;
//   "text", "font" ("Baloo-bold" | "Baloo" | "OpenSans"), "size" (pixels),
//   "align" ("left" | "center" | "right"): text anchored at the shape's
//           origin, baseline at y = 0;
//   "fill": "#AARRGGBB" or {"linear": [x1, y1, x2, y2], "stops": [[0.0, "#..."], ...]} (optional);
//   "stroke": colour, "strokeWidth": number (optional);
//   "opacity" 0..1, "rotation" degrees clockwise, "scale", "scaleX", "scaleY"
//           (all animatable; defaults 1, 0, 1, 1, 1);
//   "pivot": [px, py], rotation and scale centre (default [0, 0]).
//   Transform: translate(x, y) * translate(pivot) * rotate(rotation)
//              * scale(scale * scaleX, scale * scaleY) * translate(-pivot).
//   Opacity multiplies the fill and stroke alpha.
// ANIMATION:
//   "name", "duration" (seconds), "loop" (bool),
//   "tracks": [{"shape": id, "property": "x" | "y" | "rotation" | "scale" |
//              "scaleX" | "scaleY" | "opacity", "keys": [[time, value], [time, value, curve], ...]}].
//   A key's curve ("linear" default, "easeInOut", "hold") shapes the segment
//   that ends at that key. Before the first key the first value holds, after
//   the last key the last one. A looping animation wraps time modulo duration.
// Unknown keys are ignored; a track naming an unknown shape or property is
// ignored. Anything else that is malformed (a wrong kind, a bad colour or
// path, a missing size) rejects the whole file with one message naming it.

#include <QColor>
#include <QGradientStops>
#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

#include "helper/app_fonts.h"

enum class VectorShapeType { Rect, Ellipse, Path, Text };
enum class VectorProperty { X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity };
enum class VectorCurve { Linear, EaseInOut, Hold };

std::optional<VectorShapeType> vectorShapeTypeFromString(const QString& text);
QString toString(VectorShapeType type);
std::optional<VectorProperty> vectorPropertyFromString(const QString& text);
QString toString(VectorProperty property);
std::optional<VectorCurve> vectorCurveFromString(const QString& text);
QString toString(VectorCurve curve);

struct VectorPaint {
  bool present = false;
  QColor color;
  bool linear = false;
  QLineF line;
  QGradientStops stops;
};

struct VectorShape {
  QString id;
  VectorShapeType type = VectorShapeType::Rect;
  QRectF rect;
  double radius = 0.0;
  QPainterPath path;
  QString text;
  QString font = AppFonts::baloo;
  double size = 12.0;
  Qt::Alignment align = Qt::AlignLeft;
  VectorPaint fill;
  std::optional<QColor> stroke;
  double strokeWidth = 1.0;
  QPointF pivot;
  // The animatable values, in the order of `VectorProperty`.
  double values[7] = {0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0};
};

struct VectorKey {
  double time = 0.0;
  double value = 0.0;
  VectorCurve curve = VectorCurve::Linear;
};

struct VectorTrack {
  int shape = 0;  // index into the shapes
  VectorProperty property = VectorProperty::X;
  std::vector<VectorKey> keys;  // sorted by time
  double valueAt(double time) const;
};

struct VectorAnimation {
  QString name;
  double duration = 0.0;
  bool loop = false;
  std::vector<VectorTrack> tracks;
};

// One decoded animation file.
struct VectorAnimationFile {
  QSizeF artboard;
  std::optional<QColor> background;
  std::vector<VectorShape> shapes;
  std::vector<VectorAnimation> animations;

  const VectorAnimation* animation(const QString& name) const;

  // Decodes the file's bytes; on failure returns nothing and sets `error`.
  static std::optional<VectorAnimationFile> fromBytes(const QByteArray& bytes, QString* error);
};

// Parses the supported SVG path subset; false on anything it cannot read.
bool parseVectorPath(const QString& data, QPainterPath* path);
