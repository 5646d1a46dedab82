#pragma once

// The block explorer's page of a transaction, opened in the player's own web
// browser: the order cards of the market and shop bars, the wallet's
// transaction table and the wallet bar all open it through here.
//
// The address is the setting `explorerTxPageAddress` (an https address whose
// transaction pages are its path followed by the hash) with the hash appended
// as one path segment. The hash comes from the library's records, partly from
// other players' orders, so it is percent-encoded: a real hash (hex digits)
// is unchanged, while "/", "?", "#" or spaces cannot steer the browser to
// another page, and a hash of dots alone opens nothing. The browser is asked through the desktop's URL opener, never
// through a command line.
//
// UI thread only.

#include <QString>
#include <QUrl>

#include <functional>

namespace ExplorerLink {

// The setting's default: a public Bitcoin Cash explorer's transaction pages.
inline const QString defaultTxPageAddress = QStringLiteral("https://explorer.bitcoin.com/bch/tx/");

// The setting as it stands now (the default until the preferences install
// their source).
QString explorerTxPageAddress();
// Where `explorerTxPageAddress` reads the setting; the preferences install it
// when their store opens. An empty answer counts as the default.
void setAddressSource(std::function<QString()> source);

// The address of `txHash`'s page: the setting followed by the hash encoded as
// one path segment. Invalid (an empty QUrl) when the setting is no https
// address or the hash is empty, "." or "..".
QUrl txPageUrl(const QString& txHash);

// Opens `txHash`'s page in the default browser. When that cannot be done
// (the setting is no https address, no browser is there) it logs
// "Could not launch " and the address, shows nothing and returns false; it
// never throws.
bool openTxPage(const QString& txHash);

}  // namespace ExplorerLink
