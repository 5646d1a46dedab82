/*
 * Each public function formats Unix seconds with its own fixed pattern through one shared helper.
 */
#include "helper/date_text.h"

#include <QDateTime>
#include <QLocale>

namespace DateText {

namespace {

QString written(qint64 unixSeconds, const QString& format) {
  static const QLocale enUs(QLocale::English, QLocale::UnitedStates);
  // fromSecsSinceEpoch reads the seconds in the local time zone; the en-US locale fixes the
  // weekday and month names.
  return enUs.toString(QDateTime::fromSecsSinceEpoch(unixSeconds), format);
}

}  // namespace

QString date(qint64 unixSeconds) { return written(unixSeconds, QStringLiteral("yyyy-MM-dd")); }
QString dateTime(qint64 unixSeconds) { return written(unixSeconds, QStringLiteral("yyyy-MM-dd HH:mm")); }
QString weekdayDateTime(qint64 unixSeconds) { return written(unixSeconds, QStringLiteral("ddd, MMM d, yyyy HH:mm")); }
QString time(qint64 unixSeconds) { return written(unixSeconds, QStringLiteral("HH:mm:ss")); }

}  // namespace DateText
