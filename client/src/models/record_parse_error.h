#pragma once

#include <QString>
#include <stdexcept>

// The one error every record parse raises: a text that is not JSON, a top level
// of the wrong shape, or a value of the wrong kind under one key. It names the
// record being read and the key (empty when the whole text or object is at fault).
class RecordParseError : public std::runtime_error {
 public:
  RecordParseError(QString record, QString key, const QString& problem);

  const QString& record() const { return m_record; }
  const QString& key() const { return m_key; }

 private:
  QString m_record;
  QString m_key;
};
