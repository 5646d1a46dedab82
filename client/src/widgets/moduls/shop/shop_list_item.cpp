/*
 * Builds and paints the card of one shop offer on top of PictureTile. lookOf picks the fill and
 * opacity the base tile draws with, tapOf decides whether a tap reaches `onTap`, and the
 * constructor adds the info button that pins the offer to the shop information bar. paintEvent
 * lets the base tile paint first, then writes the label and the price into the two halves of the
 * area below the picture share, and a red "NEW" pill when the offer is new.
 */
#include "widgets/moduls/shop/shop_list_item.h"

#include <QPainter>
#include <QPainterPath>

#include "helper/app_fonts.h"
#include "helper/currency_helper.h"
#include "helper/theme.h"
#include "models/providers/info_bar_holders.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/text_fit.h"

namespace {

// The picture takes 7 of 13 parts of the inner height; paintEvent starts the text at the same
// share, so both uses must change together.
constexpr double pictureShare = 7.0 / 13.0;
// Item type 2 is ammunition: such offers stay tappable and are dimmed when unavailable.
constexpr int itemTypeAmmo = 2;

// Fits the text into at most two lines from 12 px down to 8 px, then centres the block vertically
// in `box`. Example: two lines at 10 px are 12 px high each, so the block starts 12 px above the
// box's centre.
void drawFitted(QPainter& p, const QString& text, const QRectF& box) {
  const TextFit::Fitted fitted =
      TextFit::fit(text, AppFonts::font(AppFonts::baloo, 12), 12, 8, box.width(), 2, box.height());
  p.setFont(fitted.font);
  const qreal lineHeight = fitted.font.pixelSize() * 1.2;
  const qreal top = box.center().y() - fitted.lines.size() * lineHeight / 2;
  for (int i = 0; i < fitted.lines.size(); ++i) {
    p.drawText(QRectF(box.left(), top + i * lineHeight, box.width(), lineHeight), Qt::AlignCenter, fitted.lines[i]);
  }
}

}  // namespace

PictureTile::Look ShopListItem::lookOf(const Offer& offer) {
  Look look;
  // Unavailable wins over in-cart: an offer that is both is grey.
  look.fill = offer.notAvailable ? greyFill() : offer.inCart ? Theme::color(Theme::lightAccent) : QColor(Qt::white);
  // `itemType` is optional, so an offer without an item type compares unequal to 2 and is never
  // dimmed.
  look.opacity = offer.notAvailable && offer.itemType == itemTypeAmmo ? 0.6 : 1.0;
  look.pictureShare = pictureShare;
  return look;
}

ShopListItem::ShopListItem(Offer offer, std::function<void(const QString& code)> onTap, QWidget* parent)
    : PictureTile(QStringLiteral("shopItem_") + offer.code, offer.image, QString(), lookOf(offer),
                  tapOf(offer, std::move(onTap)), parent),
      m_offer(std::move(offer)) {
  // The lambda holds its own copy of the offer, so the info button uses the values the card was
  // built with.
  m_info = addInfoButton(QStringLiteral("shopItemInfo_") + m_offer.code, [o = m_offer] {
    globalStateContainer().read(infoShopItemsProvider).addShopItem(o.code, {o.code, o.label, o.image, o.description});
  });
}

bool ShopListItem::tappable(const Offer& offer) { return !offer.notAvailable || offer.itemType == itemTypeAmmo; }

std::function<void()> ShopListItem::tapOf(const Offer& offer, std::function<void(const QString& code)> onTap) {
  // A card that can't be tapped, or that got no handler, passes an empty action to the base tile.
  if (!tappable(offer) || !onTap) return {};
  return [onTap = std::move(onTap), code = offer.code] { onTap(code); };
}

QString ShopListItem::priceText() const {
  // Ore prices are the raw amount, a space and the currency type, e.g. 5 and an ore name give "5 "
  // followed by that name.
  if (m_offer.coin) return CurrencyHelper::getStringValue(m_offer.price);
  return QString::number(m_offer.price) + QLatin1Char(' ') + m_offer.currencyType;
}

void ShopListItem::paintEvent(QPaintEvent* event) {
  PictureTile::paintEvent(event);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setOpacity(look().opacity);
  const int shadow = Theme::smallCardShadowOffset;
  const QRectF frame(1, 1, width() - shadow - 2, height() - shadow - 2);
  // The radius is capped at half the frame's shorter side, and the text area is pulled in by a
  // quarter radius on each side to stay clear of the corners.
  const qreal radius = std::min<qreal>(look().radius, std::min(frame.width(), frame.height()) / 2);
  const QRectF inner =
      frame.adjusted(look().inset + radius / 4, look().inset, -look().inset - radius / 4, -look().inset);
  const qreal textTop = inner.top() + inner.height() * pictureShare;
  const qreal half = (inner.bottom() - textTop) / 2;
  p.setPen(Theme::color(Theme::accent));
  drawFitted(p, m_offer.label, QRectF(inner.left(), textTop, inner.width(), half));
  drawFitted(p, priceText(), QRectF(inner.left(), textTop + half, inner.width(), half));
  // The badge ignores the card's opacity, so it stays bright on a dimmed card; it sits 34 x 16 at
  // the top right, half a radius in from the edge.
  if (m_offer.isNew) {
    p.setOpacity(1.0);
    QFont font = AppFonts::font(AppFonts::openSans, 7, QFont::Bold);
    p.setFont(font);
    const QRectF badge(frame.right() - radius / 2 - 34, frame.top() + 6, 34, 16);
    QPainterPath pill;
    pill.addRoundedRect(badge, 8, 8);
    p.fillPath(pill, QColor(Qt::red));
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, QStringLiteral("NEW"));
  }
}
