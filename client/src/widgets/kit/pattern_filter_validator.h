#pragma once

#include <QRegularExpression>
#include <QValidator>

// Keeps, of whatever is typed or pasted, the matches of an allow pattern
// joined together and drops the rest, keeping the cursor after the same kept
// character: with "\d*\.?\d*", "1a.5" becomes "1.5" and "1.2.3" stays.
class PatternFilterValidator final : public QValidator {
 public:
  PatternFilterValidator(const QString& allowPattern, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  QRegularExpression m_allow;
};
