#include "widgets/kit/sticky_section_list.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include "helper/app_fonts.h"
#include "helper/guard.h"
#include "helper/theme.h"
#include "widgets/kit/list_scroll_bar.h"
#include "widgets/kit/tile_flow.h"

namespace {

constexpr int headerHeight = 40;

}  // namespace

StickyHeader::StickyHeader(const QString& title, std::function<void()> onTap, const QString& objectName,
                           QWidget* parent)
    : QWidget(parent), m_title(new QLabel(title, this)), m_onTap(std::move(onTap)) {
  setObjectName(objectName);
  setFixedHeight(headerHeight);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_title->setTextFormat(Qt::PlainText);
  m_title->setFont(AppFonts::font(AppFonts::baloo, 18, QFont::Bold));
  QPalette palette = m_title->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  m_title->setPalette(palette);
  m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_title->move(15, 4);
  m_title->adjustSize();
}

void StickyHeader::assign(const QString& title, std::function<void()> onTap) {
  if (m_title->text() != title) {
    m_title->setText(title);
    m_title->adjustSize();
  }
  m_onTap = std::move(onTap);
}

void StickyHeader::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap) {
    guarded("section header", m_onTap);
  }
}

void StickyHeader::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Theme::color(Theme::accent));
  painter.setPen(QPen(QColor(255, 255, 255, 160), 1));
  painter.drawLine(QPointF(10, height() - 4.5), QPointF(width() - 10, height() - 4.5));
}

StickySectionList::StickySectionList(const QString& objectName, QWidget* parent)
    : QScrollArea(parent), m_content(new QWidget), m_rows(new QVBoxLayout(m_content)) {
  setObjectName(objectName);
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
  m_pinned = new StickyHeader(QString(), {}, objectName + QStringLiteral("Pinned"), viewport());
  m_pinned->hide();
  m_content->installEventFilter(this);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placePinned(); });
}

void StickySectionList::clear() {
  m_headers.clear();
  while (QLayoutItem* item = m_rows->takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      widget->hide();
      widget->deleteLater();
    }
    delete item;
  }
  m_pinned->hide();
}

StickyHeader* StickySectionList::addHeader(const QString& title, std::function<void()> onTap,
                                           const QString& objectName) {
  auto* header = new StickyHeader(title, std::move(onTap), objectName, m_content);
  m_rows->addWidget(header);
  m_headers.emplace_back(header);
  return header;
}

void StickySectionList::addRow(QWidget* row) {
  row->setParent(m_content);
  m_rows->addWidget(row);
}

void StickySectionList::finish() { m_rows->addStretch(1); }

void StickySectionList::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  placePinned();
}

bool StickySectionList::eventFilter(QObject* watched, QEvent* event) {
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

void StickySectionList::placePinned() {
  const int top = verticalScrollBar()->value();
  // Lazy grids make the tiles that come into view.
  const QRect view(0, top, viewport()->width(), viewport()->height());
  for (TileFlow* flow : m_content->findChildren<TileFlow*>(Qt::FindDirectChildrenOnly)) {
    flow->materialize(view.translated(-flow->pos()).intersected(flow->rect()));
  }
  StickyHeader* current = nullptr;
  for (const QPointer<StickyHeader>& header : m_headers) {
    if (!header || header->isHidden()) continue;
    if (header->y() < top) current = header;
  }
  if (!current) {
    m_pinned->hide();
    return;
  }
  // The copy takes over the header's title and tap.
  m_pinned->assign(current->title(), current->onTap());
  m_pinned->setGeometry(0, 0, viewport()->width(), headerHeight);
  m_pinned->show();
  m_pinned->raise();
}

void placeUnderHeaderBar(QWidget* owner, QWidget* bar, QWidget* list) {
  auto* column = new QVBoxLayout(owner);
  column->setContentsMargins(0, 5, 0, 0);
  column->setSpacing(0);
  column->addWidget(bar);
  column->addWidget(list, 1);
}
