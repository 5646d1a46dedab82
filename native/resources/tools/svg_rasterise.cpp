// bcr_svg_rasterise: draws one SVG picture into a PNG of the given size, with
// a transparent background. Used by the build to make the library's pictures.
//
//   bcr_svg_rasterise <in.svg> <out.png> <width> <height> [font folder]
//
// Every .ttf/.otf in the font folder is loaded first, so the pictures' texts
// use the game's own fonts whatever the build machine has installed.

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const char* what, const QString& detail) {
  std::fprintf(stderr, "bcr_svg_rasterise: %s: %s\n", what, qPrintable(detail));
  return 1;
}

void loadFonts(const QString& folder) {
  const QDir dir(folder);
  const QStringList names = dir.entryList({"*.ttf", "*.otf"}, QDir::Files);
  for (const QString& name : names) QFontDatabase::addApplicationFont(dir.filePath(name));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: bcr_svg_rasterise in.svg out.png width height [font folder]\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString in = QString::fromLocal8Bit(argv[1]);
  const QString out = QString::fromLocal8Bit(argv[2]);
  bool okW = false;
  bool okH = false;
  const int width = QString::fromLatin1(argv[3]).toInt(&okW);
  const int height = QString::fromLatin1(argv[4]).toInt(&okH);
  if (!okW || !okH || width <= 0 || height <= 0 || width > 4096 || height > 4096)
    return fail("bad size", QStringLiteral("%1x%2").arg(argv[3], argv[4]));
  if (argc > 5) loadFonts(QString::fromLocal8Bit(argv[5]));

  QSvgRenderer renderer(in);
  if (!renderer.isValid()) return fail("cannot read", in);

  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, width, height));
  }
  if (!image.convertToFormat(QImage::Format_ARGB32).save(out, "PNG", 9)) return fail("cannot write", out);
  return 0;
}
