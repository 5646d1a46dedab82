/*
 * Builds one chat message row. A translucent white card holds a round avatar with the sender's
 * initials, the selectable text and a subtitle of name and local time. The card sits on the right
 * for outgoing messages and on the left for others. setCardWidth fixes every size from the card
 * width, measuring the wrapped text with the body's own QTextDocument. The list can therefore
 * stack rows by their fixed heights, and calling it again lays the row out for a new width.
 */
#include "widgets/moduls/chat/message_list_item.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>

#include "helper/app_fonts.h"

namespace {

inline constexpr int avatarRadius = 20;

class Avatar : public QWidget {
 public:
  Avatar(QString letters, QColor colour, QWidget* parent)
      : QWidget(parent), m_letters(std::move(letters)), m_colour(std::move(colour)) {
    setObjectName(QStringLiteral("messageAvatar"));
    // Diameter 40; the card's minimum height in setCardWidth follows from this radius.
    setFixedSize(2 * avatarRadius, 2 * avatarRadius);
    setAccessibleName(m_letters);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colour);
    painter.drawEllipse(rect());
    QFont font = AppFonts::font(AppFonts::openSans, 16, QFont::Bold);
    // Scaled down to fit the circle.
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(m_letters) > width() - 10) {
      font.setPixelSize(font.pixelSize() - 1);
    }
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, m_letters);
  }

 private:
  QString m_letters;
  QColor m_colour;
};

QLabel* subtitleLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("messageSubtitle"));
  label->setTextFormat(Qt::PlainText);
  label->setFont(AppFonts::font(AppFonts::openSans, 12));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0xFF757575u));
  label->setPalette(palette);
  return label;
}

// The message itself: plain text the player can select and copy, wrapped at
// word boundaries and, for a word wider than the card (a pasted address),
// anywhere. It never scrolls: the card gives it the height it needs.
QTextEdit* messageBody(const QString& text, QWidget* parent) {
  auto* body = new QTextEdit(parent);
  body->setObjectName(QStringLiteral("messageText"));
  body->setAcceptRichText(false);
  body->setReadOnly(true);
  body->setTextInteractionFlags(Qt::TextSelectableByMouse);
  body->setFrameShape(QFrame::NoFrame);
  body->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  body->setLineWrapMode(QTextEdit::WidgetWidth);
  body->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  body->setFont(AppFonts::font(AppFonts::openSans, 13));
  body->document()->setDocumentMargin(0);
  body->viewport()->setAutoFillBackground(false);
  body->setStyleSheet(QStringLiteral("QTextEdit { background: transparent; color: #1A1A1A; }"));
  body->setPlainText(text);
  return body;
}

inline constexpr int cardPadding = 6;
inline constexpr int rowSpacing = 6;
inline constexpr int outerMargin = 4;
inline constexpr int outerVerticalMargin = 3;

}  // namespace

MessageListItem::MessageListItem(const QString& user, const QString& text, const QDateTime& time, const QColor& colour,
                                 bool outgoing, int cardWidth, QWidget* parent)
    : QWidget(parent),
      m_card(new QWidget(this)),
      m_body(messageBody(text, m_card)),
      m_subtitle(subtitleLabel(m_card)),
      m_subtitleText(subtitle(user, time)) {
  // The object name tells own rows from others' rows.
  setObjectName(outgoing ? QStringLiteral("ownMessage") : QStringLiteral("otherMessage"));
  m_card->setObjectName(QStringLiteral("messageCard"));
  m_card->setStyleSheet(
      QStringLiteral("QWidget#messageCard { background: rgba(255, 255, 255, 215); border-radius: 10px; }"));
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  texts->addWidget(m_body);
  texts->addWidget(m_subtitle);
  auto* row = new QHBoxLayout(m_card);
  row->setContentsMargins(cardPadding, cardPadding, cardPadding, cardPadding);
  row->setSpacing(rowSpacing);
  auto* avatar = new Avatar(initials(user), colour, m_card);
  // Outgoing rows put the avatar after the text, others before it; it stays at the top as the text
  // grows.
  if (outgoing) {
    row->addLayout(texts, 1);
    row->addWidget(avatar, 0, Qt::AlignTop);
  } else {
    row->addWidget(avatar, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
  }
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(outerMargin, outerVerticalMargin, outerMargin, outerVerticalMargin);
  // The stretch on the opposite side pushes the card right for outgoing messages and left
  // otherwise.
  if (outgoing) outer->addStretch();
  outer->addWidget(m_card);
  if (!outgoing) outer->addStretch();
  // Fixes all sizes before the row is first laid out.
  setCardWidth(cardWidth);
}

int MessageListItem::cardWidth() const { return m_card->width(); }

void MessageListItem::setCardWidth(int cardWidth) {
  // The list lays the cards out by their plain sizes, so the card fixes the
  // heights its wrapped text needs at this width.
  const int textWidth = qMax(1, cardWidth - 2 * cardPadding - 2 * avatarRadius - rowSpacing);
  // The text gets the card width less both paddings, the avatar and the spacing, at least 1: a 300
  // card gives 300 − 12 − 40 − 6 = 242.
  QTextDocument* document = m_body->document();
  document->setTextWidth(textWidth);
  // Rounded up so the last line is not clipped.
  const int bodyHeight = qCeil(document->size().height());
  m_body->setFixedSize(textWidth, bodyHeight);
  // A long name gives way in its middle, so the time stays in view.
  const QFontMetrics subtitleMetrics(m_subtitle->font());
  // Elided from the full text kept in m_subtitleText, so a wider card later shows more of the name
  // again.
  m_subtitle->setText(subtitleMetrics.elidedText(m_subtitleText, Qt::ElideMiddle, textWidth));
  const int subtitleHeight = subtitleMetrics.height();
  m_subtitle->setFixedHeight(subtitleHeight);
  // The 2 matches the text column's spacing. A 36 body and a 17 subtitle give 36 + 2 + 17 + 12 =
  // 67.
  const int height = bodyHeight + 2 + subtitleHeight + 2 * cardPadding;
  // Never lower than the avatar plus padding (52), so a one-line message still clears the circle.
  m_card->setFixedSize(cardWidth, qMax(height, 2 * avatarRadius + 2 * cardPadding));
  // The row adds the outer top and bottom margins of 3 each.
  setFixedHeight(m_card->height() + 2 * outerVerticalMargin);
}

QString MessageListItem::initials(const QString& user) {
  // Works on code points, not UTF-16 units, so a character outside the Basic Multilingual Plane is
  // never split.
  const QList<uint> points = user.toUcs4();
  QString letters;
  // At most the first two characters of the name as given, spaces included; an empty name gives
  // empty initials.
  for (qsizetype i = 0; i < points.size() && i < 2; ++i)
    letters += QString::fromUcs4(reinterpret_cast<const char32_t*>(&points[i]), 1);
  return letters.toUpper();
}

QString MessageListItem::subtitle(const QString& user, const QDateTime& time) {
  // The name in lower case, two spaces, then the time converted to local time on a 24-hour clock
  // with seconds.
  return user.toLower() + QStringLiteral("  ") + time.toLocalTime().toString(QStringLiteral("HH:mm:ss"));
}
