#pragma once

#include <QDateTime>
#include <QString>

struct ALoopChat;

// One line of the chat log: a line received through the poll, or the
// player's own message as the native library accepted it.
struct Message {
  Message(QString user, QString content, bool outgoing, QDateTime time);

  // A received line: sender and text from the chat line, not outgoing, at the
  // line's time (Unix seconds) in local time. A line without a time, or with
  // one outside the years 1 to 9999, is taken as written now; a missing
  // sender or text reads as "".
  static Message received(const ALoopChat& line);

  QString user;
  QString content;
  bool outgoing;
  QDateTime time;  // local time
};
