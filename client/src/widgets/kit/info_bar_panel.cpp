/*
 * Builds the information side column: InfoBarPanel shows either an intro card or a list of cards
 * in a scroll area, and InfoBarCard is the card frame bars fill through column(). Cards come
 * either made (setCards) or lazy (setLazyCards), where each card gets a fixed-height empty slot at
 * once and its maker runs only when makeCardsInView finds the slot near the view. The event filter
 * on the content and viewport reruns that check on each scroll or resize while makers remain.
 * m_slots and m_makers are the shared state: a slot without a maker counts as made.
 */
#include "widgets/kit/info_bar_panel.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

#include "helper/app_fonts.h"
#include "helper/guard.h"
#include "helper/theme.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/list_scroll_bar.h"
#include "widgets/kit/tight_label.h"

namespace {

constexpr int cardRadius = 30;

// The same picture serves as the background strip of every card and of the intro.
QImage stripPicture() { return ShellImages::image(QStringLiteral("assets/buttons/information-background.png")); }

// The width of the background strip on a card `height` high.
qreal stripWidth(qreal height) {
  const QImage background = stripPicture();
  if (background.isNull() || background.height() <= 0) return 0;
  // Keeps the picture's aspect: for a picture 60 wide and 400 high, a 200-high card gets a 30-wide
  // strip; no image gives 0.
  return background.width() * height / background.height();
}

// The strip of a card `rect`: as wide as the picture is at 200 high, at most
// 30 % of the card.
qreal stripWidthIn(const QRectF& rect) {
  // A card 300 x 250 gets the strip width at 200 high, but never more than 90.
  return std::min(stripWidth(std::min<qreal>(rect.height(), 200)), rect.width() * 0.3);
}

// The white card with its border and background picture in `rect`; the
// picture stands at most `stripHeight` high, at the card's bottom left.
void paintCard(QPainter& painter, const QRectF& rect, qreal stripHeight = 1e9) {
  // The default stripHeight is large enough that the picture takes the card's whole height.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  QPainterPath outline;
  outline.addRoundedRect(rect, cardRadius, cardRadius);
  painter.fillPath(outline, Qt::white);
  const QImage background = stripPicture();
  if (!background.isNull() && background.height() > 0) {
    painter.save();
    // Clipping to the rounded outline keeps the picture inside the card's corners.
    painter.setClipPath(outline);
    const qreal height = std::min(rect.height(), stripHeight);
    const qreal width = stripWidthIn(QRectF(rect.left(), rect.top(), rect.width(), height));
    // The strip is anchored at the bottom, so on a card taller than stripHeight it stands only in
    // the lower part.
    painter.drawImage(QRectF(rect.left(), rect.bottom() - height, width, height), background);
    painter.restore();
  }
  painter.setPen(QPen(Theme::color(Theme::cardBorder), 1));
  // Drawn last so the border stays over the picture.
  painter.drawPath(outline);
}

// The intro card: fills the column and scrolls when its text is longer.
class IntroCard final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Inset 5 px on each side, plus half a pixel so the 1 px border falls on whole pixels; the
    // strip is at most 200 high.
    paintCard(painter, QRectF(rect()).adjusted(5.5, 5.5, -5.5, -5.5), 200);
  }
};

}  // namespace

InfoBarCard::InfoBarCard(int height, const QString& objectName, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent),
      m_column(new QVBoxLayout(this)),
      m_close(new ImageButton(QStringLiteral("assets/buttons/close-x.png"), QSize(crossSide, crossSide),
                              objectName + QStringLiteral("Close"), this)) {
  setObjectName(objectName);
  // The widget is crossOverlap taller than the card, room for the cross above it.
  setFixedHeight(height + crossOverlap);
  // A first left margin from the strip at the given height; resizeEvent replaces it once the
  // width, and so the 30 % cap, is known. Top and right margins add crossOverlap because the card
  // starts that far inside the widget there.
  m_column->setContentsMargins(static_cast<int>(stripWidth(std::min(height, 200))) + 10, crossOverlap + 15,
                               crossOverlap + 20, 15);
  m_column->setSpacing(6);
  m_close->setCursor(Qt::PointingHandCursor);
  // The callback is moved into the lambda; a null one makes the click do nothing.
  connect(m_close, &QAbstractButton::clicked, this, [onClose = std::move(onClose)] {
    if (onClose) onClose();
  });
}

void InfoBarCard::setPicture(const QString& path, int width) {
  m_picture = ShellImages::image(path);
  m_pictureWidth = width;
  update();
}

QRectF InfoBarCard::stripRect() const {
  const QRectF card = cardRect();
  return QRectF(card.topLeft(), QSizeF(stripWidthIn(card), card.height()));
}

QRectF InfoBarCard::cardRect() const {
  // The card starts crossOverlap down and ends crossOverlap short of the right edge, where the 30
  // px cross at (width - 30, 0) overhangs it; the halves keep the 1 px border sharp.
  return QRectF(0.5, crossOverlap + 0.5, width() - crossOverlap - 1.0, height() - crossOverlap - 1.0);
}

void InfoBarCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintCard(painter, cardRect());
  if (m_picture.isNull()) return;
  // The strip is inset 6 at the sides and 12 at top and bottom: a 90 x 200 strip leaves 78 x 176.
  const QRectF strip = stripRect().adjusted(6, 12, -6, -12);
  const QSizeF box(std::min<qreal>(m_pictureWidth, strip.width()), strip.height() / 2);
  QSizeF size = QSizeF(m_picture.size());
  // The picture is only scaled down, never up, into at most `m_pictureWidth` and half the inset
  // strip's height.
  if (size.width() > box.width() || size.height() > box.height()) size = size.scaled(box, Qt::KeepAspectRatio);
  // Centred across the strip and placed at its top.
  painter.drawImage(QRectF(QPointF(strip.center().x() - size.width() / 2, strip.top()), size), m_picture);
}

void InfoBarCard::resizeEvent(QResizeEvent*) {
  const QMargins margins = m_column->contentsMargins();
  // Only the left margin follows the strip; the others keep what the constructor set.
  m_column->setContentsMargins(static_cast<int>(stripRect().width()) + 10, margins.top(), margins.right(),
                               margins.bottom());
  m_close->move(width() - crossSide, 0);
  // Raised so that widgets added to the column later never cover the cross.
  m_close->raise();
}

InfoBarPanel::InfoBarPanel(const QString& introText, const QString& objectName, QWidget* parent)
    : QWidget(parent),
      m_area(new QScrollArea(this)),
      m_content(new QWidget),
      m_list(new QVBoxLayout(m_content)),
      m_introText(introText) {
  setObjectName(objectName);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(5, 5, 0, 5);
  column->addWidget(m_area);
  m_area->setObjectName(objectName + QStringLiteral("List"));
  m_area->setFrameShape(QFrame::NoFrame);
  // Resizable, so the content is always as wide as the viewport and only grows down.
  m_area->setWidgetResizable(true);
  m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_area->verticalScrollBar()->setStyleSheet(listScrollBarStyle());
  m_area->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
  m_area->viewport()->setAutoFillBackground(false);
  m_content->setAutoFillBackground(false);
  m_content->setStyleSheet(QStringLiteral("background: transparent;"));
  m_list->setContentsMargins(5, 5, 5, 5);
  m_list->setSpacing(10);
  m_area->setWidget(m_content);
  // A scroll moves the content, a new size changes the view: the cards
  // coming into sight are made then.
  m_content->installEventFilter(this);
  m_area->viewport()->installEventFilter(this);
  // Starts with the intro card until cards are given.
  setCards({});
}

QWidget* InfoBarPanel::makeIntro(const QString& text) {
  auto* intro = new IntroCard;
  intro->setObjectName(objectName() + QStringLiteral("Intro"));
  auto* column = new QVBoxLayout(intro);
  // A short intro card has the background strip all down its left side.
  if (m_introHeight > 0) {
    column->setContentsMargins(static_cast<int>(stripWidth(m_introHeight)) + 10, 15, 15, 15);
  } else {
    column->setContentsMargins(25, 25, 25, 25);
  }
  column->setSpacing(10);
  auto* picture = new QLabel(intro);
  picture->setPixmap(
      ShellImages::scaledDown(ShellImages::image(QStringLiteral("assets/buttons/information-i.png")), QSize(50, 50)));
  column->addWidget(picture, 0, Qt::AlignHCenter);
  auto* title = new TightLabel(QStringLiteral("Information"), AppFonts::font(AppFonts::baloo, 24, QFont::Bold),
                               Theme::color(Theme::accent), objectName() + QStringLiteral("IntroTitle"), intro);
  column->addWidget(title);
  auto* body = new TightLabel(text, AppFonts::font(AppFonts::baloo, 16), Theme::color(Theme::accent),
                              objectName() + QStringLiteral("IntroText"), intro);
  body->setLineHeight(0);
  body->setAlignment(Qt::AlignJustify | Qt::AlignTop);
  column->addWidget(body);
  // Keeps the picture, title and text at the card's top however tall the card is.
  column->addStretch();
  return intro;
}

void InfoBarPanel::clearList(const QList<QWidget*>& keep) {
  // Takes every item out, stretches included; kept slots stay children of the content and are only
  // detached here.
  while (QLayoutItem* item = m_list->takeAt(0)) {
    if (QWidget* widget = item->widget(); widget && !keep.contains(widget)) {
      widget->hide();
      // Hidden first so it vanishes at once; deleteLater defers the deletion to the event loop.
      widget->deleteLater();
    }
    delete item;
  }
}

void InfoBarPanel::showIntro() {
  QWidget* intro = makeIntro(m_introText);
  if (m_introHeight <= 0) {
    // Stretch factor 1 lets the intro fill the whole column.
    m_list->addWidget(intro, 1);
    return;
  }
  intro->setFixedHeight(m_introHeight);
  m_list->addWidget(intro);
  // The stretch under the fixed-height intro holds it at the top.
  m_list->addStretch(1);
}

void InfoBarPanel::setCards(const QList<QWidget*>& cards) {
  // Read before the list is emptied, since the shrinking content can move the scroll bar; set back
  // once the new cards are in.
  const int position = m_area->verticalScrollBar()->value();
  clearList();
  // Dropping the lazy state stops the event filter from making cards for slots that are being
  // removed.
  m_slots.clear();
  m_makers.clear();
  m_cardCount = static_cast<int>(cards.size());
  // With no cards the intro is shown and the old scroll position is not restored.
  if (cards.isEmpty()) return showIntro();
  for (QWidget* card : cards) m_list->addWidget(card);
  m_list->addStretch(1);
  m_area->verticalScrollBar()->setValue(position);
}

void InfoBarPanel::setLazyCards(const QList<LazyCard>& cards, bool remake) {
  const int position = m_area->verticalScrollBar()->value();
  QHash<QString, QWidget*> previous;
  // Maps each live slot by its card key; take() below removes a match, so a key listed twice
  // reuses one slot and gets a new one the second time.
  for (const QPointer<QWidget>& slot : std::as_const(m_slots)) {
    if (slot) previous.insert(slot->property("cardKey").toString(), slot);
  }
  QList<QPointer<QWidget>> slots;
  QList<QWidget*> kept;
  QHash<QWidget*, std::function<QWidget*()>> makers;
  for (const LazyCard& card : cards) {
    const int height = card.height + InfoBarCard::crossOverlap;
    QWidget* slot = remake ? nullptr : previous.take(card.key);
    // A slot of another height is not reused; it is left out of `kept` and so deleted by
    // clearList.
    if (slot && slot->minimumHeight() != height) slot = nullptr;
    if (slot) {
      kept.append(slot);
      // a card not made yet is made from the newest data
      if (m_makers.contains(slot)) makers.insert(slot, card.make);
    } else {
      // A new slot is an empty holder of the final height, so the list's length and positions are
      // right before any card is made.
      slot = new QWidget(m_content);
      slot->setProperty("cardKey", card.key);
      slot->setFixedHeight(height);
      auto* holder = new QVBoxLayout(slot);
      holder->setContentsMargins(0, 0, 0, 0);
      makers.insert(slot, card.make);
    }
    slots.append(slot);
  }
  // Deletes the old slots not reused, together with the old intro and stretch.
  clearList(kept);
  m_slots = slots;
  m_makers = makers;
  m_cardCount = static_cast<int>(cards.size());
  if (cards.isEmpty()) return showIntro();
  for (const QPointer<QWidget>& slot : std::as_const(m_slots)) {
    m_list->addWidget(slot);
    // Shown explicitly, since a child created under an already shown widget stays hidden
    // otherwise.
    slot->show();
  }
  m_list->addStretch(1);
  m_area->verticalScrollBar()->setValue(position);
  // Makes the cards that are in view at once, without waiting for a scroll.
  makeCardsInView();
}

int InfoBarPanel::madeCount() const {
  int made = 0;
  // A slot whose maker has run counts as made, even when the maker gave no card.
  for (const QPointer<QWidget>& slot : m_slots) made += slot && !m_makers.contains(slot) ? 1 : 0;
  return made;
}

// Where each card stands follows from the list alone (fixed heights, one
// spacing, cards from the top), so a card is judged also before the layout
// has placed it.
void InfoBarPanel::makeCardsInView() {
  // m_making blocks reentry: adding a card can move or resize the content, which calls back here
  // through the event filter.
  if (m_makers.isEmpty() || m_making) return;
  m_making = true;
  // The content moves up as the list scrolls, so its negated y is the first visible row.
  const int top = -m_content->y();
  const int height = m_area->viewport()->height();
  // A quarter of the view more on each side, so a scroll rarely shows a gap.
  const int from = top - height / 4;
  // With a 400 high view at top 1000, slots overlapping 900 to 1500 are made.
  const int to = top + height + height / 4;
  // Starts at the list's top margin and adds each slot's fixed height and the spacing.
  int y = m_list->contentsMargins().top();
  for (const QPointer<QWidget>& slot : std::as_const(m_slots)) {
    if (!slot) continue;
    const int slotTop = y;
    y += slot->minimumHeight() + m_list->spacing();
    // Skips only slots lying wholly outside the window.
    if (slotTop > to || slotTop + slot->minimumHeight() < from) continue;
    const auto found = m_makers.constFind(slot);
    if (found == m_makers.constEnd()) continue;
    const std::function<QWidget*()> make = found.value();
    // Removed before running, so a maker that fails or returns nothing is never retried.
    m_makers.remove(slot);
    QWidget* card = nullptr;
    guarded("information card", [&] { card = make ? make() : nullptr; });
    if (!card) continue;
    card->setParent(slot);
    slot->layout()->addWidget(card);
    card->show();
  }
  m_making = false;
}

bool InfoBarPanel::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Only moves and resizes matter, and only while some card is still to be made; the event is
  // always passed on.
  if ((type == QEvent::Move || type == QEvent::Resize) && !m_makers.isEmpty()) makeCardsInView();
  return QWidget::eventFilter(watched, event);
}

void InfoBarPanel::setIntroHeight(int height) {
  m_introHeight = height;
  // Rebuilds only while the intro is on show; with cards listed the height waits for the next
  // empty list.
  if (m_cardCount == 0) setCards({});
}

void InfoBarPanel::scrollToNewest() {
  // Deferred to the event loop so cards just added are in the list before it is measured.
  QTimer::singleShot(0, this, [this] {
    if (m_cardCount == 0) return;
    m_list->activate();
    // Forces pending layouts now, so the scroll bar's maximum covers the new cards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QScrollBar* bar = m_area->verticalScrollBar();
    // A running scroll is stopped before a new one is made; m_scroll turns null once an animation
    // deletes itself.
    if (m_scroll) m_scroll->stop();
    m_scroll = new QPropertyAnimation(bar, "value", this);
    m_scroll->setDuration(500);
    m_scroll->setEasingCurve(QEasingCurve::InOutCubic);
    // A long way down glides over its last view only: the cards it would
    // merely fly past are not made.
    const int view = m_area->viewport()->height();
    // From 0 with maximum 3000 and a 400 view the glide starts at 2600; from nearer it starts
    // where the list stands.
    m_scroll->setStartValue(std::max(bar->value(), bar->maximum() - view));
    m_scroll->setEndValue(bar->maximum());
    m_scroll->start(QAbstractAnimation::DeleteWhenStopped);
  });
}
