#pragma once

#include <QString>

// The app string of `key` from the process's text table; a table that cannot
// be loaded gives the same text as a missing key ("missing_text in: " + key),
// so a dialog still opens.
QString appString(const QString& key);
