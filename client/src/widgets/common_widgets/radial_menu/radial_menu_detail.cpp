/*
 * Draws and runs an open radial menu and its centre disc. RadialMenuDetail computes its layout
 * once from the config, loads the item icons, optionally adds a RadialDisc that follows an info
 * cell, and animates t from 0 to 1 as soon as it is built; painting and hit-testing both place
 * items through RadialGeometry at the current t. open pushes the widget as a modal route on the
 * context's navigator and then keeps it sized to that route. A press and its release must land on
 * the same target to count, every closing path sets m_closing first so later input is ignored,
 * closeRoute acts at most once, and notifyClose calls the close callback at most once.
 */
#include "widgets/common_widgets/radial_menu/radial_menu_detail.h"

#include <QEasingCurve>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "helper/guard.h"
#include "helper/theme.h"
#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/common_widgets/radial_menu/disc_fit.h"
#include "widgets/kit/navigator.h"
#include "widgets/kit/shell_images.h"

namespace {

using RadialGeometry::Variant;

// Closing runs t back to 0 in a quarter of the opening time.
constexpr int reverseShare = 4;
// Drawn in every paint of the disc, on top of the base when there is one.
constexpr QRgb discFill = 0x80FFFFFFu;

// Eases the closing run only; the opening uses an out-bounce curve.
QEasingCurve fastOutSlowIn() {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
  return curve;
}

// Under a scrim the disc covers the card it opened from: opaque in the
// colour it shows over a bare dialog card, so nothing of the card's own
// texts shows through while the disc looks as before.
QColor discBase(const QColor& scrim, int alpha) {
  // Blends the scrim over the card colour channel by channel; e.g. card channel 200 under scrim
  // channel 0 at alpha 128 gives (200*127 + 0*128)/255 = 99.
  const QColor card = Theme::color(Theme::lightAccent);
  const auto mix = [alpha](int under, int over) { return (under * (255 - alpha) + over * alpha) / 255; };
  return QColor(mix(card.red(), scrim.red()), mix(card.green(), scrim.green()), mix(card.blue(), scrim.blue()));
}

// Each icon is loaded and scaled once, into an iconSize square keeping its aspect ratio; an image
// that fails to load gives a null pixmap, and drawItem then skips that item.
QPixmap iconOf(const RadialMenuItem& item) {
  const QImage image = ShellImages::image(item.imagePath);
  if (image.isNull()) return {};
  const int side = static_cast<int>(item.iconSize);
  return QPixmap::fromImage(image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

RadialDisc::RadialDisc(const CellDef<Cell<InfoWidget>>& cell, QSize size, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("radialMenuDisc"));
  setFixedSize(size);
  // The ellipse mask limits both painting and mouse input to the circle, so the square's corners
  // do not belong to the disc.
  setMask(QRegion(rect(), QRegion::Ellipse));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setAlignment(Qt::AlignCenter);
  // Shows the cell's current maker at once, then rebuilds the content on every change the listener
  // reports.
  auto& source = globalStateContainer().read(cell);
  show(source.value());
  listen(this, source, [this](const InfoWidget& maker) { show(maker); });
}

void RadialDisc::show(const InfoWidget& maker) {
  // The old content goes first, so an empty maker or a maker returning null leaves the disc empty;
  // m_content is a QPointer, so content already destroyed elsewhere reads as null here.
  delete m_content;
  if (!maker) return;
  guarded("radial menu disc", [&] {
    m_content = maker(this);
    if (!m_content) return;
    // The content takes no taps: a tap anywhere on the disc closes the menu.
    for (QWidget* child : m_content->findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_content->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The texts are fitted to the disc's width before the content joins the layout.
    DiscFit::fit(m_content, width());
    layout()->addWidget(m_content);
    layout()->setAlignment(m_content, Qt::AlignCenter);
  });
}

// Two layers: the opaque base when one is set, then the translucent fill, both limited to the
// circle by the mask.
void RadialDisc::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  if (m_base.isValid()) {
    painter.setBrush(m_base);
    painter.drawEllipse(rect());
  }
  painter.setBrush(QColor::fromRgba(discFill));
  painter.drawEllipse(rect());
}

void RadialDisc::mouseReleaseEvent(QMouseEvent* event) {
  // Accepted so the release stays with the disc and does not also reach the menu's own release
  // handler; tapped fires only when the release ends inside the disc.
  event->accept();
  if (rect().contains(event->position().toPoint())) Q_EMIT tapped();
}

RadialMenuDetail::RadialMenuDetail(std::vector<RadialMenuItem> items, Config config, QWidget* parent)
    : QWidget(parent), m_items(std::move(items)), m_config(std::move(config)) {
  setObjectName(QStringLiteral("radialMenu"));
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // The layout is computed once; a caller's duration then replaces the variant's, so both the
  // opening and the quarter-length closing follow it.
  m_layout = RadialGeometry::layoutFor(m_config.variant, m_config.reference, m_config.bounds, m_config.area);
  if (m_config.duration) m_layout.duration = *m_config.duration;
  m_icons.reserve(m_items.size());
  for (const RadialMenuItem& item : m_items) m_icons.push_back(iconOf(item));
  if (m_config.infoCell) {
    // The disc takes the layout's centre box, in this widget's coordinates.
    m_disc = new RadialDisc(*m_config.infoCell, m_layout.centre.size().toSize(), this);
    m_disc->move(m_layout.centre.topLeft().toPoint());
    connect(m_disc, &RadialDisc::tapped, this, [this] { closeAnimated(true); });
    // Only under a visible scrim does the disc get an opaque base.
    if (m_layout.scrimAlpha > 0) m_disc->setBase(discBase(m_config.scrimColor, m_layout.scrimAlpha));
  }
  m_animation.setStartValue(0.0);
  m_animation.setEndValue(1.0);
  m_animation.setDuration(static_cast<int>(m_layout.duration.count()));
  // The opening eases with a bounce; each step stores t and repaints, so paint and hit-tests
  // follow the animation.
  m_animation.setEasingCurve(QEasingCurve::OutBounce);
  connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    m_t = value.toDouble();
    update();
  });
  m_animation.start();
}

// On failure the detail is deleted here, so a caller must not touch it after a null return.
ModalRoute* RadialMenuDetail::open(QWidget* context, RadialMenuDetail* detail) {
  Navigator* navigator = Navigator::of(context);
  if (!navigator || !navigator->window()) {
    delete detail;
    return nullptr;
  }
  RouteOptions options;
  options.dismissible = false;  // the menu closes itself, with its animation
  options.barrierColor = Qt::transparent;
  options.name = QStringLiteral("radialMenu");
  detail->resize(navigator->window()->size());
  ModalRoute* route = navigator->push(detail, options);
  detail->m_route = route;
  // Recorded only after the push, so the opening resize is never taken as a change by resizeEvent.
  detail->m_firstSize = detail->size();
  // Lets eventFilter follow the route's later resizes.
  route->installEventFilter(detail);
  detail->setFocus(Qt::OtherFocusReason);
  return route;
}

int RadialMenuDetail::indexOf(const QString& name) const {
  for (int i = 0; i < count(); ++i)
    if (item(i).name == name) return i;
  return -1;
}

QPointF RadialMenuDetail::itemCentre(int index) const {
  return RadialGeometry::itemCentre(m_layout, index, count(), m_t);
}

void RadialMenuDetail::setProgress(double t) {
  // Stopping first keeps a running animation's next step from overwriting t.
  m_animation.stop();
  m_t = t;
  update();
}

void RadialMenuDetail::drawItem(QPainter& painter, int index) const {
  const QPixmap& icon = m_icons.at(static_cast<size_t>(index));
  // At t 0 nothing is drawn; at t 0.5 the icon is drawn at half its size after half a turn, at the
  // position RadialGeometry gives for that t.
  if (icon.isNull() || m_t <= 0) return;
  painter.save();
  painter.translate(itemCentre(index));
  painter.rotate(m_t * 360.0);
  painter.scale(m_t, m_t);
  painter.drawPixmap(QPointF(-icon.width() / 2.0, -icon.height() / 2.0), icon);
  painter.restore();
}

void RadialMenuDetail::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (m_layout.scrimAlpha > 0) {
    QColor scrim = m_config.scrimColor;
    scrim.setAlpha(m_layout.scrimAlpha);
    painter.fillRect(rect(), scrim);
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < count(); ++i) drawItem(painter, i);
  if (!m_config.childCopy.isNull()) painter.drawPixmap(m_layout.centre.topLeft(), m_config.childCopy);
}

int RadialMenuDetail::itemAt(QPointF point) const {
  // The hit radius and each item's position are both taken at the current t, so hits follow the
  // items as they open and close.
  const double reach = RadialGeometry::hitRadius(m_t);
  // The item drawn last lies on top.
  for (int i = count() - 1; i >= 0; --i) {
    const QPointF delta = point - itemCentre(i);
    if (std::hypot(delta.x(), delta.y()) <= reach) return i;
  }
  return -1;
}

RadialMenuDetail::Target RadialMenuDetail::targetAt(QPointF point, int* index) const {
  *index = -1;
  // The card copy wins where the centre box overlaps an item; index stays -1 for the copy and for
  // the scrim.
  if (!m_config.childCopy.isNull() && m_layout.centre.contains(point)) return Target::Copy;
  *index = itemAt(point);
  return *index >= 0 ? Target::Item : Target::Scrim;
}

void RadialMenuDetail::mousePressEvent(QMouseEvent* event) {
  event->accept();
  hideTooltip();
  // Any press hides the tooltip; only a left press while not closing is recorded.
  if (m_closing || event->button() != Qt::LeftButton) return;
  m_pressed = targetAt(event->position(), &m_pressedIndex);
}

void RadialMenuDetail::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // The press record is cleared before the early return, so a stale press never pairs with a later
  // release.
  const Target pressed = std::exchange(m_pressed, Target::None);
  if (m_closing || event->button() != Qt::LeftButton) return;
  int index = -1;
  const Target released = targetAt(event->position(), &index);
  // Press and release must hit the same target and the same item; dragging from one item to
  // another, or from an item to the scrim, does nothing.
  if (released != pressed || index != m_pressedIndex) return;
  switch (released) {
    case Target::Item:
      tapItem(index);
      break;
    case Target::Copy:
      closeAnimated(false);
      break;
    case Target::Scrim:
      closeAnimated(true);
      break;
    case Target::None:
      break;
  }
}

void RadialMenuDetail::mouseMoveEvent(QMouseEvent* event) {
  if (m_closing) return;
  setHovered(itemAt(event->position()));
}

void RadialMenuDetail::leaveEvent(QEvent*) {
  if (!m_closing) setHovered(-1);
}

// Tooltip items get no hover callbacks; their text is shown on the ToolTip event instead. The old
// item's exit runs before the new item's enter.
void RadialMenuDetail::setHovered(int index) {
  if (index == m_hovered) return;
  const int left = std::exchange(m_hovered, index);
  hideTooltip();
  if (left >= 0) {
    const RadialMenuItem& was = item(left);
    if (!was.tooltip && was.onHoverExit) guarded("radial item hover exit", was.onHoverExit);
  }
  if (index >= 0) {
    const RadialMenuItem& now = item(index);
    if (!now.tooltip && now.onHoverEnter) guarded("radial item hover enter", now.onHoverEnter);
  }
}

ButtonTooltip* RadialMenuDetail::tooltipOver(int index) {
  if (!m_tooltipArea) {
    // Created once, on first use, and kept hidden; it only gives the bubble a geometry to hang
    // from.
    m_tooltipArea = new QWidget(this);
    m_tooltipArea->setObjectName(QStringLiteral("radialMenuTooltipArea"));
    m_tooltipArea->hide();
  }
  const RadialMenuItem& shown = item(index);
  // With the defaults half is 60/2 + 10 = 40, an 80 px square centred on the item where it stands
  // now.
  const double half = shown.iconSize / 2 + shown.margin;
  m_tooltipArea->setGeometry(QRectF(itemCentre(index) - QPointF(half, half), QSizeF(2 * half, 2 * half)).toRect());
  return ButtonTooltip::attach(m_tooltipArea, shown.tooltipText);
}

void RadialMenuDetail::hideTooltip() {
  if (ButtonTooltip* tooltip = ButtonTooltip::of(m_tooltipArea)) tooltip->hideBubble();
}

bool RadialMenuDetail::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    // The pointer rests: the bubble of the tooltip item under it.
    if (!m_closing && m_hovered >= 0 && item(m_hovered).tooltip) tooltipOver(m_hovered)->showBubble();
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

void RadialMenuDetail::tapItem(int index) {
  // The route goes first; the item's command then runs on what lies below.
  const std::function<void()> command = item(index).onTap;
  m_closing = true;
  hideTooltip();
  closeRoute();
  if (command) guarded("radial item", command);
}

void RadialMenuDetail::closeAnimated(bool notify) {
  // m_closing makes this run once; after an item tap or a resize close it returns at once.
  if (m_closing) return;
  m_closing = true;
  hideTooltip();
  m_animation.stop();
  m_animation.setStartValue(m_t);
  m_animation.setEndValue(0.0);
  m_animation.setEasingCurve(fastOutSlowIn());
  // From wherever t stands; e.g. a 1200 ms opening gives a 300 ms closing.
  m_animation.setDuration(static_cast<int>(m_layout.duration.count() / reverseShare));
  connect(&m_animation, &QVariantAnimation::finished, this, [this] { closeRoute(); });
  m_animation.start();
  // The close callback runs as the closing starts, not after the animation ends.
  if (notify) notifyClose();
}

void RadialMenuDetail::closeOnResize() {
  // Checks m_closed rather than m_closing, so it still ends a menu whose animated closing is
  // running, stopping that animation at once.
  if (m_closed) return;
  m_closing = true;
  hideTooltip();
  closeRoute();
  notifyClose();
}

void RadialMenuDetail::notifyClose() {
  if (std::exchange(m_notified, true)) return;
  if (m_config.onClose) guarded("radial menu close", m_config.onClose);
}

void RadialMenuDetail::closeRoute() {
  if (m_closed) return;
  m_closed = true;
  m_animation.stop();
  if (m_route) m_route->close();
}

void RadialMenuDetail::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    closeAnimated(true);
    return;
  }
  QWidget::keyPressEvent(event);
}

void RadialMenuDetail::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Only the sea-map menu reacts, and only once open has recorded m_firstSize.
  if (m_config.variant != Variant::Game || !m_firstSize) return;
  if (size() != *m_firstSize && !m_closed) {
    // Deferred out of the resize handler; closeOnResize's own m_closed check makes extra queued
    // timers do nothing.
    QTimer::singleShot(1, this, [this] { closeOnResize(); });
  }
}

bool RadialMenuDetail::eventFilter(QObject* watched, QEvent* event) {
  // Keeps the menu covering the route as the route resizes; for the sea map that resize then leads
  // to resizeEvent's close.
  if (watched == m_route && event->type() == QEvent::Resize) resize(m_route->size());
  return QWidget::eventFilter(watched, event);
}
