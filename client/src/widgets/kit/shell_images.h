#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

// The pictures of the shell's screens, by resource path ("assets/…" or the
// bare path), read through the process-wide image cache. A picture that
// cannot be fetched or decoded gives a null image; the screen then draws
// nothing in its place.
namespace ShellImages {

QImage image(const QString& path);
// The same as a pixmap; a null one, without asking, for an empty path.
QPixmap pixmap(const QString& path);
// The raw bytes of a resource (an animated GIF is played from these).
QByteArray bytes(const QString& path);

}  // namespace ShellImages

namespace ShellImages {
// `image` scaled down (never up) to fit `box`, keeping its aspect.
QPixmap scaledDown(const QImage& image, QSize box);
}  // namespace ShellImages
