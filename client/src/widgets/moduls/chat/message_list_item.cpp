#include "widgets/moduls/chat/message_list_item.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "helper/app_fonts.h"

namespace {

inline constexpr int avatarRadius = 20;

class Avatar : public QWidget {
 public:
  Avatar(QString letters, QColor colour, QWidget* parent)
      : QWidget(parent), m_letters(std::move(letters)), m_colour(std::move(colour)) {
    setObjectName(QStringLiteral("messageAvatar"));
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

QLabel* textLabel(const QString& text, int size, const QColor& colour, const QString& name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setFont(AppFonts::font(AppFonts::openSans, size));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

}  // namespace

MessageListItem::MessageListItem(const QString& user, const QString& text, const QDateTime& time, const QColor& colour,
                                 bool outgoing, int cardWidth, QWidget* parent)
    : QWidget(parent) {
  setObjectName(outgoing ? QStringLiteral("ownMessage") : QStringLiteral("otherMessage"));
  auto* card = new QWidget(this);
  card->setObjectName(QStringLiteral("messageCard"));
  card->setFixedWidth(cardWidth);
  card->setStyleSheet(
      QStringLiteral("QWidget#messageCard { background: rgba(255, 255, 255, 215); border-radius: 10px; }"));
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  auto* body = textLabel(text, 13, QColor(0xFF1A1A1Au), QStringLiteral("messageText"), card);
  body->setTextInteractionFlags(Qt::TextSelectableByMouse);
  texts->addWidget(body);
  texts->addWidget(textLabel(subtitle(user, time), 12, QColor(0xFF757575u), QStringLiteral("messageSubtitle"), card));
  auto* row = new QHBoxLayout(card);
  row->setContentsMargins(6, 6, 6, 6);
  row->setSpacing(6);
  auto* avatar = new Avatar(initials(user), colour, card);
  if (outgoing) {
    row->addLayout(texts, 1);
    row->addWidget(avatar, 0, Qt::AlignTop);
  } else {
    row->addWidget(avatar, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
  }
  // The list cannot ask a word-wrapped card for its height, so the card fixes it.
  const int textWidth = cardWidth - 12 - 2 * avatarRadius - 6;
  const int bodyHeight =
      QFontMetrics(body->font()).boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, text).height();
  const int subtitleHeight = QFontMetrics(AppFonts::font(AppFonts::openSans, 12)).height();
  // Fixed heights instead of height-for-width: the list lays the cards out by their plain sizes.
  for (QLabel* label : card->findChildren<QLabel*>()) {
    QSizePolicy policy = label->sizePolicy();
    policy.setHeightForWidth(false);
    label->setSizePolicy(policy);
    label->setFixedHeight(label == body ? bodyHeight : subtitleHeight);
  }
  const int height = bodyHeight + 2 + subtitleHeight + 12;
  card->setFixedHeight(qMax(height, 2 * avatarRadius + 12));
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(4, 3, 4, 3);
  if (outgoing) outer->addStretch();
  outer->addWidget(card);
  if (!outgoing) outer->addStretch();
  setFixedHeight(card->height() + outer->contentsMargins().top() + outer->contentsMargins().bottom());
}

QString MessageListItem::initials(const QString& user) {
  const QList<uint> points = user.toUcs4();
  QString letters;
  for (qsizetype i = 0; i < points.size() && i < 2; ++i)
    letters += QString::fromUcs4(reinterpret_cast<const char32_t*>(&points[i]), 1);
  return letters.toUpper();
}

QString MessageListItem::subtitle(const QString& user, const QDateTime& time) {
  return user.toLower() + QStringLiteral("  ") + time.toLocalTime().toString(QStringLiteral("HH:mm:ss"));
}
