/*
 * Paints the asset tile as a single widget: a rounded card with a shadow, the picture, a fitted
 * label, text lines and a count badge. The text lines come from the options once, in the
 * constructor. cardRect leaves room above and to the right for the badge and at the bottom right
 * for the shadow. A press followed by a release that TapGesture accepts calls tap, which hands the
 * code, the section and the location (empty when none was given) to the tap action inside guarded.
 */
#include "widgets/moduls/market/market_list_item.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "helper/app_fonts.h"
#include "helper/guard.h"
#include "helper/theme.h"
#include "widgets/kit/fitted_picture.h"
#include "widgets/kit/text_fit.h"

namespace {

constexpr int shadow = Theme::smallCardShadowOffset;
constexpr int badgeAbove = 8;    // the badge's top above the card's top edge
constexpr int badgeOutside = 4;  // its right edge outside the card's right edge
constexpr int radius = 15;
constexpr int inset = 4;
constexpr qreal lineHeight = 15;
constexpr QRgb badgeRed = 0xFFE53935u;
constexpr QRgb badgeAmber = 0xFFFDC130u;

// Lines are added in this order: the counts line (bids first, tab-separated), the price line, then
// the single-count line. With bids 3 and listings 5 and default options, the result is
// ["S:3\tB:5"]. When onlySellOrBuy is set and both counts are 0, an empty line still takes its
// row.
QStringList textLines(const MarketListItem::Options& o) {
  QStringList lines;
  if (o.showCounters) {
    lines << QStringLiteral("S:%1\tB:%2").arg(o.biddingCount).arg(o.listingCount);
  }
  if (o.showPrice) lines << QStringLiteral("1 BCH");
  if (o.onlySellOrBuy) {
    if (o.listingCount != 0) {
      lines << QStringLiteral("B:%1").arg(o.listingCount);
    } else if (o.biddingCount != 0) {
      lines << QStringLiteral("S:%1").arg(o.biddingCount);
    } else {
      lines << QString();
    }
  }
  return lines;
}

}  // namespace

MarketListItem::MarketListItem(const QString& code, const QString& section, TapAction onTap, const QString& image,
                               const QString& label, Options options, QWidget* parent)
    : QWidget(parent),
      m_code(code),
      m_section(section),
      m_onTap(std::move(onTap)),
      m_picture(image),
      m_label(label),
      m_options(std::move(options)),
      m_lines(textLines(m_options)) {
  setObjectName(QStringLiteral("marketListItem_") + section + QLatin1Char('_') + code);
  setCursor(Qt::PointingHandCursor);
}

QString MarketListItem::badgeText() const {
  // Listings 2 plus bids 3 gives "5"; a sum of 0 or less gives "", and no badge is painted.
  const qint64 count = m_options.listingCount + m_options.biddingCount;
  return count > 0 ? QString::number(count) : QString();
}

QColor MarketListItem::badgeFill() const { return QColor(m_options.isNew ? badgeRed : badgeAmber); }

QColor MarketListItem::badgeTextColour() const {
  return m_options.isNew ? QColor(Qt::white) : Theme::color(Theme::accent);
}

void MarketListItem::tap() {
  if (!m_onTap) return;
  guarded("market tile", [this] { m_onTap(m_code, m_section, m_options.locationCode.value_or(QString())); });
}

QRectF MarketListItem::cardRect() const {
  // Starts 1 px in, so the 1 px border is not clipped. It stays badgeAbove below the top and
  // badgeOutside plus the shadow offset clear of the right edge.
  return QRectF(1, badgeAbove + 1, width() - badgeOutside - shadow - 2, height() - badgeAbove - shadow - 2);
}

void MarketListItem::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF card = cardRect();
  QPainterPath outline;
  // The radius is capped at half the smaller side: a card 20 px high gets r = 10 and becomes a
  // pill, with no overlapping arcs.
  const qreal r = std::min<qreal>(radius, std::min(card.width(), card.height()) / 2);
  outline.addRoundedRect(card, r, r);
  // The shadow goes down first, offset, and the white card covers all of it but the offset strip.
  p.fillPath(outline.translated(shadow, shadow), Theme::color(Theme::cardShadow));
  p.fillPath(outline, Qt::white);
  p.setPen(QPen(Theme::color(Theme::cardBorder), 1));
  p.drawPath(outline);

  // The extra r/3 on each side keeps text and picture away from the rounded corners: with r = 15
  // the inset is 4 + 5 = 9 px.
  const QRectF inner = card.adjusted(inset + r / 3, inset, -inset - r / 3, -inset);
  // One row for the label plus one per text line, capped at the inner height; the picture takes
  // the rest. Two lines give 15 × 3 = 45.
  const qreal textHeight = std::min(inner.height(), lineHeight * static_cast<qreal>(1 + m_lines.size()));
  const QRectF pictureBox(inner.left(), inner.top(), inner.width(), inner.height() - textHeight);
  m_picture.draw(p, pictureBox);

  p.setPen(Theme::color(Theme::accent));
  qreal top = pictureBox.bottom();
  // Fitted for a single line between sizes 13 and 9 within the inner width; only the first fitted
  // line is drawn.
  const TextFit::Fitted label =
      TextFit::fit(m_label, AppFonts::font(AppFonts::baloo, 13, QFont::Bold), 13, 9, inner.width(), 1, lineHeight);
  p.setFont(label.font);
  p.drawText(QRectF(inner.left(), top, inner.width(), lineHeight), Qt::AlignHCenter | Qt::AlignVCenter,
             label.lines.value(0));
  p.setFont(AppFonts::font(AppFonts::baloo, 12));
  for (const QString& line : m_lines) {
    top += lineHeight;
    const QRectF row(inner.left(), top, inner.width(), lineHeight);
    // A tab splits the line into two halves, each centred in half the row's width.
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    if (tab < 0) {
      p.drawText(row, Qt::AlignHCenter | Qt::AlignVCenter, line);
    } else {
      const QRectF half(row.left(), row.top(), row.width() / 2, row.height());
      p.drawText(half, Qt::AlignHCenter | Qt::AlignVCenter, line.left(tab));
      p.drawText(half.translated(half.width(), 0), Qt::AlignHCenter | Qt::AlignVCenter, line.mid(tab + 1));
    }
  }

  const QString badge = badgeText();
  if (!badge.isEmpty()) {
    const QFont font = AppFonts::font(AppFonts::openSans, 10, QFont::Bold);
    // The pill is the font height plus 6 high, and at least as wide as it is high, so one digit
    // gives a circle; longer text adds 6 px on each side.
    const qreal side = QFontMetricsF(font).height() + 6;
    const qreal w = std::max(side, QFontMetricsF(font).horizontalAdvance(badge) + 12);
    // The pill's right edge is badgeOutside past the card's right edge, and its top is badgeAbove
    // above the card's top edge.
    const QRectF pill(card.right() + badgeOutside - w, card.top() - badgeAbove, w, side);
    p.setPen(Qt::NoPen);
    p.setBrush(badgeFill());
    p.drawRoundedRect(pill, side / 2, side / 2);
    p.setPen(badgeTextColour());
    p.setFont(font);
    p.drawText(pill, Qt::AlignCenter, badge);
  }
}

void MarketListItem::mousePressEvent(QMouseEvent* event) { m_tapGesture.press(*event); }

void MarketListItem::mouseReleaseEvent(QMouseEvent* event) {
  if (m_tapGesture.release(*event, *this)) tap();
  // The base class still receives the release after the tap has run.
  QWidget::mouseReleaseEvent(event);
}
