/*
 * Builds the simple widgets of the control center. plainLabel makes a label with a fixed font and
 * colour. pictureLabel makes a picture label scaled from the shell image cache and keeps each
 * scaled size in QPixmapCache. clearBackground removes the fills of a scrolling list. The
 * functions share no state. pictureLabel reads through ShellImages::image, so a path that cannot
 * be read gives a fixed-size box with no pixmap.
 */
#include "widgets/kit/plain_label.h"

#include <QAbstractScrollArea>
#include <QPalette>
#include <QPixmapCache>
#include <QScrollArea>

#include "helper/app_fonts.h"
#include "widgets/kit/shell_images.h"

QLabel* plainLabel(const QString& text, const QFont& font, QRgb colour, const QString& objectName, QWidget* parent,
                   Qt::Alignment alignment) {
  auto* label = new QLabel(parent);
  // Plain text format, so a name that contains tag-like characters is shown as written instead of
  // as markup.
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setObjectName(objectName);
  label->setFont(font);
  label->setAlignment(alignment);
  QPalette palette = label->palette();
  // QLabel paints its text with the palette's WindowText; fromRgba keeps the alpha of `colour`.
  palette.setColor(QPalette::WindowText, QColor::fromRgba(colour));
  label->setPalette(palette);
  return label;
}

QFont balooFont(qreal pixelSize, int weight, bool italic) {
  return AppFonts::font(AppFonts::baloo, pixelSize, weight, italic);
}

QLabel* pictureLabel(const QString& path, int width, const QString& objectName, QWidget* parent, int height) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(objectName);
  picture->setProperty("imagePath", path);
  picture->setAlignment(Qt::AlignCenter);
  const QImage image = ShellImages::image(path);
  if (!image.isNull() && image.width() > 0) {
    // Without a height, the box takes the image's aspect: width 120 and an image of 400x200 give
    // 120x60. qMax keeps a very wide image (1000x5 at width 120 gives 0) at a height of 1.
    const QSize box = height > 0 ? QSize(width, height) : QSize(width, qMax(1, width * image.height() / image.width()));
    // scaled once per picture and box: the cards of a page show the same few
    const QString key = QStringLiteral("pictureLabel:%1x%2:").arg(box.width()).arg(box.height()) + path;
    QPixmap scaled;
    // The key holds both the box and the path, so one picture shown at two sizes is two cache
    // entries.
    if (!QPixmapCache::find(key, &scaled)) {
      scaled = QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
      QPixmapCache::insert(key, scaled);
    }
    picture->setPixmap(scaled);
    picture->setFixedSize(box);
  } else {
    // An unreadable picture still takes its space: a square of `width`, or `width` x `height` when
    // a height is given.
    picture->setFixedSize(width, height > 0 ? height : width);
  }
  return picture;
}

void clearBackground(QAbstractScrollArea* list) {
  // Both the scroll area and its viewport, since the viewport paints the list's Base colour.
  for (QWidget* part : {static_cast<QWidget*>(list), list->viewport()}) {
    part->setAutoFillBackground(false);
    QPalette palette = part->palette();
    palette.setColor(QPalette::Window, Qt::transparent);
    palette.setColor(QPalette::Base, Qt::transparent);
    part->setPalette(palette);
  }
  // A scroll area fills the sheet it is given: the sheet is made clear too.
  if (auto* area = qobject_cast<QScrollArea*>(list); area && area->widget())
    area->widget()->setAutoFillBackground(false);
}
