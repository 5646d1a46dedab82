/*
 * Draws one won asset as a white rounded card: its picture, its name and quantity on a row below,
 * and a tier tag in the top-left corner. All geometry is computed by hand in resizeEvent, which
 * also rescales the picture and refits the three texts to their new boxes, so nothing is placed
 * before the first resize.
 */
#include "widgets/common_widgets/battle_spoils_item.h"

#include <QPainter>

#include "helper/app_fonts.h"
#include "helper/theme.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/text_fit.h"

namespace {

inline constexpr int fullTextSize = 12;
inline constexpr int smallestTextSize = 11;
inline constexpr int cornerRadius = 8;
inline constexpr int inset = 4;

// Plain text only, so asset names are never read as rich text; the palette gives them the accent
// colour.
QLabel* makeText(const QString& text, Qt::Alignment alignment, const QString& objectName, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment | Qt::AlignVCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Theme::color(Theme::accent));
  label->setPalette(palette);
  return label;
}

// Sets `full` into `label` at 12 px, or 11 px when that fits and 12 does not;
// what still does not fit is cut in its middle, so the end of a name stays.
void fitInto(QLabel* label, const QString& full) {
  // One line, as wide as the label and up to 4 px taller than it. Only the first fitted line is
  // used, and the full text becomes the tooltip whenever what is shown differs from it.
  const TextFit::Fitted fitted = TextFit::fit(full, AppFonts::font(AppFonts::baloo, fullTextSize, QFont::Bold),
                                              fullTextSize, smallestTextSize, label->width(), 1, label->height() + 4);
  label->setFont(fitted.font);
  label->setText(fitted.lines.value(0));
  label->setToolTip(label->text() == full ? QString() : full);
}

}  // namespace

BattleSpoilsItem::BattleSpoilsItem(const QString& label, const QString& picture, int quantity, int tier,
                                   QWidget* parent)
    : QWidget(parent),
      m_label(label),
      m_picturePath(picture),
      m_quantityText(QString::number(quantity)),
      m_tierText(QStringLiteral("T") + QString::number(tier)),
      m_picture(new QLabel(this)),
      m_name(makeText(label, Qt::AlignLeft, QStringLiteral("battleSpoilsLabel"), this)),
      m_quantity(makeText(m_quantityText, Qt::AlignRight, QStringLiteral("battleSpoilsQuantity"), this)),
      m_tier(makeText(m_tierText, Qt::AlignLeft, QStringLiteral("battleSpoilsTier"), this)) {
  setObjectName(QStringLiteral("battleSpoilsItem"));
  m_picture->setObjectName(QStringLiteral("battleSpoilsPicture"));
  m_picture->setAlignment(Qt::AlignCenter);
}

void BattleSpoilsItem::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A 4 px inset on every side; the picture takes the top 70 % of what remains.
  const QRect inner = rect().adjusted(inset, inset, -inset, -inset);
  // For a 140 x 84 cell: inner 132 x 76, picture 76 * 7 / 10 = 53 high, text row 23 high, name 132
  // * 11 / 13 = 111 wide, quantity 21 wide.
  const int pictureHeight = inner.height() * 7 / 10;
  m_picture->setGeometry(inner.x(), inner.y(), inner.width(), pictureHeight);
  // The picture is reloaded and scaled down on every resize to fit its new box.
  m_picture->setPixmap(ShellImages::scaledDown(ShellImages::image(m_picturePath), m_picture->size()));
  const int rowTop = inner.y() + pictureHeight;
  const int nameWidth = inner.width() * 11 / 13;
  m_name->setGeometry(inner.x(), rowTop, nameWidth, inner.height() - pictureHeight);
  m_quantity->setGeometry(inner.x() + nameWidth, rowTop, inner.width() - nameWidth, inner.height() - pictureHeight);
  // The tier tag lies over the left half of the picture's top, 18 px high; raise keeps it drawn
  // above the picture label.
  m_tier->setGeometry(inner.x(), inner.y(), inner.width() / 2, fullTextSize + 6);
  m_tier->raise();
  // Refitting comes after the geometry is set, since each fit reads its label's current size.
  fitTexts();
}

void BattleSpoilsItem::fitTexts() {
  fitInto(m_name, m_label);
  fitInto(m_quantity, m_quantityText);
  fitInto(m_tier, m_tierText);
}

// Only the white rounded background is painted, antialiased for smooth corners; the child labels
// draw everything else.
void BattleSpoilsItem::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
}
