/*
 * Draws the front snack of the global snack queue as a strip over its page, and expires old
 * snacks. The constructor sizes the layer to the page and filters the page's events, so that a
 * resize resizes and re-raises the layer. paintEvent asks stripRect for the strip's place, which
 * is empty when the queue is, and asks shownLines for the text that linesOf lays out. A timer runs
 * only between show and hide and calls checkSnacks, which removes expired snacks through the live
 * queue and writes 0 to the snack count once the queue is empty.
 */
#include "widgets/common_widgets/custom_snackbar.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

#include <chrono>

#include "helper/app_fonts.h"
#include "helper/theme.h"

namespace {

inline constexpr auto tickInterval = std::chrono::milliseconds(500);
// Compared with msecsTo(displayTime) / 1000, which turns negative once the display time is past
// and truncates toward zero. For example, 5.4 s past gives −5400 / 1000 = −5, so the snack is
// removed; 4.9 s past gives −4, so it is kept.
inline constexpr qint64 lifeAfterDisplay = -5;  // whole seconds past the display time
inline constexpr int padding = 10;

QFont snackFont() { return AppFonts::font(AppFonts::baloo, 14); }

// Lays `text` out in lines of `width`; more than `maxLines` cuts the last
// kept line with an ellipsis.
QStringList linesOf(const QString& text, const QFont& font, int width, int maxLines) {
  QStringList lines;
  QTextLayout layout(text, font);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    // Once maxLines − 1 lines are kept, all text from this line's start to the end is collapsed to
    // single spaces and elided into one last line. With maxLines 2 the first wrapped line stays
    // whole and the rest shares the second. With maxLines 1 the whole text is elided on the first
    // pass.
    if (lines.size() == maxLines - 1) {
      const QString rest = text.mid(line.textStart());
      const QString elided = QFontMetrics(font).elidedText(rest.simplified(), Qt::ElideRight, width);
      lines << elided;
      break;
    }
    // Trimmed so that the space left at a line break does not shift the centred text.
    lines << text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return lines;
}

}  // namespace

CustomSnackbar::CustomSnackbar(QWidget* page) : QWidget(page) {
  setObjectName(QStringLiteral("customSnackbar"));
  // Mouse events pass through to the page below, and no background is filled, so only the strip
  // covers the page.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(page->rect());
  // The page's resize events come back through eventFilter, which keeps this layer the size of the
  // page.
  page->installEventFilter(this);
  m_tick.setInterval(tickInterval);
  connect(&m_tick, &QTimer::timeout, this, &CustomSnackbar::checkSnacks);
  watch(this, globalStateContainer().read(allSnacksProvider));
  // Raised above the page's existing children; eventFilter raises it again on each resize.
  raise();
}

QRect CustomSnackbar::stripRect() const {
  // The strip exists only while the queue holds a snack; the empty rect tells paintEvent to draw
  // nothing.
  if (globalStateContainer().value(allSnacksProvider).empty()) return {};
  return QRect(QPoint(margin, height() - margin - stripSize.height()), stripSize);
}

QStringList CustomSnackbar::shownLines() const {
  const auto& queue = globalStateContainer().value(allSnacksProvider);
  if (queue.empty()) return {};
  // The text width is the strip less 10 px of padding on each side, 410 − 20 = 390 px, with at
  // most two lines.
  return linesOf(queue.front()->message, snackFont(), stripSize.width() - 2 * padding, 2);
}

void CustomSnackbar::checkSnacks() {
  StateContainer& container = globalStateContainer();
  const auto queue = container.value(allSnacksProvider);  // a copy: the queue may change meanwhile
  if (queue.empty()) {
    // An empty queue rewrites the count as 0 on every tick, not just once.
    container.write(snackCountProvider, 0);
    return;
  }
  const QDateTime now = QDateTime::currentDateTime();
  for (const SnackRef& snack : queue) {
    const qint64 seconds = now.msecsTo(snack->displayTime) / 1000;  // cut toward zero
    // Removal goes through the live queue while the loop walks the copy, so removing does not
    // disturb the iteration.
    if (seconds <= lifeAfterDisplay) container.read(allSnacksProvider).removeSnack(snack);
  }
}

void CustomSnackbar::paintEvent(QPaintEvent*) {
  const QRect strip = stripRect();
  if (strip.isEmpty()) return;
  QPainter painter(this);
  painter.setOpacity(0.75);
  painter.fillRect(strip, Theme::color(Theme::accent));
  painter.setPen(QPen(Qt::white, 2));
  // The 2 px pen is centred on the path, so insetting by 1 px keeps the whole border inside the
  // strip.
  painter.drawRect(QRectF(strip).adjusted(1, 1, -1, -1));
  painter.setFont(snackFont());
  const QStringList lines = shownLines();
  const QRect inner = strip.adjusted(padding, padding, -padding, -padding);
  const int lineHeight = QFontMetrics(snackFont()).height();
  // Centres the block of lines in the inner rect, which is 55 − 20 = 35 px high. With a line
  // height of 17, two lines start (35 − 34) / 2 = 0 px below its top, and one line starts (35 −
  // 17) / 2 = 9 px below it.
  int y = inner.top() + (inner.height() - lineHeight * static_cast<int>(lines.size())) / 2;
  for (const QString& line : lines) {
    painter.drawText(QRect(inner.left(), y, inner.width(), lineHeight), Qt::AlignCenter, line);
    y += lineHeight;
  }
}

bool CustomSnackbar::eventFilter(QObject* watched, QEvent* event) {
  // Only the parent's resizes matter here; the event is passed on, so the page still handles it.
  if (watched == parent() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
    raise();
  }
  return QWidget::eventFilter(watched, event);
}

// Snacks expire only while this layer is shown.
void CustomSnackbar::showEvent(QShowEvent*) { m_tick.start(); }

void CustomSnackbar::hideEvent(QHideEvent*) { m_tick.stop(); }
