/*
 * Draws the ore chips and builds the dialog shared by the build, upgrade and dismantle questions.
 * OreChip paints an amber pill with the amount, and the ore icon over its left end, each placed by
 * a static rectangle. openFacilityDialog lays out the title, an optional head row, the
 * explanation, one chip per ore part and the no/yes row, then opens the frame as a route.
 * openNamedFacilityDialog only adds a picture-and-name head row, the 320 height and the build
 * icons.
 */
#include "widgets/common_widgets/facility_dialog_parts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "helper/theme.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/plain_label.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/kit/tight_label.h"

namespace {

constexpr QRgb amber = 0xFFFFC107u;
constexpr int pillWidth = 80;
constexpr int pillRadius = 10;
constexpr int iconWidth = 36;
constexpr int panelWidth = 450;
constexpr int pictureWidth = 80;

}  // namespace

OreChip::OreChip(Ore ore, std::int64_t amount, const QString& iconPath, QWidget* parent)
    : QWidget(parent), m_ore(ore), m_amount(amount), m_iconPath(iconPath) {
  setObjectName(QStringLiteral("oreChip_") + oreCode(ore));
  // The height is max(28 + 5, 36) = 36, the taller of the chip set below the overhang and the icon
  // box.
  setFixedSize(chipWidth, qMax(chipHeight + iconOverhang, iconWidth));
}

QRectF OreChip::chipRect() { return QRectF(iconOverhang, iconOverhang, chipWidth, chipHeight); }

QRectF OreChip::pillRect() {
  const QRectF chip = chipRect();
  // Centred in the chip: x = 5 + (100 − 80) / 2 = 15, so the pill spans 15 to 95 in the 100 px
  // wide widget.
  return QRectF(chip.left() + (chipWidth - pillWidth) / 2.0, chip.top(), pillWidth, chipHeight);
}

QRectF OreChip::iconBox() {
  // Moved back from the chip's corner by the overhang, so the 36 x 36 box starts at the widget's
  // origin.
  return QRectF(chipRect().topLeft() - QPointF(iconOverhang, iconOverhang), QSizeF(iconWidth, iconWidth));
}

void OreChip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF pill = pillRect();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(amber));
  painter.drawRoundedRect(pill, pillRadius, pillRadius);
  painter.setPen(Qt::white);
  painter.setFont(balooFont(13, QFont::Bold));
  painter.drawText(pill, Qt::AlignCenter, QString::number(m_amount));
  const QImage icon = ShellImages::image(m_iconPath);
  // A null or zero-width image is skipped, which also keeps the aspect division below from
  // dividing by zero.
  if (!icon.isNull() && icon.width() > 0) {
    const QRectF box = iconBox();
    // The width is fixed at 36 and the height follows the image's aspect: a 72 x 54 icon is drawn
    // 36 x 27.
    painter.drawImage(QRectF(box.topLeft(), QSizeF(iconWidth, iconWidth * icon.height() / double(icon.width()))), icon);
  }
}

namespace {

QWidget* facilityHeadRow(const QString& picturePath, const QString& nameLine, const QString& name) {
  auto* row = new QWidget;
  row->setObjectName(name + QStringLiteral("Head"));
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->addStretch();
  line->addWidget(pictureLabel(picturePath, pictureWidth, name + QStringLiteral("Picture"), row, pictureWidth));
  line->addStretch();
  QLabel* label = plainLabel(nameLine, balooFont(18, QFont::Bold), Theme::accent, name + QStringLiteral("Name"), row);
  label->setWordWrap(true);
  // Stretch factor 2 against the single stretches gives the name most of the row's spare width,
  // and word wrap lets a long name break over several lines.
  line->addWidget(label, 2);
  line->addStretch();
  return row;
}

}  // namespace

Completion openNamedFacilityDialog(QWidget* context, const QString& name, const QString& title,
                                   const QString& picturePath, const QString& nameLine, const QString& explanationKey,
                                   const OreAmountsShown& amounts,
                                   std::function<void(QWidget* context, ModalRoute* dialog)> onYes) {
  // The height is 320 and the icons are always the build set, whichever dialog calls this.
  FacilityDialogContent content{name,           320,         title,  facilityHeadRow(picturePath, nameLine, name),
                                explanationKey, &buildIcons, amounts};
  return openFacilityDialog(context, std::move(content), std::move(onYes));
}

Completion openFacilityDialog(QWidget* context, FacilityDialogContent content,
                              std::function<void(QWidget* context, ModalRoute* dialog)> onYes) {
  // The panel is always 450 wide; only its height comes from the content.
  auto* frame = new DialogFrame(QSize(panelWidth, content.height), {}, QMargins(20, 20, 20, 15), content.name);
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn();
  // Title and explanation stand at line height 1.0, as the card's look has them.
  column->addWidget(new TightLabel(content.title, Theme::headerFont(), DialogCard::textColor(),
                                   content.name + QStringLiteral("Title"), card));
  column->addSpacing(20);
  if (content.head) {
    // The head row is built without a parent, so the card takes ownership of it here. Its height
    // is pinned to its size hint so the column's stretch cannot grow it.
    content.head->setParent(card);
    content.head->setFixedHeight(content.head->sizeHint().height());
    column->addWidget(content.head);
  }
  column->addSpacing(10);
  column->addWidget(new TightLabel(appString(content.explanationKey), balooFont(18, QFont::Bold),
                                   DialogCard::textColor(), content.name + QStringLiteral("Text"), card));
  column->addSpacing(10);
  auto* chips = new QWidget(card);
  chips->setObjectName(content.name + QStringLiteral("Ores"));
  auto* chipRow = new QHBoxLayout(chips);
  chipRow->setContentsMargins(0, 0, 0, 0);
  chipRow->setSpacing(0);
  chipRow->addStretch();
  for (const OrePart& part :
       positiveOres(content.amounts.al, content.amounts.cu, content.amounts.fe, content.amounts.ti)) {
    chipRow->addWidget(new OreChip(part.ore, part.amount, iconOf(*content.icons, part.ore), chips));
    chipRow->addStretch();
  }
  // 28 + 5 + 3 = 36 px: the chip's height plus the icon overhang, plus 3 px.
  chips->setFixedHeight(OreChip::chipHeight + OreChip::iconOverhang + 3);
  column->addWidget(chips);
  column->addStretch();
  auto* no = new ImageButton(QStringLiteral("assets/buttons/no.png"), ImageButton::dialogButtonWidth,
                             content.name + QStringLiteral("No"), card);
  auto* yes = new ImageButton(QStringLiteral("assets/buttons/yes.png"), ImageButton::dialogButtonWidth,
                              content.name + QStringLiteral("Yes"), card);
  column->addLayout(DialogCard::makeButtonRow({no, yes}));
  ModalRoute* route = DialogRoute::open(context, frame, content.name);
  if (route) {
    // No only closes the route, and onYes is not run.
    QObject::connect(no, &QAbstractButton::clicked, route, [route] { route->close(); });
    QObject::connect(yes, &QAbstractButton::clicked, route,
                     [route, caller = QPointer<QWidget>(context), onYes = std::move(onYes)] {
                       if (!route->isClosed() && onYes) onYes(caller.data(), route);
                     });
  }
  return DialogRoute::completionOf(route);
}
