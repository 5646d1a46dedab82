#include "models/record_parse_error.h"

#include <utility>

namespace {

// For example, record "Wallet" with no key gives "Corrupt record 'Wallet': ...", and key "coins"
// gives "Corrupt key 'coins' of record 'Wallet': ...".
std::string describe(const QString& record, const QString& key, const QString& problem) {
  const QString where = key.isEmpty() ? QStringLiteral("record '%1'").arg(record)
                                      : QStringLiteral("key '%1' of record '%2'").arg(key, record);
  return QStringLiteral("Corrupt %1: %2").arg(where, problem).toStdString();
}

}  // namespace

// The base class is built before the members, so describe reads record and key before they are
// moved into the members.
RecordParseError::RecordParseError(QString record, QString key, const QString& problem)
    : std::runtime_error(describe(record, key, problem)), m_record(std::move(record)), m_key(std::move(key)) {}
