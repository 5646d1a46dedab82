#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "helper/app_fonts.h"

// The game's look in one place: the colours the screens repeat, the fonts of
// the headers and the sizes of the card every dialog draws its body on. The
// font names themselves ("OpenSans", "Baloo", "Baloo-bold") and the families
// behind them live in `AppFonts`.
namespace Theme {

// The accent: the page background, dialog and field text, the snackbar fill.
inline constexpr QRgb accent = 0xFF004A5Bu;
// The light accent: the dialog card's fill, chat bubbles, settings glyphs.
inline constexpr QRgb lightAccent = 0xFF8FE8F7u;
inline constexpr QRgb cardBorder = 0xFF477B84u;
inline constexpr QRgb cardShadow = 0xFF5DA0AFu;
// The green of a switch that is on and of the splash screen's particles.
inline constexpr QRgb green = 0xFF2E9D58u;
// The dark bubble behind a tooltip.
inline constexpr QRgb tooltipFill = 0xCC003942u;
// The green of an anchored boat's name and anchorage on its card.
inline constexpr QRgb anchoredGreen = 0xFF8DC351u;
// The gold of an equipment slot that holds a part.
inline constexpr QRgb slotGold = 0xFFFCCD63u;
// The health bar's frame and its inner box.
inline constexpr QRgb healthFrame = 0xFFFDC130u;
inline constexpr QRgb healthBox = 0xFFFFB600u;

// The order tables: the amber of the listings, draws and stocks (white
// text), the tint of their odd rows, and the light green of the buy offers.
inline constexpr QRgb tableAmber = 0xFFFDC130u;
inline constexpr QRgb tableAmberTint = 0xFFFCCD63u;
inline constexpr QRgb tableGreen = 0xFFC5F2D2u;

// A colour of the look as a colour (opaque, as `QColor(QRgb)` makes it).
inline QColor color(QRgb rgb) { return QColor(rgb); }
// A colour of the look as style sheets write it ("#004a5b").
inline QString css(QRgb rgb) { return QColor(rgb).name(); }

// The dialog card: corner radius, border width, the shadow's offset to the
// lower right, and the default space between the card's edge and its contents.
inline constexpr int cardRadius = 30;
inline constexpr int cardBorderWidth = 2;
inline constexpr int cardShadowOffset = 8;
inline constexpr int cardPadding = 20;

// The small cards of the control center (boats, equipment slots and parts):
// a white or gold box with the card border and a shadow offset by (4, 4).
inline constexpr int smallCardShadowOffset = 4;

// The header of a dialog or page: "Baloo" 28 bold.
inline QFont headerFont() { return AppFonts::font(AppFonts::baloo, 28, QFont::Bold); }

}  // namespace Theme
