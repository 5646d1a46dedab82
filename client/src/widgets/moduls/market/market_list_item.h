#pragma once

// The asset tile of the market overview, also the shop's draw, stock and
// custom-token cards: a white card with a border, the asset's picture on
// top, then the label on one line (shrinking to fit, then cut with an
// ellipsis) and, as asked, the count line "S:<bids>" | "B:<listings>", the
// price line "1 BCH" and the single count line. A round badge over the
// card's top-right corner (8 above its top edge, 4 outside its right edge)
// shows listings + bids while the sum is above 0: red with white text for a
// new asset, amber with accent text otherwise. A tap hands the asset code,
// the section key and the location code to the tap action.
//
// Painted as one widget, so a market of a thousand assets stays light.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

#include "widgets/kit/fitted_picture.h"
#include "widgets/kit/tap_gesture.h"

// The tile's named inputs, with their defaults.
struct MarketListItemOptions {
  qint64 listingCount = 0;              // "B:": open sell listings (or draw orders)
  qint64 biddingCount = 0;              // "S:": open buy offers (or faucet orders)
  bool showCounters = true;             // the line with both counts
  bool showPrice = false;               // the line "1 BCH"
  bool onlySellOrBuy = false;           // one count only: "B:" when listings, else "S:" when bids
  std::optional<QString> locationCode;  // handed to the tap action
  bool isNew = false;                   // the badge is red instead of amber
};

class MarketListItem : public QWidget {
  Q_OBJECT

 public:
  // The tap action: asset code, section key and location code ("" when the
  // tile was given none).
  using TapAction = std::function<void(const QString& code, const QString& section, const QString& location)>;

  using Options = MarketListItemOptions;

  // `code` is the asset code; `section` the section key: "OTHER" or "FAUCET"
  // on the market, "GOLD-LOTTERY", "SILVER-LOTTERY", "STOCK" or
  // "custom-token" on the shop; `image` the picture's resource path. The
  // object name is "marketListItem_" + section + "_" + code.
  MarketListItem(const QString& code, const QString& section, TapAction onTap, const QString& image,
                 const QString& label, Options options = {}, QWidget* parent = nullptr);

  QString code() const { return m_code; }
  QString section() const { return m_section; }
  QString label() const { return m_label; }
  const Options& options() const { return m_options; }

  // The text lines under the label, in drawing order; the count line reads
  // "S:<bids>\tB:<listings>" (its two halves).
  QStringList lines() const { return m_lines; }
  // The badge's number; "" while no badge shows.
  QString badgeText() const;
  QColor badgeFill() const;
  QColor badgeTextColour() const;

  // The tap, as a click on the card does it.
  void tap();

  QSize sizeHint() const override { return {200, 100}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QRectF cardRect() const;

  QString m_code;
  QString m_section;
  TapAction m_onTap;
  FittedPicture m_picture;
  QString m_label;
  Options m_options;
  QStringList m_lines;
  TapGesture m_tapGesture;
};
