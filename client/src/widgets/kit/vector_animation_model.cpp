// Names, key interpolation and path data of the splash animation format
// (documented in vector_animation.h).
#include <QStringList>

#include <array>
#include <cmath>
#include <utility>

#include "widgets/kit/vector_animation.h"

namespace {

// Does a linear, case-sensitive exact match. An unknown name gives nullopt, which the file reader
// turns into a failure or a dropped track.
template <typename Enum, size_t N>
std::optional<Enum> lookUp(const std::array<std::pair<Enum, const char*>, N>& names, const QString& text) {
  for (const auto& [value, name] : names) {
    if (text == QLatin1String(name)) return value;
  }
  return std::nullopt;
}

// Returns an empty string for a value that is not in the table.
template <typename Enum, size_t N>
QString nameOf(const std::array<std::pair<Enum, const char*>, N>& names, Enum value) {
  for (const auto& [candidate, name] : names) {
    if (candidate == value) return QString::fromLatin1(name);
  }
  return {};
}

constexpr std::array<std::pair<VectorShapeType, const char*>, 4> shapeTypeNames{{{VectorShapeType::Rect, "rect"},
                                                                                 {VectorShapeType::Ellipse, "ellipse"},
                                                                                 {VectorShapeType::Path, "path"},
                                                                                 {VectorShapeType::Text, "text"}}};
constexpr std::array<std::pair<VectorProperty, const char*>, 7> propertyNames{{{VectorProperty::X, "x"},
                                                                               {VectorProperty::Y, "y"},
                                                                               {VectorProperty::Rotation, "rotation"},
                                                                               {VectorProperty::Scale, "scale"},
                                                                               {VectorProperty::ScaleX, "scaleX"},
                                                                               {VectorProperty::ScaleY, "scaleY"},
                                                                               {VectorProperty::Opacity, "opacity"}}};
constexpr std::array<std::pair<VectorCurve, const char*>, 3> curveNames{
    {{VectorCurve::Linear, "linear"}, {VectorCurve::EaseInOut, "easeInOut"}, {VectorCurve::Hold, "hold"}}};

// Maps progress 0..1 within a segment to the share of the value change. Hold keeps the start value
// until the segment's end, and easeInOut is a smoothstep curve: 0.25 gives 0.15625 and 0.5 gives
// 0.5.
double shaped(double progress, VectorCurve curve) {
  switch (curve) {
    case VectorCurve::Hold:
      return progress >= 1.0 ? 1.0 : 0.0;
    case VectorCurve::EaseInOut:
      return progress * progress * (3.0 - 2.0 * progress);
    case VectorCurve::Linear:
      break;
  }
  return progress;
}

// Splits path data into commands and numbers.
QStringList pathTokens(const QString& data) {
  QStringList tokens;
  QString number;
  auto flush = [&] {
    if (!number.isEmpty()) tokens << number;
    number.clear();
  };
  for (const QChar c : data) {
    // Letters start commands, except e and E, which belong to exponents such as 1e-3.
    if (c.isLetter() && c != QLatin1Char('e') && c != QLatin1Char('E')) {
      flush();
      tokens << QString(c);
    } else if (c.isSpace() || c == QLatin1Char(',')) {
      flush();
    } else if (c == QLatin1Char('-') && !number.isEmpty() && !number.endsWith(QLatin1Char('e')) &&
               !number.endsWith(QLatin1Char('E'))) {
      // A minus inside a number starts a new one, so "10-5" gives 10 and -5. Right after an
      // exponent marker it stays in the number, so "1e-3" remains one token.
      flush();
      number += c;
    } else {
      number += c;
    }
  }
  flush();
  return tokens;
}

// -1 marks a letter outside the supported subset.
int argumentCount(QChar command) {
  switch (command.toUpper().toLatin1()) {
    case 'M':
    case 'L':
      return 2;
    case 'H':
    case 'V':
      return 1;
    case 'C':
      return 6;
    case 'Q':
      return 4;
    case 'Z':
      return 0;
    default:
      return -1;
  }
}

void applyCommand(QChar command, const double* a, QPainterPath* path, QPointF& start) {
  const bool relative = command.isLower();
  // Lower-case commands offset their points from the current position, and upper-case ones from
  // the origin.
  const QPointF origin = relative ? path->currentPosition() : QPointF();
  const QPointF current = path->currentPosition();
  switch (command.toUpper().toLatin1()) {
    case 'M':
      start = origin + QPointF(a[0], a[1]);
      path->moveTo(start);
      break;
    case 'L':
      path->lineTo(origin + QPointF(a[0], a[1]));
      break;
    case 'H':
      // H and V change one coordinate and keep the other from the current point.
      path->lineTo((relative ? current.x() : 0.0) + a[0], current.y());
      break;
    case 'V':
      path->lineTo(current.x(), (relative ? current.y() : 0.0) + a[0]);
      break;
    case 'C':
      path->cubicTo(origin + QPointF(a[0], a[1]), origin + QPointF(a[2], a[3]), origin + QPointF(a[4], a[5]));
      break;
    case 'Q':
      path->quadTo(origin + QPointF(a[0], a[1]), origin + QPointF(a[2], a[3]));
      break;
    case 'Z':
      path->closeSubpath();
      // After Z the current point returns to the subpath start, recorded by the last M, so a
      // following relative command measures from there.
      path->moveTo(start);
      break;
    default:
      break;
  }
}

}  // namespace

std::optional<VectorShapeType> vectorShapeTypeFromString(const QString& text) { return lookUp(shapeTypeNames, text); }
QString toString(VectorShapeType type) { return nameOf(shapeTypeNames, type); }
std::optional<VectorProperty> vectorPropertyFromString(const QString& text) { return lookUp(propertyNames, text); }
QString toString(VectorProperty property) { return nameOf(propertyNames, property); }
std::optional<VectorCurve> vectorCurveFromString(const QString& text) { return lookUp(curveNames, text); }
QString toString(VectorCurve curve) { return nameOf(curveNames, curve); }

double VectorTrack::valueAt(double time) const {
  // A track whose keys list is empty yields 0.
  if (keys.empty()) return 0.0;
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const VectorKey& from = keys[i - 1];
    const VectorKey& to = keys[i];
    if (time > to.time) continue;
    const double span = to.time - from.time;
    // Example: for keys (0, 10) and (2, 30) at time 0.5, progress is 0.25, and linear gives 10 +
    // 20 × 0.25 = 15. Two keys at the same time give progress 1, the later value.
    const double progress = span > 0.0 ? (time - from.time) / span : 1.0;
    return from.value + (to.value - from.value) * shaped(progress, to.curve);
  }
  // Past the last key, its value holds.
  return keys.back().value;
}

bool parseVectorPath(const QString& data, QPainterPath* path) {
  *path = QPainterPath();
  const QStringList tokens = pathTokens(data);
  QChar command;
  QPointF start;
  int i = 0;
  while (i < tokens.size()) {
    // A number with no new letter repeats the last command, so "L 1 2 3 4" draws two lines.
    if (tokens[i].size() == 1 && tokens[i][0].isLetter()) command = tokens[i++][0];
    const int count = command.isNull() ? -1 : argumentCount(command);
    // A number before any command, or an unsupported letter, fails.
    if (count < 0) return false;
    double args[6] = {};
    for (int k = 0; k < count; ++k) {
      bool ok = false;
      if (i >= tokens.size()) return false;
      args[k] = tokens[i++].toDouble(&ok);
      if (!ok || !std::isfinite(args[k])) return false;
    }
    // The data must begin with a move, so there is a current point to draw from.
    if (path->elementCount() == 0 && command.toUpper() != QLatin1Char('M')) return false;
    applyCommand(command, args, path, start);
    // After Z the command is cleared, so numbers that follow with no new letter fail.
    if (count == 0) command = QChar();  // Z takes no repeat
    // Numbers after M continue as L (SVG rule).
    if (command == QLatin1Char('M')) command = QLatin1Char('L');
    if (command == QLatin1Char('m')) command = QLatin1Char('l');
  }
  return true;
}
