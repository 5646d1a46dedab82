#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

// The few standard glyphs the screens use, drawn as simple vector shapes in
// one colour: the visibility toggle, the loudspeaker, a person, a cross, the
// skip-next and download-into-a-tray signs, a soft-cornered arrow to the
// right, and an arrow out of a ring towards the top right (outbound).
enum class Glyph {
  VolumeDown,
  VolumeOff,
  Visibility,
  VisibilityOff,
  Person,
  Clear,
  SkipNext,
  Download,
  ArrowForward,
  Outbound
};

QString toString(Glyph glyph);

QPixmap glyphPixmap(Glyph glyph, const QColor& colour, int size);
QIcon glyphIcon(Glyph glyph, const QColor& colour, int size);
