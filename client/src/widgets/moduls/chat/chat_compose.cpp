/*
 * Makes the chat panel's message field and styles the room field, information box and message
 * list, which the caller creates and owns. The message and room fields share fieldStyle. The
 * message field resizes itself each time its document's size changes.
 */
#include "widgets/moduls/chat/chat_compose.h"

#include <QAbstractTextDocumentLayout>

#include "helper/app_fonts.h"

namespace ChatCompose {

namespace {
const QString fieldStyle =
    QStringLiteral("background: white; border: none; border-radius: 10px; padding: 4px 8px; color: #004A5B;");
inline constexpr int maxLines = 5;
}  // namespace

QPlainTextEdit* messageField(QWidget* parent) {
  auto* field = new QPlainTextEdit(parent);
  field->setObjectName(QStringLiteral("chatMessageField"));
  field->setPlaceholderText(QStringLiteral("Enter Message"));
  field->setFont(AppFonts::font(AppFonts::openSans, 13));
  field->setStyleSheet(QStringLiteral("QPlainTextEdit { %1 }").arg(fieldStyle));
  field->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int lineHeight = QFontMetrics(field->font()).lineSpacing();
  const auto fit = [field, lineHeight] {
    // A QPlainTextEdit's document height counts lines, not pixels. It is clamped to 1–5 lines and
    // then turned into pixels, with 18 added for padding and frame. For example, 7 wrapped lines
    // give 5 × lineHeight + 18, and the scroll bar takes over.
    const int lines = qBound(1, static_cast<int>(field->document()->size().height()), maxLines);
    field->setFixedHeight(lines * lineHeight + 18);
  };
  // Reruns the fit each time typing or wrapping changes the line count; the connection ends with
  // the field.
  QObject::connect(field->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, field, fit);
  // Sets the one-line starting height before any text is typed.
  fit();
  return field;
}

void styleRoomField(QLineEdit* field) {
  field->setObjectName(QStringLiteral("chatRoomField"));
  field->setPlaceholderText(QStringLiteral("#hashtag"));
  field->setFont(AppFonts::font(AppFonts::openSans, 13));
  field->setFixedHeight(36);
  field->setStyleSheet(QStringLiteral("QLineEdit { %1 }").arg(fieldStyle));
}

void styleInfoBox(QLabel* box, const QString& text) {
  box->setObjectName(QStringLiteral("chatInformation"));
  box->setText(text);
  // Plain text, so the explanation is never read as markup.
  box->setTextFormat(Qt::PlainText);
  box->setWordWrap(true);
  box->setAlignment(Qt::AlignCenter);
  box->setFixedSize(240, 80);
  box->setFont(AppFonts::font(AppFonts::baloo, 13, QFont::Normal, true));
  box->setStyleSheet(
      QStringLiteral("QLabel { background: #8FE8F7; color: #004A5B; border-radius: 12px; padding: 6px; }"));
}

void styleList(QScrollArea* list, QWidget* body, QVBoxLayout* layout) {
  list->setObjectName(QStringLiteral("chatMessageList"));
  list->setWidgetResizable(true);
  list->setFrameShape(QFrame::NoFrame);
  // The bar always shows, so the width left for messages stays the same whether or not the list
  // scrolls.
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
  body->setObjectName(QStringLiteral("chatMessageListBody"));
  body->setStyleSheet(QStringLiteral("QWidget#chatMessageListBody { background: transparent; }"));
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  // With widgetResizable set, the body follows the viewport's width.
  list->setWidget(body);
  // Viewport and body are both transparent, so the panel's background shows behind the messages.
  list->viewport()->setAutoFillBackground(false);
}

}  // namespace ChatCompose
