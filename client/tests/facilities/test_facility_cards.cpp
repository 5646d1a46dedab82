// The control center's facility page against answers injected into the
// stand-in: the columns and cards, the radial menu of a built card, each
// command's dialog, library call and refresh, refusals shown as the
// library's text, and cards kept by city across world changes.
#include <gtest/gtest.h>

#include <QLabel>

#include "facilities/facility_fixture.h"
#include "helper/dialog_hooks.h"
#include "models/providers/error_provider.h"
#include "models/providers/world_loop_provider.h"
#include "widgets/common_widgets/radial_menu/radial_menu.h"
#include "widgets/game/control_center/control_item.h"
#include "widgets/game/control_center/facility_actions.h"
#include "widgets/game/control_center/facility_card.h"
#include "widgets/game/control_center/facility_commands.h"
#include "widgets/game/control_center/world_control.h"
#include "widgets/game/sea_map/sea_map.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/shell_strings.h"

namespace {

using json = nlohmann::json;

// The base record shared by cities, facilities and products. Level defaults to 1 and the image to
// an empty string.
json base(const std::string& code, const std::string& label, int level = 1, const std::string& image = "") {
  return {{"code", code}, {"label", label}, {"level", level}, {"image", image}};
}

// A level 3 factory at rate 4 whose cannon work stands at 40. Its card shows these values as 3, 4
// and 40%.
json factoryWithWork() {
  return {
      {"base", base("AL-factory", "Alderon factory", 3, "constructs/factory-lvl-3.png")},
      {"type", "factory"},
      {"rate", 4},
      {"work", {{"product", base("cannon-mk1", "Cannon", 1, "constructs/cannon-mk1.png")}, {"workCompletness", 40}}}};
}

// A level 2 mine with no work entry, so its card shows an ore line but neither a product picture
// nor a work line.
json idleMine() {
  return {{"base", base("AL-mine", "Alderon mine", 2, "constructs/mine-lvl-2.png")},
          {"type", "mine"},
          {"rate", 7},
          {"oreType", "al"}};
}

// Alderon with a working factory and an idle mine; Cudworth without a facilities list.
json world() {
  // Alderon is cities[0]. The swap test and the dismantle test both rely on that index.
  return {{"cities",
           {{{"base", base("AL", "Alderon")}, {"facilities", {factoryWithWork(), idleMine()}}},
            {{"base", base("CU", "Cudworth")}}}}};
}

// One switch sets every can-flag. isAutoWorkSet stays false, and the upgrade cost and the
// dismantle gain use the same ore amounts.
json facilityOptions(bool all) {
  const json cost = {{"fe", 150}, {"al", 30}, {"cu", 10}, {"ti", 0}};
  return {{"canDismantle", all},   {"canUpgrade", all},      {"canAssignNewWork", all}, {"canCancelWork", all},
          {"canSetAutoWork", all}, {"isAutoWorkSet", false}, {"costOfUpgrade", cost},   {"dismantleGain", cost}};
}

// Mine and factory each cost 100 iron only, and the research centre costs 150/50/30/10. Build
// cards show price lines only for ores that are not zero.
json cityOptions() {
  const json iron = {{"fe", 100}, {"al", 0}, {"cu", 0}, {"ti", 0}};
  const json research = {{"fe", 150}, {"al", 50}, {"cu", 30}, {"ti", 10}};
  return {{"canAddMine", true},       {"canAddFactory", true},       {"canAddResearchCentre", true},
          {"costOfAddingMine", iron}, {"costOfAddingFactory", iron}, {"costOfAddingResearchCentre", research}};
}

// SetUp injects the world (M58), city options (M59) and facility options (M60) for many calls. It
// reads the world into the global state and builds the page on it. Then it clears the calls and
// the dirty flag, so each test sees only what its own steps cause.
class FacilityCards : public FacilityTest {
 protected:
  void SetUp() override {
    FacilityTest::SetUp();
    inject("M58", world());
    inject("M59", cityOptions());
    inject("M60", facilityOptions(true));
    // Sounds go to m_sounds, so a test can check which sound a build plays.
    dialogHooks().playSound = [this](const QString& sound, std::chrono::milliseconds) { m_sounds << sound; };
    // The world is read into the global state before the page is built, because the page's columns
    // are made from that cell.
    FacilityActions::updateWorldData();
    m_page = std::make_unique<WorldControl>();
    m_page->resize(930, 490);
    settle();
    clearCalls();
    // Set to false after setup, so expectRefreshed can tell that a refresh ran when the flag turns
    // true again.
    globalStateContainer().write(localIsDirtyProvider, false);
  }
  void TearDown() override {
    m_page.reset();
    FacilityTest::TearDown();
  }

  // Finds a city's card in a column: 0 holds mines, 1 factories and 2 research centres, as the
  // column checks below show. Returns null if the column has no card for that city.
  FacilityCard* card(int column, const QString& city) const {
    for (FacilityCard* card : m_page->column(column)->cards())
      if (card->cityCode() == city) return card;
    return nullptr;
  }
  QString text(QWidget* in, const char* name) const {
    auto* label = in->findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<none>");
  }
  // Opens the built card's menu and taps its entry `name`.
  void tapEntry(FacilityCard* card, const QString& name) {
    ASSERT_NE(card->menu(), nullptr);
    // Opening the menu creates the detail view. Setting its progress to 1.0 puts the entries at
    // their final places before itemCentre is read for the click.
    card->menu()->openMenu();
    RadialMenuDetail* detail = card->menu()->openDetail();
    ASSERT_NE(detail, nullptr);
    detail->setProgress(1.0);
    // indexOf gives a negative index for an entry the menu lacks, such as cancelWork on a mine.
    const int index = detail->indexOf(name);
    ASSERT_GE(index, 0) << name.toStdString();
    QTest::mouseClick(detail, Qt::LeftButton, {}, detail->itemCentre(index).toPoint());
  }
  // The refresh ran: the world was read, the map told, the options read again.
  void expectRefreshed(const char* optionsSymbol) {
    // The world read is waited for rather than checked at once. After it, the dirty flag and the
    // given options read are checked.
    ASSERT_TRUE(waitUntil([] { return !callArgs("M58").empty(); }));
    EXPECT_TRUE(globalStateContainer().value(localIsDirtyProvider));
    EXPECT_FALSE(callArgs(optionsSymbol).empty());
  }

  std::unique_ptr<WorldControl> m_page;
  QStringList m_sounds;
};

// Two cities give two cards per column, and the entry count adds the two empty entries: 2 + 2 = 4.
TEST_F(FacilityCards, ColumnsHoldOneCardPerCityBetweenTwoEmptyEntries) {
  for (int column = 0; column < 3; ++column) {
    EXPECT_EQ(m_page->column(column)->cards().size(), 2);
    EXPECT_EQ(m_page->column(column)->entryCount(), 4);
  }
  EXPECT_EQ(m_page->column(0)->type(), "mine");
  EXPECT_EQ(m_page->column(2)->type(), "research-centre");
  // A type that no city holds makes no cards but still counts one entry per city plus the two
  // empty ones, 4 in all. An empty world gives only the two empty entries.
  ControlItem odd(globalStateContainer().value(worldLoopProvider), "windmill");
  EXPECT_TRUE(odd.cards().isEmpty());
  EXPECT_EQ(odd.entryCount(), 4);
  ControlItem none(std::make_shared<const WorldLoop>(), "mine");
  EXPECT_EQ(none.entryCount(), 2);
}

TEST_F(FacilityCards, BuiltAndNotBuiltCardsShowWhatTheWorldAndOptionsSay) {
  // Alderon's factory card takes its values from factoryWithWork: level 3, rate 4, 40% and the
  // cannon picture.
  FacilityCard* factory = card(1, "AL");
  ASSERT_TRUE(factory->isBuilt());
  EXPECT_EQ(text(factory, "cityLabel"), "(Alderon)");
  EXPECT_EQ(factory->findChild<QWidget*>("level")->findChild<QLabel*>("value")->text(), "3");
  EXPECT_EQ(factory->findChild<QWidget*>("rate")->findChild<QLabel*>("value")->text(), "4");
  EXPECT_EQ(factory->findChild<QWidget*>("work")->findChild<QLabel*>("value")->text(), "40%");
  EXPECT_EQ(factory->findChild<QLabel*>("productPicture")->property("imagePath"), "constructs/cannon-mk1.png");

  FacilityCard* mine = card(0, "AL");
  EXPECT_EQ(text(mine, "oreType"), "Ore: al");
  EXPECT_EQ(mine->findChild<QLabel*>("productPicture"), nullptr);
  EXPECT_EQ(mine->findChild<QWidget*>("work"), nullptr);

  // Cudworth has no facilities list, so its factory card is the offer to build, priced from
  // cityOptions.
  FacilityCard* cudworth = card(1, "CU");
  ASSERT_FALSE(cudworth->isBuilt());
  EXPECT_EQ(text(cudworth, "buildTitle"), "Build Cudworth factory");
  // Only ores that are not zero get a price line, so iron 100 shows and aluminium, at 0, has no
  // label.
  EXPECT_EQ(text(cudworth, "priceFe"), "Cost: 100");
  EXPECT_EQ(cudworth->findChild<QLabel*>("priceAl"), nullptr);
  // The offer shows the level 1 picture under assets/, while the built card keeps the image path
  // from its record as given.
  EXPECT_EQ(cudworth->findChild<QLabel*>("levelOnePicture")->property("imagePath"),
            "assets/constructs/factory-lvl-1.png");

  FacilityCard* research = card(2, "CU");
  // The research centre costs all four ores. The iron and aluminium lines carry the Cost: prefix,
  // and copper and titanium show the bare number.
  EXPECT_EQ(text(research, "buildTitle"), "Build Cudworth research");
  EXPECT_EQ(text(research, "priceFe"), "Cost: 150");
  EXPECT_EQ(text(research, "priceAl"), "Cost: 50");
  EXPECT_EQ(text(research, "priceCu"), "30");
  EXPECT_EQ(text(research, "priceTi"), "10");
}

// The offer to build answers the pointer: a press lightens the card until
// the button comes up again.
TEST_F(FacilityCards, TheOfferToBuildShowsItIsPressed) {
  QWidget* face = card(1, "CU")->findChild<QWidget*>("notBuilt");
  ASSERT_NE(face, nullptr);
  face->resize(260, 150);
  // A spot near the left edge at half height, sampled before the press, during it and after the
  // release.
  const QPoint spot(4, face->height() / 2);
  const QColor idle = face->grab().toImage().pixelColor(spot);
  QTest::mousePress(face, Qt::LeftButton, {}, spot);
  const QColor held = face->grab().toImage().pixelColor(spot);
  EXPECT_GT(held.lightness(), idle.lightness());
  QTest::mouseRelease(face, Qt::LeftButton, {}, QPoint(-5, -5));  // released beside it: no build
  // A release outside the face brings back exactly the idle colour and opens no route.
  EXPECT_EQ(face->grab().toImage().pixelColor(spot), idle);
  EXPECT_EQ(routeCount(), 0);
}

TEST_F(FacilityCards, ABuiltCardsMenuListsItsCommandsDrawnFromItsOptions) {
  // Only isAutoWorkSet is given, so every other flag is absent. The menu still lists all five
  // entries, each in its non-active icon, while auto work shows the set icon.
  inject("M60", json{{"isAutoWorkSet", true}});
  FacilityActions::updateWorldData();
  // A fresh page is built because cards take their options when they are made. m_page still holds
  // the options from SetUp.
  auto fresh = std::make_unique<WorldControl>();
  FacilityCard* factory = nullptr;
  for (FacilityCard* c : fresh->column(1)->cards())
    if (c->cityCode() == "AL") factory = c;
  ASSERT_NE(factory, nullptr);
  QStringList names;
  QStringList images;
  for (const RadialMenuItem& item : factory->menu()->items()) {
    names << item.name;
    images << item.imagePath;
  }
  EXPECT_EQ(names, (QStringList{"dismantle", "upgrade", "assignWork", "cancelWork", "autoWork"}));
  EXPECT_EQ(images, (QStringList{"assets/icons/CanDismantle-non-active.png", "assets/icons/CanUpgrade-non-active.png",
                                 "assets/icons/CanAssignNewWork-non-active.png",
                                 "assets/icons/CanCancelWork-non-active.png", "assets/icons/IsAutoWorkSet.png"}));
  QStringList mineNames;
  for (const RadialMenuItem& item : card(0, "AL")->menu()->items()) mineNames << item.name;
  // The mine's menu has only dismantle and upgrade.
  EXPECT_EQ(mineNames, (QStringList{"dismantle", "upgrade"}));
}

TEST_F(FacilityCards, ATapSetsTheDefaultPanelAndHoverShowsTheCaption) {
  FacilityCard* factory = card(1, "AL");
  // A plain tap on the menu opens the detail with its default panel. For a factory at work, that
  // panel shows the product and how far the work is.
  QTest::mouseClick(factory->menu(), Qt::LeftButton, {}, QPoint(20, 20));
  RadialMenuDetail* detail = factory->menu()->openDetail();
  ASSERT_NE(detail, nullptr);
  // At work: the product, its picture and how far it is.
  ASSERT_TRUE(waitUntil([&] { return detail->disc()->findChild<QLabel*>("infoProduct"); }));
  EXPECT_EQ(detail->disc()->findChild<QLabel*>("infoProduct")->text(), "Cannon");
  EXPECT_EQ(detail->disc()->findChild<QLabel*>("infoCompletion")->text(), "40%");
  detail->setProgress(1.0);
  // Moving the mouse over the assignWork entry switches the disc caption to that entry's two-line
  // text.
  QMouseEvent move(QEvent::MouseMove, detail->itemCentre(detail->indexOf("assignWork")), QPointF(), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(detail, &move);
  ASSERT_TRUE(waitUntil([&] {
    auto* label = detail->disc()->findChild<QLabel*>("infoText");
    return label && label->text() == "Assign\nwork";
  }));
}

TEST_F(FacilityCards, ADisabledCommandOpensNothingAndCallsNothing) {
  // Every flag is false, and a fresh page is built so its cards read these options.
  inject("M60", facilityOptions(false));
  FacilityActions::updateWorldData();
  auto fresh = std::make_unique<WorldControl>();
  settle();
  clearCalls();
  FacilityCard* factory = fresh->column(1)->cards().at(0);
  // A disabled dismantle opens no route, does not call M64 and does not read the world.
  tapEntry(factory, "dismantle");
  settle();
  EXPECT_EQ(routeCount(), 0);
  EXPECT_TRUE(callArgs("M64").empty());
  EXPECT_TRUE(callArgs("M58").empty());
  // Auto work still refreshes with both flags off, and switches nothing.
  tapEntry(factory, "autoWork");
  expectRefreshed("M60");
  // With both auto-work flags off, neither M67 nor M68 is called.
  EXPECT_TRUE(callArgs("M67").empty());
  EXPECT_TRUE(callArgs("M68").empty());
}

TEST_F(FacilityCards, UpgradeClosesItsDialogCallsTheLibraryAndRefreshes) {
  // M63 answers OK, so the upgrade counts as accepted.
  inject("M63", std::string("OK"));
  tapEntry(card(1, "AL"), "upgrade");
  ASSERT_NE(top(), nullptr);
  EXPECT_EQ(top()->findChild<QLabel*>("upgradeFacilityDialogCurrentLevel")->text(), "Level 3");
  clickInTop("upgradeFacilityDialogYes");
  // The library gets the city code and the facility type as its two arguments.
  EXPECT_EQ(callArgs("M63"), (std::vector<std::vector<std::string>>{{"AL", "factory"}}));
  expectRefreshed("M60");
  // No route is left: the dialog closed itself on yes.
  EXPECT_EQ(routeCount(), 0);
}

TEST_F(FacilityCards, ARefusalIsShownAsTheLibrarysTextAndStillRefreshes) {
  // The refusal holds numbers and markup, to show that the error text is kept exactly as the
  // library sent it.
  const std::string refusal = "Not enough ore: need 150 fe, have 20. <b>x</b>";
  inject("M64", refusal);
  tapEntry(card(0, "AL"), "dismantle");
  EXPECT_EQ(top()->findChild<QLabel*>("dismantleFacilityDialogName")->text(), "AL mine");
  clickInTop("dismantleFacilityDialogYes");
  EXPECT_EQ(callArgs("M64"), (std::vector<std::vector<std::string>>{{"AL", "mine"}}));
  EXPECT_TRUE(globalStateContainer().value(errorFlagProvider));
  // The error cell takes the library's text as its description, and the error flag is raised.
  EXPECT_EQ(globalStateContainer().value(errorProvider).errorDescription, QString::fromStdString(refusal));
  expectRefreshed("M60");
  EXPECT_TRUE(callArgs("M59").empty());  // no city options: the mine is still there
}

TEST_F(FacilityCards, ClosingWithoutConfirmingStillRefreshes) {
  // cancelWork asks through the shared confirm dialog. Answering no still refreshes, and M70 is
  // never called.
  tapEntry(card(1, "AL"), "cancelWork");
  ASSERT_NE(top()->findChild<QWidget*>("confirmDialog"), nullptr);
  clickInTop("confirmDialogNo");
  expectRefreshed("M60");
  EXPECT_TRUE(callArgs("M70").empty());
}

TEST_F(FacilityCards, BuildingAFactoryPlaysItsSoundAndShowsTheNotice) {
  struct Case {
    int column;
    const char* word;
    bool sound;
  };
  // The factory build plays facility_built.mp3 and the mine build plays nothing. Each pass injects
  // M62 for one call only.
  for (const Case& c : {Case{1, "factory", true}, Case{0, "mine", false}}) {
    m_sounds.clear();
    clearCalls();
    inject("M62", std::string("OK"), 1);
    // Tapping Cudworth's offer to build opens the add dialog, named after the city and the
    // facility type.
    QTest::mouseClick(card(c.column, "CU")->findChild<QWidget*>("notBuilt"), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_NE(top(), nullptr) << c.word;
    EXPECT_EQ(top()->findChild<QLabel*>("addFacilityDialogName")->text(), QString("Cudworth ") + c.word);
    clickInTop("addFacilityDialogYes");
    EXPECT_EQ(callArgs("M62"), (std::vector<std::vector<std::string>>{{"CU", c.word}}));
    ASSERT_NE(top()->findChild<QWidget*>("eventDialog"), nullptr) << c.word;
    EXPECT_EQ(top()->findChild<QLabel*>("eventDialogHeader")->text(), "Facility build complete");
    EXPECT_EQ(m_sounds, c.sound ? QStringList{"facility_built.mp3"} : QStringList{}) << c.word;
    // The card now holds the facility's options, and the refresh read the city's.
    EXPECT_FALSE(callArgs("M60").empty());
    // For a build, the refresh is checked through the city options read (M59), not only the
    // facility options.
    expectRefreshed("M59");
    // The notice is closed and the stack settled before the next case opens its own dialog.
    top()->close();
    settle();
  }
}

TEST_F(FacilityCards, AssignWorkFetchesTheProductsAndSendsTheChosenCode) {
  // The product entry needs only code, label, tier and work required. The tile's object name comes
  // from the code.
  inject("M66", json::array({{{"code", "prod-cannon"}, {"label", "Cannon"}, {"tier", 1}, {"workRequired", 10}}}));
  inject("M69", std::string("OK"));
  tapEntry(card(1, "AL"), "assignWork");
  // The factory's assign-work reads M66 once. The research centre's reads M65 instead.
  EXPECT_EQ(callArgs("M66").size(), 1u);
  ASSERT_NE(top()->findChild<QWidget*>("assignWorkItem_prod-cannon"), nullptr);
  QTest::mouseClick(top()->findChild<QWidget*>("assignWorkItem_prod-cannon"), Qt::LeftButton, {}, QPoint(5, 5));
  clickInTop("assignWorkDialogConfirm");
  // M69 gets the city and the chosen product code.
  EXPECT_EQ(callArgs("M69"), (std::vector<std::vector<std::string>>{{"AL", "prod-cannon"}}));
  expectRefreshed("M60");
}

TEST_F(FacilityCards, CardsStayWithTheirCityWhenTheOrderChanges) {
  FacilityCard* alderon = card(1, "AL");
  FacilityCard* cudworth = card(1, "CU");
  json swapped = world();
  // Swapping the two city entries puts Cudworth first. The column follows the new order but keeps
  // the same card objects.
  std::swap(swapped["cities"][0], swapped["cities"][1]);
  inject("M58", swapped);
  FacilityActions::updateWorldData();
  settle();
  // Comparing the pointers shows that neither card was rebuilt, and each card keeps its built
  // state.
  EXPECT_EQ(m_page->column(1)->cards(), (QList<FacilityCard*>{cudworth, alderon}));
  EXPECT_TRUE(alderon->isBuilt());
  EXPECT_FALSE(cudworth->isBuilt());
}

TEST_F(FacilityCards, AFacilityGoneFromTheWorldOffersNoUpgradeOrDismantle) {
  // With std::nullopt in place of the facility, both commands finish at once and open no route.
  // The upgrade finishes with false.
  const FacilityCommands::Target target{"AL", "Alderon", Type::FACTORY};
  const Shared<FacilityOptions> options = FacilityActions::facilityOptions("AL", Type::FACTORY);
  Completion upgrade = FacilityCommands::upgrade(window(), target, *options, std::nullopt);
  Completion dismantle = FacilityCommands::dismantle(window(), target, *options, std::nullopt);
  ASSERT_TRUE(upgrade.isDone());
  ASSERT_TRUE(dismantle.isDone());
  EXPECT_FALSE(upgrade.result().toBool());
  EXPECT_EQ(routeCount(), 0);
}

TEST_F(FacilityCards, AWorldThatCannotBeReadKeepsTheOneHeld) {
  const Shared<WorldLoop> held = globalStateContainer().value(worldLoopProvider);
  // Plain text where the world record should be.
  inject("M58", std::string("The world is not ready."));
  FacilityActions::updateWorldData();
  // The world cell keeps the same shared pointer, yet the dirty flag is still set.
  EXPECT_EQ(globalStateContainer().value(worldLoopProvider), held);
  EXPECT_TRUE(globalStateContainer().value(localIsDirtyProvider));
}

TEST_F(FacilityCards, OptionsThatAreNoRecordCountAsEveryFlagOff) {
  // A text answer for the options still yields a record with every flag unset, read here as false,
  // and raises no error flag.
  inject("M60", std::string("No factory in AL."));
  const Shared<FacilityOptions> options = FacilityActions::facilityOptions("AL", Type::FACTORY);
  ASSERT_NE(options, nullptr);
  EXPECT_FALSE(options->canUpgrade.value_or(false));
  EXPECT_FALSE(globalStateContainer().value(errorFlagProvider));
}

// A dismantle the library accepts turns the built card back into the offer
// to build, with the city's build price read after the dismantle.
TEST_F(FacilityCards, ASuccessfulDismantleTurnsTheCardIntoABuildOffer) {
  // Mine first, then factory. Each pass removes that facility from Alderon's list in the world the
  // library will return, so the second pass sees neither facility.
  const struct {
    int column;
    const char* word;
    int facilityIndex;  // in Alderon's list
    const char* title;
  } cases[] = {{0, "mine", 1, "Build Alderon mine"}, {1, "factory", 0, "Build Alderon factory"}};
  json dismantled = world();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    clearCalls();
    inject("M64", std::string("OK"), 1);
    tapEntry(card(c.column, "AL"), "dismantle");
    auto& facilities = dismantled["cities"][0]["facilities"];
    for (auto it = facilities.begin(); it != facilities.end(); ++it) {
      if ((*it)["type"] == c.word) {
        facilities.erase(it);
        break;
      }
    }
    // The reduced world is injected before confirming, so the refresh after the dismantle reads
    // it.
    inject("M58", dismantled);
    clickInTop("dismantleFacilityDialogYes");
    EXPECT_EQ(callArgs("M64"), (std::vector<std::vector<std::string>>{{"AL", c.word}}));
    // The city options are read exactly once, for the new build price.
    EXPECT_EQ(callArgs("M59"), (std::vector<std::vector<std::string>>{{"AL"}})) << "the build price, read once";
    expectRefreshed("M60");
    settle();
    FacilityCard* offer = card(c.column, "AL");
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->isBuilt());
    EXPECT_EQ(text(offer, "buildTitle"), c.title);
    // The offer's price is Alderon's build price from cityOptions: 100 iron for both the mine and
    // the factory.
    EXPECT_EQ(text(offer, "priceFe"), "Cost: 100");
    EXPECT_EQ(offer->menu(), nullptr) << "an offer to build opens no menu";
  }
}

// Auto work switches by the flags read for the card: off when it is set
// (whatever else the options say), on when it may be set; no question asks,
// and the world is read again.
TEST_F(FacilityCards, AutoWorkSwitchesByItsFlags) {
  // Unset and settable switches auto work on through M67. Set switches it off through M68, even
  // when it could not be set again.
  const struct {
    bool isSet;
    bool canSet;
    const char* icon;
    const char* called;
    const char* notCalled;
  } cases[] = {{false, true, "CanSetAutoWork.png", "M67", "M68"},
               {true, true, "IsAutoWorkSet.png", "M68", "M67"},
               {true, false, "IsAutoWorkSet.png", "M68", "M67"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.icon + std::string(c.isSet ? " set" : " not set"));
    json flags = facilityOptions(true);
    flags["isAutoWorkSet"] = c.isSet;
    flags["canSetAutoWork"] = c.canSet;
    inject("M60", flags);
    // A new page is built for each case, because the card's menu takes the flags when the card is
    // made.
    auto page = std::make_unique<WorldControl>();
    page->resize(930, 490);
    settle();
    clearCalls();
    globalStateContainer().write(localIsDirtyProvider, false);
    FacilityCard* factory = nullptr;
    for (FacilityCard* shown : page->column(1)->cards())
      if (shown->cityCode() == "AL") factory = shown;
    ASSERT_NE(factory, nullptr);
    ASSERT_NE(factory->menu(), nullptr);
    QString icon;
    for (const RadialMenuItem& item : factory->menu()->items())
      if (item.name == "autoWork") icon = item.imagePath.section('/', -1);
    EXPECT_EQ(icon, c.icon);
    tapEntry(factory, "autoWork");
    EXPECT_EQ(callArgs(c.called), (std::vector<std::vector<std::string>>{{"AL"}}));
    EXPECT_TRUE(callArgs(c.notCalled).empty());
    EXPECT_EQ(routeCount(), 0) << "no question";
    expectRefreshed("M60");
  }
}

// The research centre's work: the research on offer (not the factory's
// products), the chosen one sent, and its own cancel question.
TEST_F(FacilityCards, TheResearchCentreAssignsAndCancelsItsOwnWork) {
  // Adds a level 2 research centre to Alderon, so column 2 has a built card for it.
  json withResearch = world();
  withResearch["cities"][0]["facilities"].push_back(
      {{"base", base("AL-research", "Alderon research", 2, "constructs/research-centre-lvl-2.png")},
       {"type", "research-centre"},
       {"rate", 1}});
  inject("M58", withResearch);
  FacilityActions::updateWorldData();
  // a page opened on this world: the card holds the research centre's options
  m_page = std::make_unique<WorldControl>();
  m_page->resize(930, 490);
  settle();
  FacilityCard* research = card(2, "AL");
  ASSERT_NE(research, nullptr);
  ASSERT_TRUE(research->isBuilt());
  clearCalls();
  // The research list comes from M65, with the city as its one argument.
  inject("M65",
         json::array({{{"code", "res-fish-radar"}, {"label", "Fish radar"}, {"tier", 1}, {"workRequired", 10}}}));
  inject("M69", std::string("OK"));
  tapEntry(research, "assignWork");
  EXPECT_EQ(callArgs("M65"), (std::vector<std::vector<std::string>>{{"AL"}}));
  EXPECT_TRUE(callArgs("M66").empty());
  ASSERT_NE(top(), nullptr);
  // The dialog shows the research list rather than the factory grid.
  EXPECT_NE(top()->findChild<QWidget*>("researchItemsList"), nullptr);
  QWidget* radar = top()->findChild<QWidget*>("assignWorkItem_res-fish-radar");
  ASSERT_NE(radar, nullptr);
  QTest::mouseClick(radar, Qt::LeftButton, {}, QPoint(5, 5));
  clickInTop("assignWorkDialogConfirm");
  EXPECT_EQ(callArgs("M69"), (std::vector<std::vector<std::string>>{{"AL", "res-fish-radar"}}));
  expectRefreshed("M60");
  settle();

  clearCalls();
  inject("M70", std::string("OK"));
  tapEntry(card(2, "AL"), "cancelWork");
  ASSERT_NE(top(), nullptr);
  auto* question = top()->findChild<QLabel*>("confirmDialogQuestion");
  ASSERT_NE(question, nullptr);
  // The research centre's cancel question uses its own text key, different from the factory's.
  EXPECT_EQ(question->text(), appString(QStringLiteral("research_cancel_work")));
  EXPECT_NE(question->text(), appString(QStringLiteral("factory_cancel_work")));
  clickInTop("confirmDialogYes");
  // M70 gets the city and the facility type research-centre.
  EXPECT_EQ(callArgs("M70"), (std::vector<std::vector<std::string>>{{"AL", "research-centre"}}));
  expectRefreshed("M60");
}

}  // namespace
