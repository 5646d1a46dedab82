// How the item dialogs and cards of the inventory look: the meld options'
// intro inside its area and two-line option names, picture and bold label
// in one row (meld, recycle, equip), the recycle editor's sizes, the
// quantity dialogs' buttons at the bottom right, names that keep their size
// and their end instead of shrinking, and justified information cards.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include "inventory_fake/inventory_fixture.h"
#include "widgets/common_widgets/autorelease_item.h"
#include "widgets/common_widgets/boat_inventory_transfer/boat_inventory_transfer_dialog.h"
#include "widgets/common_widgets/boat_inventory_transfer/transfer_quantity_dialog.h"
#include "widgets/common_widgets/fish_quantity_dialog.h"
#include "widgets/kit/dialog_card.h"
#include "widgets/kit/fitted_text.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/picture_tile.h"
#include "widgets/kit/tight_label.h"
#include "widgets/moduls/inventory/drop_dialog.h"
#include "widgets/moduls/inventory/meld_dialogs.h"

namespace {

// A long label and a description with #VOL# and #tier# placeholders, so the dialogs must fit a
// long name and fill in the numbers.
Item longItem(qint64 quantity) {
  Item item;
  item.Code = QStringLiteral("harpoon");
  item.Label = QStringLiteral("Harpoon of the northern whalers");
  item.Description = QStringLiteral("A long harpoon. #VOL# #tier#");
  item.Image = QStringLiteral("assets/constructs/fe.png");
  item.Quantity = quantity;
  item.Tier = 2;
  item.Volume = 1.5;
  return item;
}

class ItemDialogLooks : public InventoryFakeTest {
 protected:
  template <class W = QWidget>
  W* inTop(const QString& name) const {
    // Null when no route is on top, so a missing dialog gives null rather than a crash.
    return top() ? top()->findChild<W*>(name) : nullptr;
  }
  // Maps a widget's rectangle into the top route's DialogCard so positions of different widgets
  // compare in one frame; it expects a route with a card on top.
  QRect inCard(QWidget* widget) const {
    auto* card = top()->findChild<DialogCard*>();
    return QRect(widget->mapTo(card, QPoint(0, 0)), widget->size());
  }
  // The picture left of the bold label, side by side on one row.
  void expectPictureBesideBoldLabel(const QString& name) {
    // Processing events first lets the dialog's layout run before any geometry is read.
    QApplication::processEvents();
    auto* picture = inTop(name + QStringLiteral("Image"));
    auto* label = inTop<QLabel>(name + QStringLiteral("Label"));
    ASSERT_TRUE(picture && label) << name.toStdString();
    // The picture must end before the label starts, and their vertical centres may differ by at
    // most 12 pixels so both count as one row.
    EXPECT_LT(inCard(picture).right(), inCard(label).left()) << name.toStdString();
    EXPECT_NEAR(inCard(picture).center().y(), inCard(label).center().y(), 12) << name.toStdString();
    EXPECT_TRUE(label->font().bold()) << name.toStdString();
    EXPECT_EQ(label->font().pixelSize(), 18) << name.toStdString();
  }
};

TEST_F(ItemDialogLooks, TheMeldOptionsIntroStandsInsideTheAreaAndNamesTakeTwoLines) {
  auto melds = std::make_shared<std::vector<Meld>>();
  Meld meld;
  meld.meldCode = QStringLiteral("fish-platter");
  meld.meldLabel = QStringLiteral("Platter of the harbour masters");
  meld.isEnabled = true;
  melds->push_back(meld);
  showMeldOptionsDialog(window(), melds);
  QApplication::processEvents();
  auto* line = inTop(QStringLiteral("meldOptionsLine"));
  auto* area = inTop<QScrollArea>(QStringLiteral("meldOptionsArea"));
  ASSERT_TRUE(line && area);
  // The intro line and the scroll area share one parent, and that parent is fixed at 270 pixels
  // high, so the intro sits inside the area's box.
  EXPECT_EQ(line->parentWidget(), area->parentWidget());
  EXPECT_EQ(area->parentWidget()->height(), 270);
  auto* tile = inTop<PictureTile>(QStringLiteral("meldOption_fish-platter"));
  ASSERT_NE(tile, nullptr);
  // A meld name may take two lines and shrink from 12 down to 11 pixels, in bold.
  EXPECT_EQ(tile->look().maxLines, 2);
  EXPECT_EQ(tile->look().largest, 12);
  EXPECT_EQ(tile->look().smallest, 11);
  EXPECT_TRUE(tile->look().bold);
}

TEST_F(ItemDialogLooks, TheMeldDialogHasItsSizesAndOneRowOfPictureAndLabel) {
  MeldInfoData meld;
  meld.MeldAssetLabel = QStringLiteral("Platter");
  meld.MeldAssetDescription = QStringLiteral("Gives #XP#40.");
  meld.MeldAssetImgUrl = QStringLiteral("assets/constructs/fe.png");
  showMeldDialog(window(), meld);
  auto* header = inTop<HeaderLabel>(QStringLiteral("meldDialogHeader"));
  ASSERT_NE(header, nullptr);
  // basePixelSize() is checked rather than the current font, since the header's base size is what
  // is fixed at 24.
  EXPECT_EQ(header->basePixelSize(), 24);
  EXPECT_EQ(inTop<QLabel>(QStringLiteral("meldDialogDescription"))->font().pixelSize(), 14);
  expectPictureBesideBoldLabel(QStringLiteral("meldDialog"));
}

TEST_F(ItemDialogLooks, TheRecycleEditorHasAThirtyHighFieldAndBoldSideTexts) {
  showRecycleDialog(window(), longItem(40));
  expectPictureBesideBoldLabel(QStringLiteral("recycleDialog"));
  EXPECT_EQ(inTop<QLineEdit>(QStringLiteral("recycleDialogField"))->height(), 30);
  for (const char* side : {"recycleDialogMinimum", "recycleDialogMaximum"}) {
    auto* text = inTop<QLabel>(QString::fromLatin1(side));
    ASSERT_NE(text, nullptr) << side;
    EXPECT_EQ(text->font().pixelSize(), 26) << side;
    EXPECT_TRUE(text->font().bold()) << side;
  }
  // Everything inside the card, above the buttons.
  EXPECT_LE(inCard(inTop(QStringLiteral("recycleDialogEditor"))).bottom(),
            inCard(inTop(QStringLiteral("recycleDialogConfirm"))).top());
}

TEST_F(ItemDialogLooks, TheEquipDialogShowsPictureAndLabelInOneRow) {
  showInventoryExtendDialog(window(), longItem(1));
  expectPictureBesideBoldLabel(QStringLiteral("equipDialog"));
}

TEST_F(ItemDialogLooks, TheQuantityDialogsHaveTheirButtonsAtTheBottomRight) {
  FishingContent entry;
  entry.EventLabel = QStringLiteral("Salmon");
  entry.quantity = 9;
  // Both dialogs are checked with the same object-name prefix; the first opens from a nine-unit
  // item, the second from a nine-unit fishing entry.
  for (const QString& name : {QStringLiteral("transferQuantityDialog"), QStringLiteral("fishQuantityDialog")}) {
    if (name.startsWith(QLatin1String("transfer"))) {
      showTransferQuantityDialog(window(), longItem(9));
    } else {
      showFishQuantityDialog(window(), entry);
    }
    QApplication::processEvents();
    auto* card = top()->findChild<DialogCard*>();
    auto* cancel = inTop(name + QStringLiteral("Cancel"));
    auto* confirm = inTop(name + QStringLiteral("Confirm"));
    ASSERT_TRUE(card && cancel && confirm) << name.toStdString();
    EXPECT_LT(inCard(cancel).right(), inCard(confirm).left());
    // Confirm ends where the header ends, the column's right edge; the pair
    // stands well right of where a centred pair would.
    const QRect column = inCard(inTop(name + QStringLiteral("Header")));
    EXPECT_NEAR(inCard(confirm).right(), column.right(), 1) << name.toStdString();
    const int pair = inCard(confirm).right() - inCard(cancel).left();
    // Example: a column from 0 that is 400 wide with a 200-wide pair would centre the cancel
    // button at 100, so it must start at 120 or later.
    EXPECT_GE(inCard(cancel).left(), column.left() + (column.width() - pair) / 2 + 20) << name.toStdString();
    top()->close();
    // Each dialog must be fully gone before the next opens, or top() would still find the old one.
    ASSERT_TRUE(waitUntil([&] { return routeCount() == 0; }));
  }
}

// The darkest ink in rows [from, to) of `picture`, away from the card's border.
int darkestRows(const QImage& picture, int from, int to) {
  // Starts at white (255) and keeps the lowest gray found; 20 pixels at each side are skipped so
  // the border does not count.
  int dark = 255;
  for (int y = from; y < to; ++y)
    for (int x = 20; x < picture.width() - 20; ++x) dark = std::min(dark, qGray(picture.pixel(x, y)));
  return dark;
}

TEST_F(ItemDialogLooks, LongNamesOfReleaseAndTransferCardsKeepTheirSizeTheirEndAndTheirCount) {
  AutoReleaseData kind;
  kind.Code = QStringLiteral("salmon");
  kind.Label = QStringLiteral("Atlantic salmon of the northern rivers and the western fjords");
  kind.IsAutoReleaseSet = false;
  AutoReleaseItem release(kind, {});
  TransferListItem transfer(QStringLiteral("salmon"), kind.Label.value(), QStringLiteral("AL"), 12, {}, QString());
  // An auto-release card and a transfer card are both checked as PictureTiles with the same long
  // name.
  for (PictureTile* tile : {static_cast<PictureTile*>(&release), static_cast<PictureTile*>(&transfer)}) {
    const std::string name = tile->objectName().toStdString();
    EXPECT_TRUE(tile->look().keepSize) << name;
    tile->resize(140, 80);
    // shownLabel() gives the font and lines the tile would paint at its current 140 by 80 size.
    const TextFit::Fitted shown = tile->shownLabel();
    // No shrinking: the Part's size on the lines the card holds, the name
    // cut in its middle, the count after it whole.
    EXPECT_EQ(shown.font.pixelSize(), 12) << name;
    ASSERT_FALSE(shown.lines.isEmpty()) << name;
    // U+2026 is the ellipsis: the name is cut inside, while its ending and the transfer card's
    // count "(12)" stay whole on the last line.
    EXPECT_TRUE(shown.lines.last().contains(QChar(0x2026))) << shown.lines.join('|').toStdString();
    EXPECT_TRUE(shown.lines.last().endsWith(tile == &transfer ? QStringLiteral("fjords (12)") : QStringLiteral("fjords")))
        << shown.lines.join('|').toStdString();
    // and painted so, under the picture
    const QImage picture = tile->grab().toImage();
    // Some pixel in the lower half, above an 8 pixel margin, must be darker than 150 gray, so the
    // label is actually painted there.
    EXPECT_LT(darkestRows(picture, picture.height() / 2, picture.height() - 8), 150) << name;
  }
}

// A justified text spreads each line but its paragraph's last over the width.
TEST(FittedTextJustify, LinesButTheLastReachTheRightEdge) {
  // The text's second paragraph is the single word "end", so the last line must stay short even
  // when justified.
  FittedText text(QStringLiteral("One two three four five six seven eight nine ten eleven twelve\nend"),
                  QFont(QStringLiteral("Baloo"), 13), 13, 13, 6, QStringLiteral("text"));
  text.resize(160, 100);
  const auto rightmostInk = [&](int row) {
    const QImage picture = text.grab().toImage();
    // One line is taken as 12/10 of the 13 pixel size; integer division gives 15 rows per line.
    const int lineHeight = 13 * 12 / 10;
    // Columns are scanned from the right, and the first column with a pixel darker than 160 gray
    // in that line's rows is the line's right edge.
    for (int x = picture.width() - 1; x >= 0; --x)
      for (int y = row * lineHeight; y < (row + 1) * lineHeight; ++y)
        if (qGray(picture.pixel(x, y)) < 160) return x;
    return -1;
  };
  const int leftAligned = rightmostInk(0);
  text.justified();
  EXPECT_EQ(text.alignment(), Qt::AlignJustify);
  const int justified = rightmostInk(0);
  // Justified, the first line must reach within 4 pixels of the 160 width and not end left of
  // where it ended before.
  EXPECT_GE(justified, 160 - 4);
  EXPECT_GE(justified, leftAligned);
  ASSERT_GE(text.lines().size(), 3);
  const int last = rightmostInk(text.lines().size() - 1);
  // The last line must stay more than 10 pixels short of the right edge, so it is not spread.
  EXPECT_LT(last, 160 - 10) << "the last line stays as it is";
}

}  // namespace
