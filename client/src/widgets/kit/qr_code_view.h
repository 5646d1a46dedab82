#pragma once

#include <QByteArray>
#include <QString>
#include <QPainterPath>
#include <QWidget>

#include <vector>

// A QR code drawn by hand: libqrencode makes the symbol (at least version 5,
// error correction M, the text's UTF-8 bytes in byte mode), and the widget
// paints its dark modules in black with rounded edges, `codeSide` px square,
// on a white square with a margin of `margin` px on every side, widened to
// the quiet zone of four modules that readers need around a symbol (some
// phone cameras find no code in a narrower one).
class QrCodeView : public QWidget {
  Q_OBJECT

 public:
  static inline constexpr int minimumVersion = 5;
  static inline constexpr int quietZoneModules = 4;

  QrCodeView(int codeSide, int margin, const QString& objectName, QWidget* parent = nullptr);

  // Encodes `text`; an empty text or one that cannot be encoded leaves the
  // white square empty.
  void setQR(const QString& text);
  // Modules per side of the symbol shown (0 when none).
  int modules() const { return m_modules; }
  // The white margin on every side, in px.
  int margin() const { return m_margin; }
  // Whether the module at (`x`, `y`) is dark.
  bool isDark(int x, int y) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_codeSide;
  int m_margin;
  int m_modules = 0;
  std::vector<bool> m_dark;
  QPainterPath m_darkPath;  // the dark modules, drawn once per symbol
};
