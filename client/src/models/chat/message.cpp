#include "models/chat/message.h"

#include <utility>

#include "models/backend/a_loop.h"

Message::Message(QString user, QString content, bool outgoing, QDateTime time)
    : user(std::move(user)), content(std::move(content)), outgoing(outgoing), time(std::move(time)) {}

Message Message::received(const ALoopChat& line) {
  const QDateTime time =
      line.time ? QDateTime::fromMSecsSinceEpoch(*line.time * 1000, Qt::LocalTime) : QDateTime::currentDateTime();
  return Message(line.user.value_or(QString()), line.msg.value_or(QString()), false, time);
}
