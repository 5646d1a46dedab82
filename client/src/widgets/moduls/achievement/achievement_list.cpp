/*
 * Builds the achievements page's list: a header bar with two filter chips over a StickySectionList
 * that refresh() rebuilds whole. Chips, section headers and tier headers only toggle keys in the
 * three visibility cells. The watch on those cells then triggers the rebuild, so each redraw reads
 * filters and data afresh. Achievements go into one TileFlow of PictureTile cards and melds into
 * one TileFlow per tier. Each card's info button pins its code, flagged achievement or meld, into
 * the information bar's cell.
 */
#include "widgets/moduls/achievement/achievement_list.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "helper/app_fonts.h"
#include "helper/guard.h"
#include "helper/theme.h"
#include "models/providers/achievement_data_provider.h"
#include "models/providers/info_bar_holders.h"
#include "models/providers/meld_data_provider.h"
#include "widgets/kit/picture_tile.h"
#include "widgets/kit/filter_chip.h"
#include "widgets/kit/sticky_section_list.h"
#include "widgets/kit/tile_flow.h"
#include "widgets/moduls/achievement/achievement_actions.h"
#include "widgets/moduls/inventory/inventory_cells.h"

namespace {

constexpr TileGrid::Shape achievementTiles{150, 1.0, 10, 15};
constexpr TileGrid::Shape meldTiles{200, 2.0, 10, 15};
constexpr QRgb gold = Theme::slotGold;

struct Chip {
  int key;
  const char* text;
};
// Header order of the chips; m_chips uses the same index, so refresh() can match each button to
// its key.
constexpr std::array<Chip, 2> chips{
    {{AchievementActions::achievedChip, "Achieved"}, {AchievementActions::missingChip, "Missing"}}};

QWidget* achievementCard(const AchievementData& achievement, QWidget* parent) {
  const bool held = achievement.hasAchivement.value_or(false);
  const QString code = achievement.code.value_or(QString());
  PictureTile::Look look;
  look.radius = 30;
  look.labelOnTop = true;
  look.labelIndent = 30;
  look.pictureShare = 0.7;
  look.bold = true;
  look.largest = 14;
  look.smallest = 12;
  look.maxLines = 2;
  // A record not yet held is drawn at half opacity with its imgNa picture instead of imgActive.
  look.opacity = held ? 1.0 : 0.5;
  auto* card = new PictureTile(QStringLiteral("achievementItem_") + code,
                               held ? achievement.imgActive.value_or(QString()) : achievement.imgNa.value_or(QString()),
                               achievement.label.value_or(QString()), look, {}, parent);
  // Pinned with type false, which infoCard looks up among the achievements.
  card->addInfoButton(QStringLiteral("achievementItemInfo_") + code,
                      [code] { cells().read(infoAchItemsProvider).addItemCode(code, false); });
  return card;
}

QWidget* meldCard(const MeldContent& meld, QWidget* parent) {
  const QString code = meld.asset ? meld.asset->code.value_or(QString()) : QString();
  const bool owned = meld.quantity.value_or(0) > 0;
  const bool meldable = meld.isMeldable.value_or(false);
  PictureTile::Look look;
  look.radius = 30;
  // An owned meld (quantity above 0) is gold and opaque; otherwise opacity separates meldable
  // (0.8) from the rest (0.5).
  look.fill = owned ? QColor(gold) : QColor(Qt::white);
  look.opacity = owned ? 1.0 : meldable ? 0.8 : 0.5;
  look.pictureShare = 0.7;
  look.bold = true;
  look.largest = 14;
  look.smallest = 12;
  look.maxLines = 2;
  if (meldable) look.badge = QStringLiteral("assets/icons/meld-active.png");
  std::function<void()> tap;
  // Only a meldable meld reacts to a tap; the others pass an empty function.
  if (meldable) tap = [code] { AchievementActions::meldItem(code); };
  auto* card = new PictureTile(QStringLiteral("meldItem_") + code,
                               meld.asset ? meld.asset->image.value_or(QString()) : QString(),
                               meld.asset ? meld.asset->label.value_or(QString()) : QString(), look, tap, parent);
  // Pinned with type true, so the information bar looks the code up among the melds.
  card->addInfoButton(QStringLiteral("meldItemInfo_") + code,
                      [code] { cells().read(infoAchItemsProvider).addItemCode(code, true); });
  return card;
}

}  // namespace

AchievementList::AchievementList(QWidget* parent)
    : QWidget(parent), m_list(new StickySectionList(QStringLiteral("achievementSections"), this)) {
  setObjectName(QStringLiteral("achievementList"));
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("achievementHeaderBar"));
  bar->setFixedHeight(35);
  auto* header = new QHBoxLayout(bar);
  header->setContentsMargins(15, 0, 15, 0);
  auto* title = new QLabel(QStringLiteral("Achievements & Melds"), bar);
  title->setObjectName(QStringLiteral("achievementTitle"));
  title->setFont(AppFonts::font(AppFonts::baloo, 18, QFont::Bold));
  title->setStyleSheet(QStringLiteral("color: white;"));
  header->addWidget(title);
  header->addStretch();
  for (size_t i = 0; i < chips.size(); ++i) {
    const int key = chips[i].key;
    auto* chip = makeFilterChip(QString::fromLatin1(chips[i].text),
                                QStringLiteral("achievementChip_") + QString::fromLatin1(chips[i].text), bar);
    // A click only toggles the key in typeVisibility; the watch on that cell redraws, and
    // refresh() sets the checked state from the cell.
    connect(chip, &QPushButton::clicked, this, [key] { toggleIn(typeVisibility, key); });
    header->addWidget(chip);
    m_chips[i] = chip;
  }
  placeUnderHeaderBar(this, bar, m_list);
  const auto redraw = [this] { refresh(); };
  // The achievements are not watched: a reload of them alone shows at the next redraw caused by
  // the melds or a filter.
  watch(this, cells().read(meldDataProvider), redraw);
  watch(this, cells().read(typeVisibility), redraw);
  watch(this, cells().read(gridVisibility), redraw);
  watch(this, cells().read(tierVisibility), redraw);
  // First draw, from the cells as they stand now.
  refresh();
}

void AchievementList::refresh() {
  guarded("achievement list", [this] {
    const QList<int>& off = cells().value(typeVisibility);
    // A chip is checked while its key is absent from the off list.
    for (size_t i = 0; i < chips.size(); ++i) m_chips[i]->setChecked(!off.contains(chips[i].key));
    m_list->rebuild([this] {
      const QList<int>& now = cells().value(typeVisibility);
      // Both chips off hides the whole list and adds no sections, leaving only the header bar.
      const bool bothOff =
          now.contains(AchievementActions::achievedChip) && now.contains(AchievementActions::missingChip);
      m_list->setVisible(!bothOff);
      if (bothOff) return;
      addAchievements();
      addMelds();
    });
  });
}

void AchievementList::addAchievements() {
  m_list->addHeader(
      QStringLiteral("Achievement"), [] { toggleIn(gridVisibility, QStringLiteral("ACH")); },
      QStringLiteral("achievementSection_ACH"));
  // A collapsed section keeps its header, so a tap can open it again.
  if (cells().value(gridVisibility).contains(QStringLiteral("ACH"))) return;
  const std::optional<std::vector<AchievementData>> shown =
      AchievementActions::shownAchievements(*cells().value(achievementDataProvider), cells().value(typeVisibility));
  // Null means a chip is off and nothing passed: the header stays, with no grid under it.
  if (!shown) return;
  auto* flow = new TileFlow(achievementTiles, QStringLiteral("achievementGrid"));
  QList<QWidget*> tiles;
  for (const AchievementData& achievement : *shown) tiles.append(achievementCard(achievement, flow));
  flow->setTiles(tiles);
  m_list->addRow(flow);
}

void AchievementList::addMelds() {
  m_list->addHeader(
      QStringLiteral("Melds"), [] { toggleIn(gridVisibility, QStringLiteral("MELDS")); },
      QStringLiteral("achievementSection_MELDS"));
  if (cells().value(gridVisibility).contains(QStringLiteral("MELDS"))) return;
  const std::vector<MeldContent>& melds = *cells().value(meldDataProvider);
  const QList<int>& off = cells().value(typeVisibility);
  // Tiers collapsed by their headers; they still get a header below, but no grid.
  const QList<qint64>& collapsed = cells().value(tierVisibility);
  for (qint64 tier : AchievementActions::meldTiers(melds)) {
    const std::vector<MeldContent> shown = AchievementActions::shownMelds(melds, tier, off);
    // A tier with no meld passing the chips gets no header at all.
    if (shown.empty()) continue;
    const QString tierText = QString::number(tier);
    m_list->addGroupHeader(
        QStringLiteral("Tier ") + tierText, [tier] { toggleIn(tierVisibility, tier); },
        QStringLiteral("meldTier_") + tierText, 0);
    // The header is already added, so a collapsed tier can be tapped open again.
    if (collapsed.contains(tier)) continue;
    auto* flow = new TileFlow(meldTiles, QStringLiteral("meldGrid_") + tierText);
    QList<QWidget*> tiles;
    for (const MeldContent& meld : shown) tiles.append(meldCard(meld, flow));
    flow->setTiles(tiles);
    m_list->addRow(flow);
  }
}
