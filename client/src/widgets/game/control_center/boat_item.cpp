/*
 * Draws one boat card and sends taps on it to the boat menu. boatFace turns a record into strings
 * once per record. layOut runs lazily at the first paint after setBoat or a resize, and turns
 * those strings into positioned QStaticText runs and picture boxes. paintEvent then only draws the
 * shared background, the pictures and the runs. Three caches spread the work over all cards of a
 * grid: shaped text per font and string, scaled pictures per picture and box, and the background
 * and arrow pixmaps in QPixmapCache. Menu entries come from BoatItemActions and run through it,
 * with a refresh callback that reaches the card only through a QPointer.
 */
#include "widgets/game/control_center/boat_item.h"

#include <QCache>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPointer>
#include <QStaticText>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "helper/guard.h"
#include "helper/theme.h"
#include "widgets/kit/glyph.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/tap_or_hold.h"
#include "widgets/kit/text_fit.h"
#include "widgets/game/control_center/boat_menu.h"

namespace {

constexpr int border = Theme::cardBorderWidth;
constexpr int shadow = Theme::smallCardShadowOffset;
constexpr int insetX = 10;
constexpr int insetY = 5;
constexpr int cardTextSize = 12;
// The smallest size the boat name may shrink to when fitting its two lines.
constexpr int smallestLabel = 9;

// Missing values show as 0 rather than as an empty field.
QString number(const OptInt& value) { return QString::number(value.value_or(0)); }

QFont baloo(int size, int weight) { return AppFonts::font(AppFonts::baloo, size, weight); }

// A text shaped once for a font: the prepared glyphs and the advance. The
// cards of a grid repeat most of their texts ("HP: ", "anchor", the places,
// the levels), so each is shaped once for all of them.
struct ShapedText {
  QStaticText text;
  qreal advance = 0;
};

const ShapedText& shaped(const QString& text, const QFont& font) {
  // QCache owns each entry and may evict it on a later insert. Callers therefore copy the advance
  // or the QStaticText at once and never keep the returned reference.
  thread_local QCache<std::pair<QFont, QString>, ShapedText> cache(4000);
  const std::pair<QFont, QString> key{font, text};
  if (const ShapedText* found = cache.object(key)) return *found;
  auto made = std::make_unique<ShapedText>();
  made->text.setText(text);
  made->text.setTextFormat(Qt::PlainText);
  made->text.prepare(QTransform(), font);
  // The advance is measured with the same font the glyphs were prepared for, so right-aligned runs
  // end where the layout expects.
  made->advance = QFontMetricsF(font).horizontalAdvance(text);
  const ShapedText* kept = made.get();
  cache.insert(key, made.release());
  return *kept;
}

// `picture` drawn smoothly into `box` (its fraction kept), once per picture
// and box for every card: the cards then copy it.
struct PlacedPicture {
  QPoint at;
  QPixmap pixmap;
};

struct PictureKey {
  qint64 picture;
  QRectF box;
  bool operator==(const PictureKey& other) const { return picture == other.picture && box == other.box; }
};

// Hashes the same fields operator== compares, so equal keys always land in the same bucket.
size_t qHash(const PictureKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.picture, key.box.x(), key.box.y(), key.box.width(), key.box.height());
}

PlacedPicture placed(const QPixmap& picture, const QRectF& box) {
  // Only 64 entries: a grid has few distinct pictures and box positions, unlike the many texts.
  thread_local QCache<PictureKey, PlacedPicture> cache(64);
  const PictureKey key{picture.cacheKey(), box};
  if (const PlacedPicture* found = cache.object(key)) return *found;
  // The fractional box is widened to whole pixels. The picture is painted offset by that
  // rectangle's corner, so it keeps its fractional position inside the cached pixmap.
  const QRect covered = box.toAlignedRect();
  auto made = std::make_unique<PlacedPicture>(PlacedPicture{covered.topLeft(), QPixmap(covered.size())});
  made->pixmap.fill(Qt::transparent);
  QPainter p(&made->pixmap);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.translate(-covered.topLeft());
  p.drawPixmap(box, picture, picture.rect());
  p.end();
  // The copy is returned because the cached entry may be evicted by the next insert.
  PlacedPicture copy = *made;
  cache.insert(key, made.release());
  return copy;
}

}  // namespace

BoatFace boatFace(const Vechicle& boat, bool pirate) {
  BoatFace face;
  face.boatImage = BoatItemActions::boatImage(pirate);
  face.inventory = number(boat.maxInventoryCapacity);
  // A record without health reads "0/0".
  face.health = number(boat.health) + QLatin1Char('/') + number(boat.maxHealth);
  face.crew = number(boat.crewCount);
  face.label = boat.base ? boat.base->label.value_or(QString()) : QString();
  // Without a base the level reads "Lvl: 0" and the label stays empty.
  face.level = QStringLiteral("Lvl: ") + (boat.base ? number(boat.base->level) : QStringLiteral("0"));
  face.anchored = boat.isAnchored.value_or(false);
  face.location = BoatItemActions::locationText(boat);
  // Only a boat under way gets destination and progress. A route with distanceDone 40 shows "40%",
  // and no route shows "0%".
  if (!face.anchored) {
    face.destination = BoatItemActions::destinationText(boat);
    face.progress = (boat.route ? number(boat.route->distanceDone) : QStringLiteral("0")) + QLatin1Char('%');
  }
  face.cargo = BoatItemActions::cargoIcon(boat);
  return face;
}

BoatItem::BoatItem(const Vechicle& boat, QWidget* parent)
    : QWidget(parent),
      m_boat(boat),
      m_pirate(BoatItemActions::pirateWorld()),
      m_press(new TapOrHold(
          this, [this] { guarded("boat card tap", [this] { openMenu(); }); },
          [this] { guarded("boat card long press", [this] { showInCentre(); }); })) {
  // The object name carries the boat code; a boat without a base gives plain "boatItem_".
  setObjectName(QStringLiteral("boatItem_") + code());
  setCursor(Qt::PointingHandCursor);
  // Options are read from the library at once, so the first tap already knows what the boat can
  // do.
  m_options = BoatItemActions::readOptions(code());
  m_face = boatFace(m_boat, m_pirate);
  loadPictures();
}

QString BoatItem::code() const { return m_boat.base ? m_boat.base->code.value_or(QString()) : QString(); }

// The place is compared against the record held before it is replaced, so the old and new places
// can be told apart.
void BoatItem::setBoat(const Vechicle& boat) {
  // A boat that has left or come in can do other things now: its options
  // are read again.
  if (!BoatItemActions::samePlace(m_boat, boat)) m_options = BoatItemActions::readOptions(code());
  m_boat = boat;
  const BoatFace previous = m_face;
  m_face = boatFace(m_boat, m_pirate);
  // The boat picture depends only on m_pirate, which is fixed at construction, so only a change of
  // cargo picture calls for reloading.
  if (previous.cargo.path != m_face.cargo.path) loadPictures();
  // The face changed, so the next paint lays it out again.
  m_laidOut = false;
  update();
}

void BoatItem::loadPictures() {
  m_boatPicture = ShellImages::pixmap(m_face.boatImage);
  m_cargoPicture = ShellImages::pixmap(m_face.cargo.path);
}

std::vector<BoatItemActions::BoatMenuEntry> BoatItem::getMenuItems() const {
  return BoatItemActions::getMenuItems(m_boat, *m_options);
}

void BoatItem::runMenuItem(const BoatItemActions::BoatMenuEntry& entry) {
  // The refresh runs after dialogs close, by which time the card may be gone; the QPointer turns
  // that into a no-op.
  QPointer<BoatItem> self(this);
  BoatItemActions::CardContext context{this, m_boat, m_options, m_pirate, [self] {
                                         if (self) self->updateWorldData();
                                       }};
  BoatItemActions::run(context, entry);
}

void BoatItem::openMenu() {
  // The menu offers what the boat can do where it is now, also when it left
  // (or came in) since the world was last read.
  if (const Shared<Vechicle> now = BoatItemActions::currentBoat(code())) setBoat(*now);
  QPointer<BoatItem> self(this);
  openBoatMenu(this, getMenuItems(), m_face.label, m_boat.health, m_boat.maxHealth,
               [self](const BoatItemActions::BoatMenuEntry& entry) {
                 if (self) self->runMenuItem(entry);
               });
}

void BoatItem::showInCentre() { showBoatInCentre(m_face.label, m_boat.health, m_boat.maxHealth); }

void BoatItem::updateWorldData() {
  m_options = BoatItemActions::updateWorldData(code());
  update();
}

// Presses and releases are accepted so they stop at the card, and TapOrHold tells a tap from a
// long press.
void BoatItem::mousePressEvent(QMouseEvent* event) {
  event->accept();
  m_press->press(*event);
}

void BoatItem::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  m_press->release(*event);
}

// The white card with its border and shadow, drawn once per size: every card
// of a grid has the same.
QPixmap BoatItem::background() const {
  // The key holds width, height and device ratio, so cards of equal size on the same screen share
  // one pixmap.
  const qreal ratio = devicePixelRatioF();
  const QString key = QStringLiteral("boatCard:%1x%2@%3").arg(width()).arg(height()).arg(ratio);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  pixmap = QPixmap(size() * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The outline is inset by half the border so the stroke stays inside the pixmap, and shrunk by
  // the shadow offset so the shifted shadow fits too.
  const QRectF box(border / 2.0, border / 2.0, width() - shadow - border, height() - shadow - border);
  QPainterPath outline;
  outline.addRoundedRect(box, Theme::cardRadius, Theme::cardRadius);
  // The shadow goes first, then the white fill, then the border, so only the offset part of the
  // shadow stays visible.
  p.fillPath(outline.translated(shadow, shadow), Theme::color(Theme::cardShadow));
  p.fillPath(outline, Qt::white);
  p.setPen(QPen(Theme::color(Theme::cardBorder), border));
  p.drawPath(outline);
  p.end();
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

qreal BoatItem::addRun(const QString& text, const QFont& font, const QColor& colour, QPointF topLeft) {
  const ShapedText& run = shaped(text, font);
  // The run stores the shared shaped text, so painting reuses the prepared glyphs.
  m_runs.push_back(TextRun{run.text, font, colour, topLeft});
  return run.advance;
}

struct BoatItem::Ink {
  // Built once per layOut, so every part of the face uses the same fonts and metrics.
  QColor accent = Theme::color(Theme::accent);
  QColor green = Theme::color(Theme::anchoredGreen);
  QFont regular = baloo(cardTextSize, QFont::Normal);
  QFont bold = baloo(cardTextSize, QFont::Bold);
  QFontMetricsF regularMetrics{regular};
  QFontMetricsF boldMetrics{bold};
};

namespace {

// Where a text line of `metrics` starts to stand centred in `row`.
qreal boatRowTop(const QRectF& row, const QFontMetricsF& metrics) { return row.center().y() - metrics.height() / 2; }

}  // namespace

// Works out where every text and picture of the face stands at the card's
// size; done at the first paint after a change, so cards never seen cost
// nothing.
void BoatItem::layOut() {
  // Runs are rebuilt from scratch on each layout, so no stale positions remain after a resize.
  m_runs.clear();
  m_laidOut = true;
  // The same box background draws, so texts line up with the drawn card.
  const QRectF box(border / 2.0, border / 2.0, width() - shadow - border, height() - shadow - border);
  const QRectF inner = box.adjusted(insetX + border, insetY + border, -insetX - border, -insetY - border);
  // The upper part gets 8/13 of the inner height. At an inner height of 130 that is 80, leaving 50
  // for the two rows below at 25 each.
  const qreal upperHeight = inner.height() * 8 / 13;
  const QRectF upper(inner.left(), inner.top(), inner.width(), upperHeight);
  const QRectF lower(inner.left(), upper.bottom(), inner.width(), inner.height() - upperHeight);
  const Ink ink;
  layOutFigures(upper, ink);
  const qreal rowHeight = lower.height() / 2;
  layOutName(QRectF(lower.left(), lower.top(), lower.width(), rowHeight), ink);
  layOutPlace(QRectF(lower.left(), lower.top() + rowHeight, lower.width(), rowHeight), ink);
}

void BoatItem::layOutFigures(const QRectF& upper, const Ink& ink) {
  const qreal upperHeight = upper.height();
  // The picture, 50 high, fitted, centred in the upper part's height.
  m_boatBox = QRectF();
  if (!m_boatPicture.isNull()) {
    // The picture fits half the width and at most 50 of height, keeping its aspect ratio; a null
    // picture leaves m_boatBox null and nothing is drawn.
    const QSizeF fitted = QSizeF(m_boatPicture.size())
                              .scaled(QSizeF(upper.width() / 2, std::min<qreal>(50, upperHeight)), Qt::KeepAspectRatio);
    m_boatBox = QRectF(QPointF(upper.left(), upper.center().y() - fitted.height() / 2), fitted);
  }
  // Three lines spread evenly, right-aligned: the label, then its value in bold.
  const std::array<std::pair<QString, QString>, 3> lines{std::pair{QStringLiteral("Inv(max): "), m_face.inventory},
                                                         std::pair{QStringLiteral("HP: "), m_face.health},
                                                         std::pair{QStringLiteral("Crew: "), m_face.crew}};
  const qreal lineHeight = upperHeight / 3;
  for (size_t i = 0; i < lines.size(); ++i) {
    const QRectF row(upper.left(), upper.top() + lineHeight * static_cast<qreal>(i), upper.width(), lineHeight);
    const qreal labelWidth = shaped(lines[i].first, ink.regular).advance;
    const qreal valueWidth = shaped(lines[i].second, ink.bold).advance;
    // Each label and value pair ends at the row's right edge: x is the right edge minus both
    // advances.
    const qreal x = row.right() - labelWidth - valueWidth;
    addRun(lines[i].first, ink.regular, ink.accent, QPointF(x, boatRowTop(row, ink.regularMetrics)));
    addRun(lines[i].second, ink.bold, ink.accent, QPointF(x + labelWidth, boatRowTop(row, ink.boldMetrics)));
  }
}

// The name (down to 9 to fit two lines) and the level.
void BoatItem::layOutName(const QRectF& row, const Ink& ink) {
  const qreal levelWidth = shaped(m_face.level, ink.bold).advance;
  addRun(m_face.level, ink.bold, ink.accent, QPointF(row.right() - levelWidth, boatRowTop(row, ink.boldMetrics)));
  // The name gets the room left of the level less 8, but never less than 10, so the fitting always
  // has a positive width.
  const qreal labelWidth = std::max<qreal>(10, row.width() - levelWidth - 8);
  const TextFit::Fitted label =
      TextFit::fit(m_face.label, ink.bold, cardTextSize, smallestLabel, labelWidth, 2, row.height() + 4);
  const int size = label.font.pixelSize();
  const qreal labelLineHeight = QFontMetricsF(label.font).height();
  // Lines are spaced by the pixel size around the row centre. With two lines at size 12 and a
  // centre of 50, the lines are centred at 44 and 56, and each is moved up by half its line height
  // to its top.
  const qreal firstLine = row.center().y() - label.lines.size() * size / 2.0;
  for (int i = 0; i < label.lines.size(); ++i) {
    addRun(label.lines[i], label.font, m_face.anchored ? ink.green : ink.accent,
           QPointF(row.left(), firstLine + i * size + size / 2.0 - labelLineHeight / 2));
  }
}

// Where it lies or sails, and the cargo picture at the right.
void BoatItem::layOutPlace(const QRectF& row, const Ink& ink) {
  m_cargoBox = QRectF();
  if (!m_cargoPicture.isNull()) {
    // The cargo picture fits within 60 x the icon's own height, aligned to the right edge of the
    // row.
    const QSizeF fitted = QSizeF(m_cargoPicture.size()).scaled(QSizeF(60, m_face.cargo.height), Qt::KeepAspectRatio);
    m_cargoBox = QRectF(QPointF(row.right() - fitted.width(), row.center().y() - fitted.height() / 2), fitted);
  }
  // Texts stop 5 px before the cargo picture; with no picture, 5 px before the row's right edge.
  const qreal end = row.right() - m_cargoBox.width() - 5;
  qreal x = row.left();
  const auto text = [&](const QString& value, const QColor& colour) {
    // Once earlier texts have used the room, it drops to 0 instead of going negative.
    const qreal room = std::max<qreal>(0, end - x);
    // a text well inside the room is shown whole, as the elision would
    const QString shown =
        shaped(value, ink.bold).advance + 1 < room ? value : ink.boldMetrics.elidedText(value, Qt::ElideRight, room);
    // x moves on by the advance of the shown text, elided or not, plus a 5 px gap.
    x += addRun(shown, ink.bold, colour, QPointF(x, boatRowTop(row, ink.boldMetrics))) + 5;
  };
  m_arrowBox = QRectF();
  if (m_face.anchored) {
    text(m_face.location, ink.green);
    text(QStringLiteral("anchor"), ink.green);
  } else {
    text(m_face.location, ink.accent);
    // The arrow is only placed if its 20 px fit before the end, but x still moves by 25, arrow
    // plus gap, so the destination keeps its place.
    if (x + 20 < end) m_arrowBox = QRectF(x, row.center().y() - 10, 20, 20);
    x += 25;
    text(m_face.destination, ink.accent);
    text(m_face.progress, ink.accent);
  }
}

void BoatItem::resizeEvent(QResizeEvent* event) {
  m_laidOut = false;
  QWidget::resizeEvent(event);
}

void BoatItem::paintEvent(QPaintEvent*) {
  // The layout is only done here, so cards that are never painted never lay out.
  if (!m_laidOut) layOut();
  QPainter p(this);
  p.drawPixmap(0, 0, background());
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const auto& [box, picture] : {std::pair{m_boatBox, &m_boatPicture}, std::pair{m_cargoBox, &m_cargoPicture}}) {
    if (box.isNull()) continue;
    // The placed cache paints at ratio 1; on other screens the picture is scaled on each paint.
    if (devicePixelRatioF() != 1) {
      p.drawPixmap(box, *picture, picture->rect());
      continue;
    }
    const PlacedPicture copy = placed(*picture, box);
    p.drawPixmap(copy.at, copy.pixmap);
  }
  if (!m_arrowBox.isNull()) {
    const QString key = QStringLiteral("boatCard:arrow");
    QPixmap arrow;
    if (!QPixmapCache::find(key, &arrow)) {
      // The arrow is rendered once at 40 px for all cards and drawn down into the 20 x 20 box.
      arrow = glyphPixmap(Glyph::ArrowForward, Theme::color(Theme::accent), 40);
      QPixmapCache::insert(key, arrow);
    }
    p.drawPixmap(m_arrowBox, arrow, QRectF(0, 0, 40, 40));
  }
  // Runs are drawn in the order laid out, each with its own font and colour.
  for (const TextRun& run : m_runs) {
    p.setFont(run.font);
    p.setPen(run.colour);
    p.drawStaticText(run.topLeft, run.text);
  }
}
