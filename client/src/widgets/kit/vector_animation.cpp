/*
 * Decodes the splash vector animation JSON into a VectorAnimationFile. fromBytes parses the bytes
 * with nlohmann::json and hands the root to readFile. readFile checks format, version and
 * artboard, then reads all shapes before any animation, because each track resolves its shape id
 * to an index into the shapes already read. Each failed check throws Malformed through fail().
 * fromBytes catches that and the library's own parse errors and turns them into the error text, so
 * one problem rejects the whole file with a message naming where it is.
 */
#include "widgets/kit/vector_animation.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

using nlohmann::json;

namespace {

// A separate exception type lets fromBytes tell format errors apart from the JSON library's
// exceptions.
struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const QString& what) { throw Malformed(what.toStdString()); }

// An absent key and a null value count alike: they return the fallback when one is passed and fail
// otherwise. A present value of another kind fails even when a fallback exists.
double number(const json& object, const char* key, const QString& where, std::optional<double> fallback = {}) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) {
    if (fallback) return *fallback;
    fail(QStringLiteral("Missing '%1' in %2").arg(QLatin1String(key), where));
  }
  if (!it->is_number()) fail(QStringLiteral("'%1' in %2 is not a number").arg(QLatin1String(key), where));
  return it->get<double>();
}

// Follows the same absent, null and wrong-kind rules as number().
QString text(const json& object, const char* key, const QString& where, std::optional<QString> fallback = {}) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) {
    if (fallback) return *fallback;
    fail(QStringLiteral("Missing '%1' in %2").arg(QLatin1String(key), where));
  }
  if (!it->is_string()) fail(QStringLiteral("'%1' in %2 is not a text").arg(QLatin1String(key), where));
  return QString::fromStdString(it->get<std::string>());
}

QColor colour(const json& value, const QString& where) {
  if (!value.is_string()) fail(QStringLiteral("Colour in %1 is not a text").arg(where));
  const QString name = QString::fromStdString(value.get<std::string>());
  // Only six or eight hex digits after '#' pass, so every other spelling QColor might accept is
  // rejected here with a message.
  static const QRegularExpression pattern(QStringLiteral("^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
  if (!pattern.match(name).hasMatch()) fail(QStringLiteral("Bad colour '%1' in %2").arg(name, where));
  return QColor::fromString(name);  // #AARRGGBB reads alpha first, as the file means
}

std::vector<double> numbers(const json& value, size_t count, const QString& where) {
  // The array must have exactly `count` items, so a rect with three numbers fails instead of being
  // padded.
  if (!value.is_array() || value.size() != count) fail(QStringLiteral("%1 needs %2 numbers").arg(where).arg(count));
  std::vector<double> result;
  for (const auto& item : value) {
    if (!item.is_number()) fail(QStringLiteral("%1 holds a value that is not a number").arg(where));
    result.push_back(item.get<double>());
  }
  return result;
}

VectorPaint paint(const json& value, const QString& where) {
  VectorPaint result;
  // present marks that a fill was given at all. A string gives a plain colour, and an object gives
  // a linear gradient.
  result.present = true;
  if (value.is_string()) {
    result.color = colour(value, where);
    return result;
  }
  if (!value.is_object() || !value.contains("linear") || !value.contains("stops")) {
    fail(QStringLiteral("Bad fill in %1").arg(where));
  }
  const auto line = numbers(value["linear"], 4, where + QStringLiteral(" gradient"));
  result.linear = true;
  result.line = QLineF(line[0], line[1], line[2], line[3]);
  if (!value["stops"].is_array()) fail(QStringLiteral("Bad gradient stops in %1").arg(where));
  for (const auto& stop : value["stops"]) {
    if (!stop.is_array() || stop.size() != 2 || !stop[0].is_number()) {
      fail(QStringLiteral("Bad gradient stop in %1").arg(where));
    }
    // Stop positions are clamped into 0..1, so 1.5 becomes 1.0. Stops are added in file order.
    result.stops.append({std::clamp(stop[0].get<double>(), 0.0, 1.0), colour(stop[1], where)});
  }
  return result;
}

Qt::Alignment alignment(const QString& name, const QString& where) {
  if (name == QLatin1String("left")) return Qt::AlignLeft;
  if (name == QLatin1String("center")) return Qt::AlignHCenter;
  if (name == QLatin1String("right")) return Qt::AlignRight;
  // fail never returns, so no value is needed after it.
  fail(QStringLiteral("Bad align '%1' in %2").arg(name, where));
}

void readGeometry(const json& item, VectorShape& shape, const QString& where) {
  switch (shape.type) {
    case VectorShapeType::Rect:
    case VectorShapeType::Ellipse: {
      if (!item.contains("rect")) fail(QStringLiteral("Missing 'rect' in %1").arg(where));
      const auto r = numbers(item["rect"], 4, where + QStringLiteral(" rect"));
      shape.rect = QRectF(r[0], r[1], r[2], r[3]);
      shape.radius = number(item, "radius", where, 0.0);
      break;
    }
    case VectorShapeType::Path:
      // The path text is required, and any data parseVectorPath rejects fails the whole file.
      if (!parseVectorPath(text(item, "path", where), &shape.path)) fail(QStringLiteral("Bad path in %1").arg(where));
      break;
    case VectorShapeType::Text:
      shape.text = text(item, "text", where);
      // Font, size and align are optional. They default to the standard font, 12 pixels and left.
      shape.font = text(item, "font", where, AppFonts::baloo);
      shape.size = number(item, "size", where, 12.0);
      shape.align = alignment(text(item, "align", where, QStringLiteral("left")), where);
      break;
  }
}

VectorShape readShape(const json& item, int index) {
  const QString where = QStringLiteral("shape %1").arg(index);
  if (!item.is_object()) fail(where + QStringLiteral(" is not an object"));
  VectorShape shape;
  shape.id = text(item, "id", where);
  const auto type = vectorShapeTypeFromString(text(item, "type", where));
  // The id is read first so this message can name the shape.
  if (!type) fail(QStringLiteral("Unknown type in shape '%1'").arg(shape.id));
  shape.type = *type;
  const QString named = QStringLiteral("shape '%1'").arg(shape.id);
  readGeometry(item, shape, named);
  // A null fill or stroke counts as absent, leaving no brush or no pen.
  if (item.contains("fill") && !item["fill"].is_null()) shape.fill = paint(item["fill"], named);
  if (item.contains("stroke") && !item["stroke"].is_null()) shape.stroke = colour(item["stroke"], named);
  shape.strokeWidth = number(item, "strokeWidth", named, 1.0);
  if (item.contains("pivot")) {
    const auto p = numbers(item["pivot"], 2, named + QStringLiteral(" pivot"));
    shape.pivot = QPointF(p[0], p[1]);
  }
  static const char* const keys[7] = {"x", "y", "rotation", "scale", "scaleX", "scaleY", "opacity"};
  // Each of the seven values falls back to the shape's default, so a missing opacity stays 1 and a
  // missing rotation stays 0. The keys are in VectorProperty order to match values.
  for (int i = 0; i < 7; ++i) shape.values[i] = number(item, keys[i], named, shape.values[i]);
  return shape;
}

std::optional<VectorTrack> readTrack(const json& item, const std::vector<VectorShape>& shapes, const QString& where) {
  if (!item.is_object()) fail(where + QStringLiteral(" holds a track that is not an object"));
  const QString shapeId = text(item, "shape", where);
  const auto property = vectorPropertyFromString(text(item, "property", where));
  const auto found = std::find_if(shapes.begin(), shapes.end(), [&](const VectorShape& s) { return s.id == shapeId; });
  // An unknown property or shape id drops the track instead of failing. Because this comes before
  // the keys are read, a dropped track's keys are never checked. The shape and property fields
  // must still be present texts.
  if (!property || found == shapes.end()) return std::nullopt;
  VectorTrack track;
  track.shape = static_cast<int>(found - shapes.begin());
  track.property = *property;
  if (!item.contains("keys") || !item["keys"].is_array()) fail(where + QStringLiteral(" has a track without keys"));
  for (const auto& key : item["keys"]) {
    // A key is [time, value] or [time, value, curve]. A third item must name a known curve.
    if (!key.is_array() || key.size() < 2 || key.size() > 3 || !key[0].is_number() || !key[1].is_number()) {
      fail(where + QStringLiteral(" has a bad key"));
    }
    VectorKey parsed{key[0].get<double>(), key[1].get<double>(), VectorCurve::Linear};
    if (key.size() == 3) {
      const auto curve =
          key[2].is_string() ? vectorCurveFromString(QString::fromStdString(key[2].get<std::string>())) : std::nullopt;
      if (!curve) fail(where + QStringLiteral(" has a key with a bad curve"));
      parsed.curve = *curve;
    }
    track.keys.push_back(parsed);
  }
  // Keys are put in time order, as valueAt needs. Keys with equal times keep their file order, so
  // [[1,0],[1,5]] reads 0 at time 1 and 5 just after it.
  std::stable_sort(track.keys.begin(), track.keys.end(),
                   [](const VectorKey& a, const VectorKey& b) { return a.time < b.time; });
  return track;
}

VectorAnimation readAnimation(const json& item, const std::vector<VectorShape>& shapes, int index) {
  const QString where = QStringLiteral("animation %1").arg(index);
  if (!item.is_object()) fail(where + QStringLiteral(" is not an object"));
  VectorAnimation animation;
  animation.name = text(item, "name", where);
  const QString named = QStringLiteral("animation '%1'").arg(animation.name);
  // Unlike loop and tracks, the duration is required.
  animation.duration = number(item, "duration", named);
  if (item.contains("loop")) {
    if (!item["loop"].is_boolean()) fail(QStringLiteral("'loop' in %1 is not true or false").arg(named));
    animation.loop = item["loop"].get<bool>();
  }
  if (item.contains("tracks")) {
    if (!item["tracks"].is_array()) fail(QStringLiteral("'tracks' in %1 is not a list").arg(named));
    for (const auto& track : item["tracks"]) {
      if (auto parsed = readTrack(track, shapes, named)) animation.tracks.push_back(std::move(*parsed));
    }
  }
  return animation;
}

VectorAnimationFile readFile(const json& root) {
  if (!root.is_object()) fail(QStringLiteral("The animation file is not a JSON object"));
  if (text(root, "format", QStringLiteral("the file")) != QLatin1String("bcr-vector-animation")) {
    fail(QStringLiteral("Unknown animation format"));
  }
  // The version is compared as a number, so 1 and 1.0 both pass.
  if (number(root, "version", QStringLiteral("the file")) != 1.0) fail(QStringLiteral("Unknown animation version"));
  VectorAnimationFile file;
  file.artboard =
      QSizeF(number(root, "width", QStringLiteral("the file")), number(root, "height", QStringLiteral("the file")));
  // A non-positive size fails here, since the player divides by the artboard's width and height.
  if (file.artboard.width() <= 0 || file.artboard.height() <= 0) fail(QStringLiteral("Empty artboard"));
  if (root.contains("background") && !root["background"].is_null()) {
    file.background = colour(root["background"], QStringLiteral("the background"));
  }
  // Both lists are type-checked before either is read.
  for (const char* list : {"shapes", "animations"}) {
    if (root.contains(list) && !root[list].is_array())
      fail(QStringLiteral("'%1' is not a list").arg(QLatin1String(list)));
  }
  int index = 0;
  if (root.contains("shapes")) {
    for (const auto& item : root["shapes"]) file.shapes.push_back(readShape(item, index++));
  }
  index = 0;
  if (root.contains("animations")) {
    // Animations come after shapes because readTrack looks shape ids up in file.shapes.
    for (const auto& item : root["animations"]) file.animations.push_back(readAnimation(item, file.shapes, index++));
  }
  return file;
}

}  // namespace

// When names repeat, the first animation with the name wins.
const VectorAnimation* VectorAnimationFile::animation(const QString& name) const {
  for (const auto& candidate : animations) {
    if (candidate.name == name) return &candidate;
  }
  return nullptr;
}

std::optional<VectorAnimationFile> VectorAnimationFile::fromBytes(const QByteArray& bytes, QString* error) {
  try {
    // The whole byte range is parsed, so text after the JSON value is a parse error.
    const json root = json::parse(bytes.constData(), bytes.constData() + bytes.size());
    return readFile(root);
  } catch (const Malformed& problem) {
    if (error) *error = QString::fromStdString(problem.what());
  } catch (const json::exception& problem) {
    if (error)
      *error = QStringLiteral("The animation file is not valid JSON: %1").arg(QString::fromStdString(problem.what()));
  }
  return std::nullopt;
}
