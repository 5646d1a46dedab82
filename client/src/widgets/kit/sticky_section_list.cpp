/*
 * Lays out a scrolled column of rows under section and group headers, and pins copies of the
 * headers being read to the top of the viewport. A caller refills it through rebuild, whose build
 * function calls addHeader, addGroupHeader, addRow and endSection in order; rebuild then lays out
 * at once and scrolls back to the reader's place, matched by row object names. placePinned picks
 * the section and group above the top on every scroll, resize and layout change, pushing the
 * copies up as their sections end. A rebuild asked for while a button is held over the list waits
 * until that release has been delivered.
 */
#include "widgets/kit/sticky_section_list.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <utility>

#include "helper/app_fonts.h"
#include "helper/guard.h"
#include "helper/theme.h"
#include "widgets/kit/list_scroll_bar.h"
#include "widgets/kit/tile_flow.h"

namespace {

// Sets a widget's updates off for a scope, on again however it ends.
class PausedUpdates {
 public:
  // Paired with the destructor, so updates come back on even if the scope is left by an exception.
  explicit PausedUpdates(QWidget* widget) : m_widget(widget) { m_widget->setUpdatesEnabled(false); }
  ~PausedUpdates() { m_widget->setUpdatesEnabled(true); }
  PausedUpdates(const PausedUpdates&) = delete;
  PausedUpdates& operator=(const PausedUpdates&) = delete;

 private:
  QWidget* m_widget;
};

}  // namespace

StickyHeader::StickyHeader(const QString& title, std::function<void()> onTap, const QString& objectName,
                           QWidget* parent, Level level, int indent)
    : QWidget(parent), m_title(new QLabel(title, this)), m_onTap(std::move(onTap)), m_level(level), m_indent(indent) {
  setObjectName(objectName);
  setFixedHeight(rowHeight);
  setCursor(Qt::PointingHandCursor);
  // paintEvent fills the whole rect, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_title->setTextFormat(Qt::PlainText);
  m_title->setFont(AppFonts::font(AppFonts::baloo, 18, QFont::Bold));
  QPalette palette = m_title->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  m_title->setPalette(palette);
  // Presses on the title fall through to the header, whose own handlers run the tap.
  m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_title->move(15 + m_indent, 4);
  m_title->adjustSize();
}

// Makes a pinned copy show another header; title and indent are touched only when they differ,
// avoiding relayout on every scroll, while the tap callback is always taken over so tapping the
// copy acts like tapping the header.
void StickyHeader::assign(const StickyHeader& header) {
  if (m_title->text() != header.title()) {
    m_title->setText(header.title());
    m_title->adjustSize();
  }
  if (m_indent != header.indent()) {
    m_indent = header.indent();
    m_title->move(15 + m_indent, 4);
    update();
  }
  m_onTap = header.onTap();
}

void StickyHeader::mousePressEvent(QMouseEvent* event) { m_tap.press(*event); }

void StickyHeader::mouseReleaseEvent(QMouseEvent* event) {
  // onTap runs only when m_tap accepts the release as completing the press, and an empty callback
  // is skipped.
  if (m_tap.release(*event, *this) && m_onTap) guarded("section header", m_onTap);
}

void StickyHeader::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Theme::color(Theme::accent));
  painter.setPen(QPen(QColor(255, 255, 255, 160), 1));
  painter.drawLine(QPointF(10 + m_indent, height() - 4.5), QPointF(width() - 10, height() - 4.5));
}

StickySectionList::StickySectionList(const QString& objectName, QWidget* parent)
    : QScrollArea(parent), m_content(new QWidget), m_rows(new QVBoxLayout(m_content)) {
  setObjectName(objectName);
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // An always-shown scrollbar keeps the viewport width steady as content grows or shrinks.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  verticalScrollBar()->setStyleSheet(listScrollBarStyle());
  m_content->setObjectName(objectName + QStringLiteral("Content"));
  setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
  viewport()->setAutoFillBackground(false);
  m_content->setAutoFillBackground(false);
  m_content->setStyleSheet(QStringLiteral("background: transparent;"));
  m_rows->setContentsMargins(0, 0, 0, 0);
  m_rows->setSpacing(0);
  setWidget(m_content);
  // Children of the viewport, not of the content, so the copies stay put while the content scrolls
  // beneath them.
  m_pinnedGroup = new StickyHeader(QString(), {}, objectName + QStringLiteral("PinnedGroup"), viewport());
  m_pinnedGroup->hide();
  m_pinned = new StickyHeader(QString(), {}, objectName + QStringLiteral("Pinned"), viewport());
  m_pinned->hide();
  m_content->installEventFilter(this);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placePinned(); });
}

void StickySectionList::rebuild(std::function<void()> build) {
  // While a press is held over the list, the latest build replaces any earlier waiting one.
  if (pressHeldOver()) {
    // The pressed card stays until the release has been delivered to it;
    // the application's events are watched for that release meanwhile.
    if (!m_waitingBuild) qApp->installEventFilter(this);
    m_waitingBuild = std::move(build);
    return;
  }
  // A direct rebuild supersedes a waiting one, which is dropped with its filter.
  if (m_waitingBuild) {
    m_waitingBuild = nullptr;
    qApp->removeEventFilter(this);
  }
  // Read before clear, while the old rows still stand where the reader saw them.
  const Place place = readerPlace();
  const PausedUpdates paused(this);
  clear();
  build();
  // Keeps a short list at the top; the stretch has no widget, so rows() skips it.
  m_rows->addStretch(1);
  layOutNow();
  restore(place);
  placePinned();
}

bool StickySectionList::pressHeldOver() const {
  return QGuiApplication::mouseButtons() != Qt::NoButton && isVisible() && underMouse();
}

void StickySectionList::runWaitingBuild() {
  if (!m_waitingBuild || pressHeldOver()) return;
  // Cleared and unhooked before calling rebuild, so rebuild takes its direct path instead of
  // waiting again.
  std::function<void()> build = std::exchange(m_waitingBuild, nullptr);
  qApp->removeEventFilter(this);
  guarded("list rebuild", [&] { rebuild(std::move(build)); });
}

void StickySectionList::clear() {
  m_headers.clear();
  m_ends.clear();
  m_ending.clear();
  // takeAt(0) returns null once the layout is empty; the stretch item is deleted too.
  while (QLayoutItem* item = m_rows->takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      widget->hide();
      // Hidden now and deleted when control returns to the event loop, so a row whose handler
      // started the rebuild is not deleted while that handler runs.
      widget->deleteLater();
    }
    delete item;
  }
  m_pinned->hide();
  m_pinnedGroup->hide();
}

StickyHeader* StickySectionList::addHeader(const QString& title, std::function<void()> onTap,
                                           const QString& objectName) {
  auto* header = new StickyHeader(title, std::move(onTap), objectName, m_content);
  // A new header bounds the previous sections itself, so pending ends are dropped rather than
  // recorded on a later row.
  m_ending.clear();
  m_rows->addWidget(header);
  m_headers.emplace_back(header);
  return header;
}

StickyHeader* StickySectionList::addGroupHeader(const QString& title, std::function<void()> onTap,
                                                const QString& objectName, int indent) {
  auto* header = new StickyHeader(title, std::move(onTap), objectName, m_content, StickyHeader::Level::Group, indent);
  m_ending.clear();
  m_rows->addWidget(header);
  m_headers.emplace_back(header);
  return header;
}

void StickySectionList::addRow(QWidget* row) {
  row->setParent(m_content);
  m_rows->addWidget(row);
  // The first row after endSection marks where those headers' sections end: section S with groups
  // G1 and G2, then endSection and row R, records R as the end of S, G1 and G2.
  for (const StickyHeader* header : m_ending) m_ends.insert(header, row);
  m_ending.clear();
}

void StickySectionList::endSection() {
  m_ending.clear();
  // The last section header and the group headers after it.
  for (auto header = m_headers.rbegin(); header != m_headers.rend(); ++header) {
    // Deleted headers leave null pointers and are passed over.
    if (!*header) continue;
    m_ending.push_back(header->data());
    if ((*header)->level() == StickyHeader::Level::Section) break;
  }
}

int StickySectionList::endOf(const StickyHeader* header) const {
  const QPointer<QWidget> row = m_ends.value(header);
  // No end row, or one now hidden or deleted, gives INT_MAX: the section then runs until the next
  // header.
  return row && !row->isHidden() ? row->y() : std::numeric_limits<int>::max();
}

// Qt shows the rows added to a shown widget and sizes the content a few
// turns of the event loop later; until then the rows take no room and the
// scrollbar's range shrinks, which would lose the reader's place. Both are
// done now.
void StickySectionList::layOutNow() {
  for (QWidget* row : rows()) {
    // Rows a caller hid or showed on purpose carry WA_WState_ExplicitShowHide and are left as they
    // are.
    if (row->isHidden() && !row->testAttribute(Qt::WA_WState_ExplicitShowHide)) row->show();
  }
  m_rows->activate();
  QEvent request(QEvent::LayoutRequest);
  // Sent synchronously, so the content size and scrollbar range are current before restore sets
  // the value.
  QCoreApplication::sendEvent(this, &request);
}

QList<QWidget*> StickySectionList::rows() const {
  QList<QWidget*> widgets;
  for (int i = 0; i < m_rows->count(); ++i) {
    if (QWidget* widget = m_rows->itemAt(i)->widget()) widgets.append(widget);
  }
  return widgets;
}

StickySectionList::Place StickySectionList::readerPlace() const {
  Place place;
  place.value = verticalScrollBar()->value();
  const int top = place.value;
  const auto add = [&](const QWidget* row, int screenY) {
    // Rows without an object name cannot be found after a rebuild, so they are never anchors.
    if (row && !row->objectName().isEmpty()) place.anchors.emplace_back(row->objectName(), screenY);
  };
  // What is read starts below the pinned copies.
  int covered = 0;
  for (const StickyHeader* copy : {pinned(), pinnedGroup()}) {
    // bottom() is y + height - 1, so a copy at 0 that is 40 px tall covers 40 px.
    if (copy) covered = std::max(covered, copy->geometry().bottom() + 1);
  }
  QList<QWidget*> shown = rows();
  shown.removeIf([](const QWidget* row) { return row->isHidden(); });
  const auto first = std::find_if(shown.begin(), shown.end(),
                                  [&](const QWidget* row) { return row->geometry().bottom() >= top + covered; });
  if (first == shown.end()) return place;
  // The row read first, then the header it is read under, then the rows
  // below it in view, then its section's header.
  add(*first, (*first)->y() - top);
  if (pinnedGroup()) {
    // The copy's viewport y is stored, so restoring puts the original header where its copy stood.
    add(m_pinnedGroupFrom, m_pinnedGroup->y());
  } else if (pinned()) {
    add(m_pinnedFrom, m_pinned->y());
  }
  for (auto row = first + 1; row != shown.end() && (*row)->y() < top + viewport()->height(); ++row) {
    add(*row, (*row)->y() - top);
  }
  if (pinned()) add(m_pinnedFrom, m_pinned->y());
  return place;
}

void StickySectionList::restore(const Place& place) {
  const QList<QWidget*> all = rows();
  // The first anchor whose row is still present and shown decides; the scrollbar clamps the value
  // to its range.
  for (const auto& [name, screenY] : place.anchors) {
    for (const QWidget* row : all) {
      if (row->isHidden() || row->objectName() != name) continue;
      verticalScrollBar()->setValue(row->y() - screenY);
      return;
    }
  }
  verticalScrollBar()->setValue(place.value);
}

void StickySectionList::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  placePinned();
}

bool StickySectionList::eventFilter(QObject* watched, QEvent* event) {
  // The app-wide filter sees every release; the build is queued so it runs after the release is
  // delivered, and runWaitingBuild checks again for buttons still held.
  if (m_waitingBuild && event->type() == QEvent::MouseButtonRelease) {
    // After the release has reached the card it was meant for.
    QMetaObject::invokeMethod(
        this, [this] { runWaitingBuild(); }, Qt::QueuedConnection);
  }
  if (watched == m_content && event->type() == QEvent::Resize) placePinned();
  if (watched == m_content && event->type() == QEvent::LayoutRequest) {
    // The rows stand where the layout puts them only after this event.
    if (!m_placeQueued) {
      m_placeQueued = true;
      QTimer::singleShot(0, this, [this] {
        m_placeQueued = false;
        placePinned();
      });
    }
  }
  return QScrollArea::eventFilter(watched, event);
}

void StickySectionList::materializeInView(int top) {
  // Lazy grids make the tiles that come into view.
  const QRect view(0, top, viewport()->width(), viewport()->height());
  for (QWidget* row : rows()) {
    if (auto* flow = qobject_cast<TileFlow*>(row))
      flow->materialize(view.translated(-flow->pos()).intersected(flow->rect()));
  }
}

void StickySectionList::placePinned() {
  const int top = verticalScrollBar()->value();
  materializeInView(top);
  // The section read: the last section header above the top, unless its
  // section has ended above it; the group read: the last group header of
  // that section under the section's copy, unless its group has ended there.
  const auto live = [](const QPointer<StickyHeader>& header) { return header && !header->isHidden(); };
  const StickyHeader* section = nullptr;
  size_t next = 0;
  // Leaves next at the first live section header at or below the top, or at the end, and section
  // at the last live one above it.
  for (; next < m_headers.size(); ++next) {
    const QPointer<StickyHeader>& header = m_headers[next];
    if (!live(header) || header->level() != StickyHeader::Level::Section) continue;
    if (header->y() >= top) break;
    section = header;
  }
  const StickyHeader* nextSection = next < m_headers.size() ? m_headers[next].data() : nullptr;
  const int noEnd = std::numeric_limits<int>::max();
  const int sectionEnd = section ? std::min(nextSection ? nextSection->y() : noEnd, endOf(section)) : noEnd;
  // A section whose next header or end row is at or above the top has ended and is not pinned.
  if (sectionEnd <= top) section = nullptr;
  const int sectionHeight = section ? StickyHeader::rowHeight : 0;
  const StickyHeader* group = nullptr;
  const StickyHeader* nextGroup = nullptr;
  // Restarts at each section header, so group ends as the last group of the pinned section above
  // the bottom of its copy, and nextGroup the first below it.
  for (size_t i = 0; section && i < next; ++i) {
    const QPointer<StickyHeader>& header = m_headers[i];
    if (!live(header)) continue;
    if (header->level() == StickyHeader::Level::Section) {
      group = nullptr;
      nextGroup = nullptr;
    } else if (header->y() < top + sectionHeight) {
      group = header;
    } else if (!nextGroup) {
      nextGroup = header;
    }
  }
  const int groupEnd = group ? std::min({nextGroup ? nextGroup->y() : noEnd, endOf(group), sectionEnd}) : noEnd;
  // A group that ended above the bottom of the section copy gets no copy.
  if (groupEnd <= top + sectionHeight) group = nullptr;
  // The end of the section pushes both copies up, the end of the group the group's copy.
  const int stack = sectionHeight + (group ? StickyHeader::rowHeight : 0);
  // With rowHeight 40, top 1000 and both copies shown, stack is 80, so a section ending at 1050
  // gives lift min(0, 50 − 80) = −30 and both copies slide up 30 px.
  const int lift = section && sectionEnd != noEnd ? std::min(0, sectionEnd - top - stack) : 0;
  int groupY = sectionHeight + lift;
  // The group's own end moves only its copy: groupEnd 1060 at top 1000 gives min(40, 20) = 20,
  // sliding it under the section copy.
  if (group && groupEnd != noEnd) groupY = std::min(groupY, groupEnd - top - StickyHeader::rowHeight);
  // The section copy is pinned and raised last, so it stays on top when the two overlap.
  pin(m_pinnedGroup, group, groupY);
  pin(m_pinned, section, lift);
  // Kept for readerPlace, which anchors on the headers the copies stand for.
  m_pinnedFrom = section;
  m_pinnedGroupFrom = group;
}

void StickySectionList::pin(StickyHeader* copy, const StickyHeader* header, int y) {
  if (!header) {
    copy->hide();
    return;
  }
  copy->assign(*header);
  copy->setGeometry(0, y, viewport()->width(), StickyHeader::rowHeight);
  copy->show();
  copy->raise();
}

void placeUnderHeaderBar(QWidget* owner, QWidget* bar, QWidget* list) {
  // The list takes all height below the bar, which starts 5 px below the owner's top.
  auto* column = new QVBoxLayout(owner);
  column->setContentsMargins(0, 5, 0, 0);
  column->setSpacing(0);
  column->addWidget(bar);
  column->addWidget(list, 1);
}
