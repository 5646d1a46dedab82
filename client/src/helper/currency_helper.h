#pragma once

// Money as the screens show it. Amounts are whole satoshi (10^8 per coin);
// an absent amount counts as 0. en-US grouping and decimal point throughout.

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

struct Wallet;

class CurrencyHelper {
 public:
  // "250,000,000 Sat" while the `showSatoshi` preference is on; otherwise in
  // coins: "0.05000000 B" when the amount's decimal text (sign included) is
  // shorter than 9 characters, else "2.5000 BCH" (4 decimals, rounded).
  static QString getStringValue(std::optional<qint64> amount);

  // Always whole satoshi: "1,234,567 Sat".
  static QString getSatoshiFormat(std::optional<qint64> amount);

  // The coin form alone, whatever the preference says.
  static QString coinFormat(qint64 amount);

  // The whole satoshi an amount text stands for. `inSatoshi`: the text is a
  // whole number of satoshi. Otherwise it is coins, read exactly: the whole
  // part times 10^8 plus the first eight decimals (further decimals are cut
  // off), so "0.29" is 29,000,000. Spaces around the text are ignored. An
  // empty text, a text that is no number ("." or "1.2.3") and an amount
  // beyond 64 bits give 0.
  static qint64 amountFromText(const QString& text, bool inSatoshi);
  // The amount and field text a fraction button of the coin transfer sets:
  // `fraction` of the wallet's balance (1.0 is "Set all"), the satoshi
  // rounded half away from zero; the text the satoshi in decimal
  // (`inSatoshi`) or that fraction of the coin balance in its shortest exact
  // form.
  struct FractionAmount {
    qint64 amount = 0;
    QString text;
  };
  static FractionAmount fractionOf(double fraction, const Wallet& wallet, bool inSatoshi);

  // Where `getStringValue` reads the `showSatoshi` preference. The preferences
  // install it when their store opens; until then it answers the preference's
  // default (true).
  static void setShowSatoshiSource(std::function<bool()> source);
};
