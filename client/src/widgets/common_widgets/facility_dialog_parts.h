#pragma once

#include <QRectF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "helper/completion.h"
#include "widgets/kit/ore_parts.h"

class ModalRoute;

// One ore of a facility price or yield: a 100 x 28 chip, an amber pill 80
// wide (10 px in from each side) with the amount in white bold 13, and the
// ore's icon 36 wide over its left end, its top-left corner 5 px left of and
// 5 px above the chip's. The widget holds what is drawn: the icon's overhang
// and the chip without the 5 px of its empty right margin, so it stays 100
// wide and four chips still fit a dialog's width side by side.
class OreChip : public QWidget {
  Q_OBJECT
 public:
  static inline constexpr int chipWidth = 100;
  static inline constexpr int chipHeight = 28;
  static inline constexpr int iconOverhang = 5;

  OreChip(Ore ore, std::int64_t amount, const QString& iconPath, QWidget* parent = nullptr);
  Ore ore() const { return m_ore; }
  std::int64_t amount() const { return m_amount; }
  QString iconPath() const { return m_iconPath; }
  // Where the chip (its margins included), the pill and the icon's box stand in the widget.
  static QRectF chipRect();
  static QRectF pillRect();
  static QRectF iconBox();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Ore m_ore;
  std::int64_t m_amount;
  QString m_iconPath;
};

// The four amounts of a dialog, as the callers pass them.
struct OreAmountsShown {
  std::int64_t al = 0, cu = 0, fe = 0, ti = 0;
};

// What the build, upgrade and dismantle dialogs share: the panel (450 wide),
// the title, the head row the caller gives, the explanation (an app string
// read by key), the ore chips spread evenly, and at the bottom "no" then
// "yes". "no", a tap outside or escape closes it; "yes" runs `onYes` with
// the context the dialog was opened with (null once it is gone) and the
// dialog's route, and leaves the closing to it. Object names start with
// `name` ("addFacilityDialog": "addFacilityDialogYes", ...).
struct FacilityDialogContent {
  QString name;
  int height = 320;
  QString title;
  QWidget* head = nullptr;
  QString explanationKey;
  const OreIcons* icons = nullptr;
  OreAmountsShown amounts;
};

Completion openFacilityDialog(QWidget* context, FacilityDialogContent content,
                              std::function<void(QWidget* context, ModalRoute* dialog)> onYes);

// The build and dismantle dialogs: card 450 x 320, the facility picture 80
// wide beside its name line, the build icons.
Completion openNamedFacilityDialog(QWidget* context, const QString& name, const QString& title,
                                   const QString& picturePath, const QString& nameLine, const QString& explanationKey,
                                   const OreAmountsShown& amounts,
                                   std::function<void(QWidget* context, ModalRoute* dialog)> onYes);
