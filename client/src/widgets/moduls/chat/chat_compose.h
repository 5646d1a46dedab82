#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

// The look of the chat panel's parts.
namespace ChatCompose {

// The message field: "Enter Message", one line high, growing to five lines as its text wraps.
QPlainTextEdit* messageField(QWidget* parent);
// The room field: one line, "#hashtag".
void styleRoomField(QLineEdit* field);
// The 240 x 80 box with the chat's explanation.
void styleInfoBox(QLabel* box, const QString& text);
// The message list with its scroll bar always shown.
void styleList(QScrollArea* list, QWidget* body, QVBoxLayout* layout);

}  // namespace ChatCompose
