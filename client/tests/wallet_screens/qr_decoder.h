/*
 * Decodes the QR codes in a QImage with libzbar, so that a drawn code can be checked by reading it
 * back. The picture is turned into 8-bit grey pixels packed row after row, wrapped in a zbar image
 * of the matching "Y800" format, and scanned with QR as the only symbology. Each symbol found is
 * returned as UTF-8 text.
 */
#pragma once

// Reads QR codes back out of a picture with libzbar, as a phone camera would.

#include <QByteArray>
#include <QImage>
#include <QStringList>

#include <zbar.h>

// The texts of every QR code zbar finds in `picture`.
inline QStringList decodeQrCodes(const QImage& picture) {
  using namespace zbar;
  const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
  QByteArray pixels;
  pixels.reserve(grey.width() * grey.height());
  // Rows are copied one at a time because a QImage scanline may be padded past `width` bytes,
  // while zbar reads exactly width × height bytes.
  for (int y = 0; y < grey.height(); ++y)
    pixels.append(reinterpret_cast<const char*>(grey.constScanLine(y)), grey.width());
  zbar_image_scanner_t* scanner = zbar_image_scanner_create();
  // Every symbology is switched off and then QR alone is switched on, so a barcode of another kind
  // in the picture is not returned.
  zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
  zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
  zbar_image_t* image = zbar_image_create();
  zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
  zbar_image_set_size(image, static_cast<unsigned>(grey.width()), static_cast<unsigned>(grey.height()));
  zbar_image_set_data(image, pixels.constData(), static_cast<unsigned long>(pixels.size()), nullptr);
  QStringList found;
  if (zbar_scan_image(scanner, image) > 0) {
    for (const zbar_symbol_t* symbol = zbar_image_first_symbol(image); symbol; symbol = zbar_symbol_next(symbol))
      found << QString::fromUtf8(zbar_symbol_get_data(symbol), static_cast<int>(zbar_symbol_get_data_length(symbol)));
  }
  zbar_image_destroy(image);
  zbar_image_scanner_destroy(scanner);
  return found;
}
