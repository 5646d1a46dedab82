// What the disc of a facility card's menu shows stands wholly inside the
// circle, its texts apart from each other, and the disc covers the card it
// opened from (the card's own texts showed through its white at 50 %).
#include <gtest/gtest.h>

#include <QLabel>

#include <cmath>

#include "facilities/facility_fixture.h"
#include "widgets/common_widgets/radial_menu/disc_fit.h"
#include "widgets/common_widgets/radial_menu/radial_menu.h"
#include "widgets/common_widgets/radial_menu/radial_menu_detail.h"
#include "widgets/game/control_center/control_item.h"
#include "widgets/game/control_center/facility_actions.h"
#include "widgets/game/control_center/facility_card.h"
#include "widgets/game/control_center/facility_info_panel.h"
#include "widgets/game/control_center/world_control.h"
#include "widgets/kit/tight_label.h"

namespace {

using json = nlohmann::json;

// Checks what the radial menu's disc shows for a facility card. The world record built here
// reaches FacilityActions through inject; the panel is written into global state under
// controlInfoWidgetProvider, and a RadialDisc built on that provider shows it. The parameterised
// test measures each TightLabel's drawn block against the 150 px circle and against the other
// blocks. The cover test opens a real card's menu on the world page and checks that the disc's
// base colour is fully opaque. Each record has level 12 and rate 1250, and gets a "work" key only
// when working.
json facility(const std::string& city, const std::string& type, const std::string& label, bool working,
              const std::string& product = "Cannon") {
  json record = {{"base", {{"code", city + "-" + type}, {"label", label}, {"level", 12}, {"image", ""}}},
                 {"type", type},
                 {"rate", 1250},
                 {"oreType", "fe"}};
  if (working)
    record["work"] = {{"product", {{"code", "p"}, {"label", product}, {"image", "constructs/fe.png"}}},
                      {"workCompletness", 100}};
  return record;
}

struct DiscCase {
  const char* name;
  Type type;
  const char* text;
  bool showInfo;
  bool working;
  const char* product;
};

class FacilityDisc : public FacilityTest, public ::testing::WithParamInterface<DiscCase> {};

TEST_P(FacilityDisc, ItsTextsStandInsideTheCircleApartFromEachOther) {
  const DiscCase& c = GetParam();
  // Maps Type to the word used in both the facility code (FE-factory) and its label (Fengxiang
  // factory).
  const std::string typeWord = c.type == Type::MINE ? "mine" : c.type == Type::FACTORY ? "factory" : "research-centre";
  inject("M58", json{{"cities",
                      {{{"base", {{"code", "FE"}, {"label", "Fengxiang"}}},
                        {"facilities", {facility("FE", typeWord, "Fengxiang " + typeWord, c.working, c.product)}}}}}});
  // Runs after inject so the panel and the disc see the new city.
  FacilityActions::updateWorldData();
  globalStateContainer().write(controlInfoWidgetProvider,
                               facilityInfoPanel(c.type, QStringLiteral("FE"), QString::fromUtf8(c.text), c.showInfo));
  // The disc is 150 x 150, so its circle has centre (75, 75) and radius 75, the numbers used
  // below.
  RadialDisc disc(controlInfoWidgetProvider, QSize(150, 150), window());
  // The qualified call runs QWidget's own show rather than any show declared in RadialDisc.
  disc.QWidget::show();
  QApplication::processEvents();
  ASSERT_NE(disc.content(), nullptr);
  const QList<TightLabel*> texts = disc.content()->findChildren<TightLabel*>();
  ASSERT_FALSE(texts.isEmpty());
  QList<QRectF> blocks;
  for (TightLabel* text : texts) {
    // The lines as drawn: centred in the label, as wide as the widest.
    const QRectF label(text->mapTo(&disc, QPoint(0, 0)), text->size());
    const qreal wide = text->widestLine(text->width());
    const int tall = text->heightForWidth(text->width());
    // For example, a 40 px wide, 20 px tall block in a label centred at (75, 60) spans x 55 to 95
    // and y 50 to 70.
    const QRectF block(label.center().x() - wide / 2, label.center().y() - tall / 2.0, wide, tall);
    for (const QPointF corner : {block.topLeft(), block.topRight(), block.bottomLeft(), block.bottomRight()}) {
      // Each corner must lie within 75 px of the centre; the message names the label, its text and
      // its pixel size.
      EXPECT_LE(std::hypot(corner.x() - 75, corner.y() - 75), 75.0)
          << text->objectName().toStdString() << " '" << text->text().toStdString() << "' at "
          << text->font().pixelSize();
    }
    // Shrinking comes before wrapping more than once; only at the smallest size may a text wrap further.
    if (text->font().pixelSize() > DiscFit::smallestPixelSize) {
      // A text with one '\n' has two written lines, so it may wrap to at most four while its font
      // is above the smallest size.
      EXPECT_LE(text->lineCount(text->width()), 2 * (text->text().count('\n') + 1)) << text->text().toStdString();
    }
    // Each block is compared with all earlier ones, so no two texts may overlap.
    for (const QRectF& other : blocks) EXPECT_FALSE(block.intersects(other)) << text->text().toStdString();
    blocks << block;
  }
}

// The cases cover each type idle, a working factory with a long product name, a mine with empty
// text, and a two-line caption with showInfo false.
INSTANTIATE_TEST_SUITE_P(
    Panels, FacilityDisc,
    ::testing::Values(DiscCase{"IdleResearchCentre", Type::RESEARCH_CENTRE, "FE research centre", true, false, ""},
                      DiscCase{"IdleFactory", Type::FACTORY, "FE factory", true, false, ""},
                      DiscCase{"Mine", Type::MINE, "", true, false, ""},
                      DiscCase{"WorkingFactory", Type::FACTORY, "FE factory", true, true, "Armor-piercing ammunition"},
                      DiscCase{"Caption", Type::FACTORY, "Auto work:\nunavailable", false, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The card's own texts lay under the disc's white at 50 % and showed
// through: under the scrim the disc is opaque.
class FacilityDiscCover : public FacilityTest {};

TEST_F(FacilityDiscCover, TheOpenMenusDiscCoversTheCardUnderIt) {
  inject("M58", json{{"cities",
                      {{{"base", {{"code", "FE"}, {"label", "Fengxiang"}}},
                        {"facilities", {facility("FE", "research-centre", "Fengxiang research", false)}}}}}});
  FacilityActions::updateWorldData();
  WorldControl page(window());
  page.resize(930, 490);
  page.show();
  // Column 2 holds the research centres, and this world's only facility is one, so cards().at(0)
  // is that facility.
  FacilityCard* card = page.column(2)->cards().at(0);
  // Builds the card's panel from its default text first, then opens the menu and its detail.
  card->buildInfoWidget(card->defaultInfoText(), true);
  card->menu()->openMenu();
  RadialMenuDetail* detail = card->menu()->openDetail();
  ASSERT_NE(detail, nullptr);
  ASSERT_NE(detail->disc(), nullptr);
  EXPECT_TRUE(detail->disc()->base().isValid());
  // Alpha 255 means the disc's base paints fully opaque over the card.
  EXPECT_EQ(detail->disc()->base().alpha(), 255);
}

}  // namespace
