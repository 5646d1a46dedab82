/*
 * Registers the bundled font files once per process and maps the game's three font names onto the
 * two real families.
 */
#include "helper/app_fonts.h"

#include <QDirIterator>
#include <QFontDatabase>

namespace AppFonts {

namespace {
const QString openSansFamily = QStringLiteral("Open Sans");
const QString balooFamily = QStringLiteral("Baloo 2");
}  // namespace

bool registerAppFonts() {
  // A function-local static, so the loading runs on the first call only and later calls return its
  // stored result.
  static const bool registered = [] {
    bool allLoaded = true;
    QDirIterator files(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf"), QStringLiteral("*.woff")});
    int count = 0;
    while (files.hasNext()) {
      if (QFontDatabase::addApplicationFont(files.next()) < 0) allLoaded = false;
      ++count;
    }
    QFont::insertSubstitution(openSans, openSansFamily);
    QFont::insertSubstitution(baloo, balooFamily);
    QFont::insertSubstitution(balooBold, balooFamily);
    // False when any file failed to load or when none was found.
    return allLoaded && count > 0;
  }();
  return registered;
}

QFont font(const QString& name, qreal pixelSize, int weight, bool italic) {
  registerAppFonts();
  // Every name other than "OpenSans", unknown names included, gets Baloo 2.
  QFont result(name == openSans ? openSansFamily : balooFamily);
  // Rounded and kept at least 1 pixel, e.g. 0.4 becomes 1.
  result.setPixelSize(qMax(1, qRound(pixelSize)));
  // "Baloo-bold" always gets ExtraBold, whatever weight is asked for.
  result.setWeight(name == balooBold ? QFont::ExtraBold : static_cast<QFont::Weight>(weight));
  result.setItalic(italic);
  return result;
}

}  // namespace AppFonts
