#include "helper/explorer_link.h"

#include <QDesktopServices>
#include <QtGlobal>

#include <utility>

#include "helper/guard.h"

namespace ExplorerLink {

namespace {

std::function<QString()>& addressSource() {
  static std::function<QString()> source = [] { return defaultTxPageAddress; };
  return source;
}

}  // namespace

QString explorerTxPageAddress() {
  const QString address = addressSource() ? addressSource()() : QString();
  return address.isEmpty() ? defaultTxPageAddress : address;
}

void setAddressSource(std::function<QString()> source) { addressSource() = std::move(source); }

QUrl txPageUrl(const QString& txHash) {
  const QString prefix = explorerTxPageAddress();
  const QUrl base(prefix, QUrl::StrictMode);
  if (!base.isValid() || base.scheme() != QLatin1String("https") || base.host().isEmpty()) return {};
  // Every character but letters, digits, '-', '.', '_' and '~' is encoded,
  // so the hash stays one segment; a segment of dots alone would climb the
  // path, and an empty one names no transaction.
  if (txHash.isEmpty() || txHash == QLatin1String(".") || txHash == QLatin1String("..")) return {};
  const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(txHash));
  const QUrl page(prefix + segment, QUrl::StrictMode);
  return page.isValid() ? page : QUrl();
}

bool openTxPage(const QString& txHash) {
  bool opened = false;
  guarded("explorer link", [&] {
    const QUrl page = txPageUrl(txHash);
    opened = page.isValid() && QDesktopServices::openUrl(page);
    if (!opened) {
      const QString address = page.isValid() ? page.toString(QUrl::FullyEncoded) : explorerTxPageAddress() + txHash;
      qWarning("Could not launch %s", qUtf8Printable(address));
    }
  });
  return opened;
}

}  // namespace ExplorerLink
