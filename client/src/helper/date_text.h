#pragma once

// Dates of orders and transactions as the screens write them: Unix seconds
// read in the local time zone, written in the en_US locale.

#include <QString>
#include <QtGlobal>

namespace DateText {

// "2023-11-14"
QString date(qint64 unixSeconds);
// "2023-11-14 22:13" (24-hour clock)
QString dateTime(qint64 unixSeconds);
// "Tue, Nov 14, 2023 22:13": the ICU patterns "yMMMEd" and "Hm"
QString weekdayDateTime(qint64 unixSeconds);
// "22:13:05"
QString time(qint64 unixSeconds);

}  // namespace DateText
