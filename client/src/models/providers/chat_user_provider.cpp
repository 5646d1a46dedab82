/*
 * Keeps one colour entry per exact sender name, created by ChatUserColor on first sight; both
 * methods search the list linearly.
 */
#include "models/providers/chat_user_provider.h"

void ChatUserNotifier::addUserColor(const QString& user) {
  for (const ChatUserColor& known : state())
    if (known.user == user) return;
  QList<ChatUserColor> next = state();
  next.append(ChatUserColor(user));
  replaceState(next);
}

QColor ChatUserNotifier::colorOf(const QString& user) const {
  for (const ChatUserColor& known : state())
    if (known.user == user) return known.color;
  return QColor(Qt::black);
}
