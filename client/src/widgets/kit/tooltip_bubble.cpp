/*
 * Shows a hover tooltip for one widget as a separate, frameless, rounded tooltip window. The
 * TooltipBubble object is a child of the watched widget and filters that widget's events. A
 * ToolTip event builds a new Bubble, places it in global coordinates and shows it. Leave, Hide or
 * a mouse press closes it. Each show first closes the previous bubble, so one tooltip object has
 * at most one bubble open at a time.
 */
#include "widgets/kit/tooltip_bubble.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QVBoxLayout>

#include "helper/app_fonts.h"
#include "helper/theme.h"

namespace {

class Bubble : public QWidget {
 public:
  // With no parent, the bubble is its own top-level tooltip window. It ignores the mouse, does not
  // take focus when shown, and is deleted when closed.
  explicit Bubble(const QString& text) : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("buttonTooltipBubble"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 6, 14, 6);
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("buttonTooltipText"));
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppFonts::font(AppFonts::baloo, 12));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    layout->addWidget(label);
    // adjustSize fixes the size from the label and margins before the mask below reads height(),
    // so the outline matches the final size.
    adjustSize();
    // Without a compositor a translucent window shows black where it is
    // transparent, so the window itself takes the bubble's shape; with one,
    // the shape changes nothing that shows.
    setMask(QRegion(outline().toFillPolygon().toPolygon()));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(Theme::tooltipFill));
    painter.drawPath(outline());
  }

 private:
  QPainterPath outline() const {
    // The radius is capped at half the height, so a short bubble gets fully round ends. A
    // 28-pixel-high bubble has radius 14, and a 100-pixel one has radius 30.
    const qreal radius = qMin<qreal>(30, height() / 2.0);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), radius, radius);
    return path;
  }
};

}  // namespace

// As a QObject child of the widget, the tooltip is deleted with it. The filter installed here
// routes the widget's events into eventFilter.
TooltipBubble::TooltipBubble(const QString& text, QWidget* child) : QObject(child), m_text(text), m_child(child) {
  setObjectName(QStringLiteral("buttonTooltip"));
  child->installEventFilter(this);
}

// Closing here keeps a shown bubble from outliving the tooltip that placed it.
TooltipBubble::~TooltipBubble() { hideBubble(); }

TooltipBubble* TooltipBubble::attach(QWidget* child, const QString& text) {
  return attachOne<TooltipBubble>(child, text);
}

TooltipBubble* TooltipBubble::of(QWidget* child) {
  // Only direct children are searched by object name, so a tooltip on a nested widget is not
  // returned for its parent.
  return child ? child->findChild<TooltipBubble*>(QStringLiteral("buttonTooltip"), Qt::FindDirectChildrenOnly)
               : nullptr;
}

void TooltipBubble::setText(const QString& text) {
  m_text = text;
  // A shown bubble is rebuilt so its size follows the new text. A hidden one simply shows the new
  // text on the next hover.
  if (isBubbleVisible()) showBubble();
}

void TooltipBubble::showBubble() {
  hideBubble();
  // A deleted widget or empty text shows nothing, but the earlier bubble is still closed first.
  if (!m_child || m_text.isEmpty()) return;
  auto* bubble = new Bubble(m_text);
  bubble->move(bubblePlace(bubble->size()));
  bubble->show();
  m_bubble = bubble;
}

QPoint TooltipBubble::bubblePlace(QSize bubble) const {
  constexpr int gap = 4;
  // This is the control's top centre in global coordinates, and both placements start from it.
  const QPoint centre = m_child->mapToGlobal(QPoint(m_child->width() / 2, 0));
  QPoint place(centre.x() - bubble.width() / 2, centre.y() + m_child->height() + gap);
  // Under the control, unless that runs past the window's bottom edge (the
  // buttons of a page's bottom bar): then over it. Never past its sides.
  const QWidget* window = m_child->window();
  const QRect frame(window->mapToGlobal(QPoint(0, 0)), window->size());
  // Example: a control with its top at y 950 and height 30, and a bubble 30 high, gives y 984.
  // Since 984 + 30 > 1000 in a window ending at y 999, the bubble moves to 950 - 4 - 30 = 916,
  // above the control.
  if (place.y() + bubble.height() > frame.bottom() + 1) place.setY(centre.y() - gap - bubble.height());
  // The upper bound never drops below frame.left(), so a bubble wider than the window starts at
  // its left edge.
  place.setX(qBound(frame.left(), place.x(), qMax(frame.left(), frame.right() + 1 - bubble.width())));
  return place;
}

void TooltipBubble::hideBubble() {
  if (m_bubble) m_bubble->close();
  m_bubble = nullptr;
}

bool TooltipBubble::isBubbleVisible() const { return m_bubble && m_bubble->isVisible(); }

bool TooltipBubble::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_child) {
    switch (event->type()) {
      case QEvent::ToolTip:
        showBubble();
        // Consuming the event keeps the toolkit's own tooltip from showing as well.
        return true;
      case QEvent::Leave:
      case QEvent::Hide:
      case QEvent::MouseButtonPress:
        hideBubble();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}
