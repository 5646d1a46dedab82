#include "models/chat/message.h"

#include <utility>

#include "models/backend/a_loop.h"

Message::Message(QString user, QString content, bool outgoing, QDateTime time)
    : user(std::move(user)), content(std::move(content)), outgoing(outgoing), time(std::move(time)) {}

namespace {
// The seconds of 0001-01-01 and 9999-12-31 23:59:59 UTC: a line's time is
// taken only within these, so that the milliseconds never overflow.
inline constexpr qint64 earliestLineTime = -62'135'596'800;
inline constexpr qint64 latestLineTime = 253'402'300'799;
}  // namespace

Message Message::received(const ALoopChat& line) {
  const bool timeInRange = line.time && *line.time >= earliestLineTime && *line.time <= latestLineTime;
  const QDateTime time =
      timeInRange ? QDateTime::fromMSecsSinceEpoch(*line.time * 1000, Qt::LocalTime) : QDateTime::currentDateTime();
  return Message(line.user.value_or(QString()), line.msg.value_or(QString()), false, time);
}
