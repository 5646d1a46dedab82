#pragma once

#include <QFont>
#include <QString>

// The game's three font names and the families behind them: "OpenSans" is
// Open Sans, "Baloo" is Baloo 2 and "Baloo-bold" a heavy weight of Baloo 2.
namespace AppFonts {

inline const QString openSans = QStringLiteral("OpenSans");
inline const QString baloo = QStringLiteral("Baloo");
inline const QString balooBold = QStringLiteral("Baloo-bold");

// Registers the built-in font files once; safe to call again. Returns false
// when a font file could not be loaded (the screens then fall back).
bool registerAppFonts();

// A font of one of the three names, sized in pixels.
QFont font(const QString& name, qreal pixelSize, int weight = QFont::Normal, bool italic = false);

}  // namespace AppFonts
