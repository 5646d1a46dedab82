#pragma once

#include <QColor>
#include <QDateTime>
#include <QWidget>

// One message card of the chat panel: a round avatar in the sender's colour
// with the first two characters of the name in upper case, the text (plain,
// selectable) and, in grey, "name-in-lower-case  HH:mm:ss". The player's own
// messages stand on the right with the avatar right of the text.
class MessageListItem : public QWidget {
  Q_OBJECT
 public:
  MessageListItem(const QString& user, const QString& text, const QDateTime& time, const QColor& colour, bool outgoing,
                  int cardWidth, QWidget* parent = nullptr);

  // The avatar's letters: the first two code points of `user`, upper-cased.
  static QString initials(const QString& user);
  // "name  HH:mm:ss" (name in lower case, 24-hour local time).
  static QString subtitle(const QString& user, const QDateTime& time);
};
