/*
 * Paints a boat's caption and, optionally, a health bar in one widget that has no child widgets.
 * paintEvent centres the caption in whatever height the bar leaves free. It then draws the bar 5
 * px above the bottom edge, centred horizontally, in the framed or plain style chosen at
 * construction, with the health text on top. Both bar styles take their fill width from
 * BoatItemActions::healthFraction, so a missing health value draws an empty track.
 */
#include "widgets/game/control_center/boat_info_widget.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "helper/theme.h"
#include "widgets/game/control_center/boat_item_actions.h"

namespace {

constexpr int textSize = 24;
constexpr int barWidth = 100;
constexpr int barHeight = 28;
// The sea map's plain bar: green on a grey-blue track.
constexpr QRgb plainTrack = 0xFFB8C7CBu;
constexpr QRgb plainFill = 0xFF4CAF50u;

void roundedBox(QPainter& p, const QRectF& box, QColor fill) {
  QPainterPath path;
  path.addRoundedRect(box, 10, 10);
  p.fillPath(path, fill);
}

}  // namespace

BoatInfoWidget::BoatInfoWidget(const QString& text, OptInt health, OptInt maxHealth, bool showHealth, QWidget* parent,
                               Bar bar)
    : QWidget(parent), m_text(text), m_health(health), m_maxHealth(maxHealth), m_showHealth(showHealth), m_bar(bar) {
  setObjectName(QStringLiteral("boatInfo"));
}

// Only the caption and the bar switch change here; the health values stay as they were
// constructed.
void BoatInfoWidget::showText(const QString& text, bool showHealth) {
  m_text = text;
  m_showHealth = showHealth;
  updateGeometry();
  update();
}

QString BoatInfoWidget::healthText() const {
  return QStringLiteral("HP: %1/%2").arg(m_health.value_or(0)).arg(m_maxHealth.value_or(0));
}

// Two 24 px text lines, 10 of margin and the bar give 48 + 10 + 28 = 86, whether or not the bar
// shows.
QSize BoatInfoWidget::sizeHint() const { return QSize(200, 2 * textSize + 10 + barHeight); }

void BoatInfoWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int barSpace = m_showHealth ? barHeight : 0;
  // When the bar shows, the text box loses its 28 px. At height 86 that leaves 86 - 10 - 28 = 48,
  // which is room for two lines of 24.
  const QRectF textBox(5, 5, width() - 10, height() - 10 - barSpace);
  p.setFont(AppFonts::font(AppFonts::baloo, textSize, QFont::Bold));
  p.setPen(Theme::color(Theme::accent));
  p.drawText(textBox, Qt::AlignCenter | Qt::TextWordWrap, m_text);
  if (!m_showHealth) return;
  // The health text is drawn after either bar, so it sits on top of the fill.
  const QRectF box((width() - barWidth) / 2.0, height() - barHeight - 5, barWidth, barHeight);
  if (m_bar == Bar::Plain) {
    paintPlainBar(p, box);
  } else {
    paintFramedBar(p, box);
  }
  p.setFont(AppFonts::font(AppFonts::baloo, 13, QFont::Bold));
  p.setPen(Qt::white);
  p.drawText(box, Qt::AlignCenter, healthText());
}

void BoatInfoWidget::paintFramedBar(QPainter& p, const QRectF& white) const {
  // The white box with 10 of margin left and right, the gold frame inside it
  // and the amber box holding the bar.
  roundedBox(p, white, Qt::white);
  // For the 100 x 28 box the frame is 75 x 23: 12 in from the left, 13 from the right, 2 from the
  // top and 3 from the bottom. Its shadow is the same rectangle moved by 1, 1.
  const QRectF frame = white.adjusted(10 + 2, 2, -10 - 3, -3);
  roundedBox(p, frame.translated(1, 1), Theme::color(Theme::cardShadow));
  roundedBox(p, frame, Theme::color(Theme::healthFrame));
  const QRectF bar = frame.adjusted(3, 2, -3, -2);
  roundedBox(p, bar, Theme::color(Theme::healthBox));
  const double fraction = BoatItemActions::healthFraction(m_health, m_maxHealth);
  if (fraction > 0) {
    QLinearGradient fill(bar.topLeft(), bar.topRight());
    fill.setColorAt(0, QColor(0xFFAED581u));
    fill.setColorAt(1, QColor(0xFF4CAF50u));
    QPainterPath filled;
    // The fill is the inner bar cut to the fraction. The inner bar is 69 wide, so half health
    // fills 34.5 px with rounded ends.
    filled.addRoundedRect(QRectF(bar.left(), bar.top(), bar.width() * fraction, bar.height()), 10, 10);
    p.fillPath(filled, fill);
  }
}

void BoatInfoWidget::paintPlainBar(QPainter& p, const QRectF& box) const {
  p.fillRect(box, QColor(plainTrack));
  const double fraction = BoatItemActions::healthFraction(m_health, m_maxHealth);
  // The plain bar has square corners: a track the size of the box and a fill of box width times
  // fraction.
  if (fraction > 0) p.fillRect(QRectF(box.left(), box.top(), box.width() * fraction, box.height()), QColor(plainFill));
}
