/*
 * Implements the dialog card widget and its label and button-row factories. The widget is larger
 * than the card by the shadow offset, paints the shadow and then the bordered card in its own
 * paintEvent, and uses contents margins so any layout placed on it stays within the card's
 * padding. The factories give every dialog text the card's accent colour and a Baloo font.
 */
#include "widgets/kit/dialog_card.h"

#include <QPainter>
#include <QPainterPath>

#include "helper/app_fonts.h"
#include "helper/theme.h"

DialogCard::DialogCard(int width, int height, QWidget* parent, int padding)
    : DialogCard(width, height, QMargins(padding, padding, padding, padding), parent) {}

DialogCard::DialogCard(int width, int height, QMargins padding, QWidget* parent)
    : QWidget(parent), m_cardSize(width, height) {
  setAttribute(Qt::WA_TranslucentBackground);
  // With an offset of 8, a 300 by 200 card makes a 308 by 208 widget; the extra right and bottom
  // margins keep layouts off the shadow strip.
  setFixedSize(width + shadowOffset, height + shadowOffset);
  setContentsMargins(padding.left(), padding.top(), padding.right() + shadowOffset, padding.bottom() + shadowOffset);
}

QLabel* DialogCard::makeHeader(const QString& text, const QString& objectName, QWidget* parent) {
  return new HeaderLabel(text, Theme::headerFont(), textColor(), objectName, parent);
}

QLabel* DialogCard::makeText(const QString& text, int pixelSize, int weight, const QString& objectName, QWidget* parent,
                             bool wordWrap) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(wordWrap);
  // A size of zero or less keeps the font the label already has.
  if (pixelSize > 0) label->setFont(AppFonts::font(AppFonts::baloo, pixelSize, weight));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, textColor());
  label->setPalette(palette);
  return label;
}

TightLabel* DialogCard::makeBody(const QString& text, int pixelSize, bool italic, Qt::Alignment alignment,
                                 const QString& objectName, QWidget* parent, LineHeight lineHeight) {
  auto* label = new TightLabel(text, AppFonts::font(AppFonts::baloo, pixelSize, QFont::Normal, italic), textColor(),
                               objectName, parent);
  label->setAlignment(alignment);
  label->setLineHeight(lineHeight == LineHeight::Tight ? 1.0 : 0.0);
  return label;
}

QHBoxLayout* DialogCard::makeButtonRow(std::initializer_list<QWidget*> buttons, Qt::Alignment alignment) {
  auto* row = new QHBoxLayout;
  row->setSpacing(10);
  // A stretch on each side centres the buttons; leaving out the right stretch for AlignRight
  // pushes them to the right end.
  row->addStretch();
  for (QWidget* button : buttons) row->addWidget(button);
  if (!(alignment & Qt::AlignRight)) row->addStretch();
  return row;
}

void DialogCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The 1 px inset keeps the border stroke, which straddles the path, inside the widget.
  const QRectF card(1, 1, m_cardSize.width() - 2, m_cardSize.height() - 2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(shadowColor());
  // The shadow is drawn first and shifted by the offset, so the card covers all of it except a
  // strip along its right and bottom edges.
  painter.drawRoundedRect(card.translated(shadowOffset, shadowOffset), radius, radius);
  painter.setBrush(fillColor());
  painter.setPen(QPen(borderColor(), Theme::cardBorderWidth));
  painter.drawRoundedRect(card, radius, radius);
}
