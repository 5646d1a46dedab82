#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

// A one-style label of the control center: plain text always (names come
// from the game library), the given font and colour, centred unless told
// otherwise.
QLabel* plainLabel(const QString& text, const QFont& font, QRgb colour, const QString& objectName,
                   QWidget* parent = nullptr, Qt::Alignment alignment = Qt::AlignCenter);

// "Baloo" at `pixelSize` px with `weight`, upright or italic.
QFont balooFont(qreal pixelSize, int weight = QFont::Normal, bool italic = false);

// The picture of `path` (through the image cache) scaled to `width` with its
// aspect kept, or to fit `width` x `height` when a height is given. The path
// is kept in the label's "imagePath" property. A picture that cannot be read
// leaves the box empty.
QLabel* pictureLabel(const QString& path, int width, const QString& objectName, QWidget* parent = nullptr,
                     int height = 0);

class QAbstractScrollArea;
// Lets what lies under a scrolling list show through it (no fill of its own);
// call it once the list holds its sheet.
void clearBackground(QAbstractScrollArea* list);
