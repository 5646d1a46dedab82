/*
 * Builds the control-center card for one city's facility of one kind. The card shows one of two
 * faces: a tappable build offer while there is no facility, or the facility's details wrapped in a
 * radial menu of commands. Options are fetched into the card at construction and after commands,
 * never while drawing. Each command returns a completion; refreshAfter chains on it, so once a
 * dialog closes the world data and options are re-read and the face is rebuilt. Callbacks that can
 * outlive the card hold a QPointer and do nothing once the card is gone.
 */
#include "widgets/game/control_center/facility_card.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "models/providers/global_state.h"
#include "models/providers/world_loop_provider.h"
#include "widgets/common_widgets/radial_menu/radial_menu.h"
#include "widgets/game/control_center/facility_actions.h"
#include "widgets/game/control_center/facility_commands.h"
#include "widgets/game/control_center/facility_info_panel.h"
#include "widgets/kit/auto_size_label.h"
#include "widgets/kit/plain_label.h"

namespace {

constexpr QRgb white = 0xFFFFFFFFu;

// "Lvl: " in regular weight, then the value in bold, white 14.
QWidget* statLine(const QString& caption, const QString& value, const QString& name) {
  auto* line = new QWidget;
  line->setObjectName(name);
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(plainLabel(caption, balooFont(14), white, QStringLiteral("caption"), line));
  row->addWidget(plainLabel(value, balooFont(14, QFont::Bold), white, QStringLiteral("value"), line));
  row->addStretch();
  return line;
}

// A tap target that runs `onTap` on a click released inside it. It answers
// the pointer as a button does: a light veil while the pointer is over it, a
// stronger one while it is held down.
class TapArea : public QWidget {
 public:
  // WA_Hover makes Qt deliver hover enter and leave, so underMouse() stays current for the veil in
  // paintEvent.
  explicit TapArea(std::function<void()> onTap) : m_onTap(std::move(onTap)) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    // Only the left button shows the pressed veil; any other button clears it.
    setPressed(event->button() == Qt::LeftButton);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    event->accept();
    setPressed(false);
    // A release outside the widget cancels the tap, as a button does: press, drag out, release
    // runs nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap) m_onTap();
  }
  void enterEvent(QEnterEvent*) override { update(); }
  // Dragging out while held drops the strong veil, so a release outside shows no pressed state.
  void leaveEvent(QEvent*) override {
    setPressed(false);
    update();
  }
  void paintEvent(QPaintEvent*) override {
    // The veil's alpha is 70 while held, 25 on hover, and 0 otherwise; at 0 nothing is drawn.
    const int veil = m_pressed ? 70 : underMouse() ? 25 : 0;
    if (veil == 0) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, veil));
    painter.drawRoundedRect(QRectF(rect()), 16, 16);
  }

 private:
  void setPressed(bool pressed) {
    // Repaints only on a real change, so repeated releases or leaves cost nothing.
    if (pressed == m_pressed) return;
    m_pressed = pressed;
    update();
  }
  std::function<void()> m_onTap;
  bool m_pressed = false;
};

// Sets the layout on `widget` itself, with no margins; the card's constructor relies on this for
// its own column.
QVBoxLayout* columnOf(QWidget* widget, int spacing = 0) {
  auto* column = new QVBoxLayout(widget);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(spacing);
  return column;
}

// The level, the rate and, while it works, how far the work is.
QVBoxLayout* facilityStats(const Facility& facility, const Base& base) {
  // The stretches above and below centre the rows vertically. Missing level, rate or completeness
  // show as 0; for example, a completeness of 40 shows "Work: 40%".
  auto* stats = new QVBoxLayout;
  stats->setSpacing(5);
  stats->addStretch();
  stats->addWidget(statLine(QStringLiteral("Lvl: "), QString::number(base.level.value_or(0)), QStringLiteral("level")));
  stats->addWidget(
      statLine(QStringLiteral("Rate: "), QString::number(facility.rate.value_or(0)), QStringLiteral("rate")));
  if (facility.work) {
    stats->addWidget(statLine(QStringLiteral("Work: "),
                              QString::number(facility.work->workCompletness.value_or(0)) + QStringLiteral("%"),
                              QStringLiteral("work")));
  }
  stats->addStretch();
  return stats;
}

// What the facility makes: a mine its ore, the others their product or a
// "Not working" picture.
QVBoxLayout* facilityProduct(const Facility& facility, Type type, QWidget* face) {
  auto* product = new QVBoxLayout;
  product->setSpacing(2);
  // With no work, or work without a product, `made` is null and the idle branch below is taken for
  // non-mines.
  const Shared<Base> made = facility.work ? facility.work->product : nullptr;
  // A mine always shows its ore line. The product picture appears only while its work has a
  // product.
  if (type == Type::MINE) {
    if (made)
      product->addWidget(pictureLabel(made->image.value_or(QString()), 60, QStringLiteral("productPicture"), face), 0,
                         Qt::AlignHCenter);
    product->addWidget(plainLabel(QStringLiteral("Ore: ") + facility.oreType.value_or(QString()),
                                  balooFont(14, QFont::Normal, true), white, QStringLiteral("oreType"), face));
  } else if (made) {
    product->addWidget(pictureLabel(made->image.value_or(QString()), 60, QStringLiteral("productPicture"), face), 0,
                       Qt::AlignHCenter);
    auto* name = new AutoSizeLabel(made->label.value_or(QString()), balooFont(13, QFont::Normal, true), 13, 2, white,
                                   QStringLiteral("productLabel"), face);
    name->setAlignment(Qt::AlignHCenter);
    // The fixed width keeps long product names inside the card and lets the auto-size label shrink
    // them instead.
    name->setFixedWidth(110);
    name->setContentsMargins(2, 0, 0, 0);
    product->addWidget(name);
  } else {
    // Reached for any kind other than a mine that has no product. Only a factory gets the 60-pixel
    // idle picture; the other gets the 40-pixel one.
    const bool factory = type == Type::FACTORY;
    product->addWidget(pictureLabel(factory ? QStringLiteral("assets/images/game/factory-not-working.png")
                                            : QStringLiteral("assets/images/game/research.png"),
                                    factory ? 60 : 40, QStringLiteral("idlePicture"), face),
                       0, Qt::AlignHCenter);
    product->addWidget(plainLabel(QStringLiteral("Not working"), balooFont(14, QFont::Normal, true), white,
                                  QStringLiteral("notWorking"), face));
  }
  return product;
}

}  // namespace

// Each kind gets its own subclass, so the card's class name tells its kind. The result is nullptr
// only for a Type outside the three handled.
FacilityCard* makeFacilityCard(Type type, const QString& cityCode, const QString& cityLabel,
                               std::optional<Facility> facility, QWidget* parent) {
  switch (type) {
    case Type::FACTORY:
      return new FactoryItem(cityCode, cityLabel, std::move(facility), parent);
    case Type::MINE:
      return new MineItem(cityCode, cityLabel, std::move(facility), parent);
    case Type::RESEARCH_CENTRE:
      return new ResearchItem(cityCode, cityLabel, std::move(facility), parent);
  }
  return nullptr;
}

FacilityCard::FacilityCard(Type type, const QString& cityCode, const QString& cityLabel,
                           std::optional<Facility> facility, QWidget* parent)
    : QWidget(parent),
      m_family(familyOf(type)),
      m_cityCode(cityCode),
      m_cityLabel(cityLabel),
      m_facility(std::move(facility)) {
  // The object name joins the family's word and the city code, so each card is unique per kind and
  // city.
  setObjectName(m_family.objectWord + QStringLiteral("Card_") + cityCode);
  // Must run before rebuild(), which adds the face through layout(); without it layout() would be
  // null.
  columnOf(this);
  // Options come before the first rebuild because the build offer reads the city's price and the
  // menu reads the facility's flags.
  readOptions();
  rebuild();
}

void FacilityCard::readOptions() {
  // Only the options of the current state are fetched. The other set stays null until a command's
  // onOk or a later refresh fills it.
  if (isBuilt()) {
    m_facilityOptions = FacilityActions::facilityOptions(m_cityCode, m_family.type);
  } else {
    m_cityOptions = FacilityActions::cityOptions(m_cityCode);
  }
}

// The options are not re-read here. A card that turns built through this call draws its menu from
// whatever facility options it already holds, all inactive if none.
void FacilityCard::setFacility(const QString& cityLabel, std::optional<Facility> facility) {
  m_cityLabel = cityLabel;
  m_facility = std::move(facility);
  rebuild();
}

void FacilityCard::rebuild() {
  // Deleting null is a no-op, so the first call is fine. A built face is the menu itself, so this
  // delete removes the menu too and m_menu must not dangle.
  delete m_face;
  m_menu = nullptr;
  m_face = isBuilt() ? builtFace() : notBuiltFace();
  layout()->addWidget(m_face);
}

QWidget* FacilityCard::notBuiltFace() {
  // A tap anywhere on the not-built face starts the build.
  auto* face = new TapArea([this] { tapBuild(); });
  face->setObjectName(QStringLiteral("notBuilt"));
  QVBoxLayout* column = columnOf(face, 8);
  column->setContentsMargins(0, 10, 0, 10);
  QLabel* title = plainLabel(QStringLiteral("Build ") + m_cityLabel + QStringLiteral(" ") + m_family.buildNoun,
                             balooFont(18, QFont::DemiBold), white, QStringLiteral("buildTitle"), face);
  title->setWordWrap(true);
  column->addWidget(title);
  // With no city options, or no price for this kind, every amount shows as 0.
  const Shared<CostOfAdding> price = m_cityOptions ? m_family.buildPrice(*m_cityOptions) : nullptr;
  const CostOfAdding cost = price ? *price : CostOfAdding{};
  const auto number = [](const OptInt& value) { return QString::number(value.value_or(0)); };
  auto* row = new QHBoxLayout;
  row->addStretch();
  // Only research centres show all four metals. Factories and mines show iron alone, with a larger
  // icon.
  if (m_family.showsAllBuildPrices) {
    auto* prices = new QGridLayout;
    prices->setSpacing(2);
    // Each price takes two grid rows, icon then text. For example, addPrice(1, 1, …) puts the
    // titanium icon at grid row 2, column 1, and its text at row 3.
    const auto addPrice = [&](int column, int row, const char* iconName, const QString& text, const char* name) {
      prices->addWidget(pictureLabel(QStringLiteral("assets/icons/") + QString::fromLatin1(iconName), 25,
                                     QStringLiteral("priceIcon"), face, 25),
                        row * 2, column, Qt::AlignHCenter);
      prices->addWidget(plainLabel(text, balooFont(12, QFont::Normal, true), white, QString::fromLatin1(name), face),
                        row * 2 + 1, column);
    };
    // Only the left column carries the "Cost: " caption; the right column's numbers sit beside it.
    addPrice(0, 0, "Fe.png", QStringLiteral("Cost: ") + number(cost.fe), "priceFe");
    addPrice(0, 1, "al.png", QStringLiteral("Cost: ") + number(cost.al), "priceAl");
    addPrice(1, 0, "cu.png", number(cost.cu), "priceCu");
    addPrice(1, 1, "ti.png", number(cost.ti), "priceTi");
    row->addLayout(prices);
  } else {
    auto* iron = new QVBoxLayout;
    iron->addWidget(pictureLabel(QStringLiteral("assets/icons/Fe.png"), 40, QStringLiteral("priceIcon"), face, 40), 0,
                    Qt::AlignHCenter);
    iron->addWidget(plainLabel(QStringLiteral("Cost: ") + number(cost.fe), balooFont(14, QFont::Normal, true), white,
                               QStringLiteral("priceFe"), face));
    row->addLayout(iron);
  }
  row->addStretch();
  row->addWidget(pictureLabel(QStringLiteral("assets/icons/level-up-arrow.png"), 32, QStringLiteral("arrow"), face));
  row->addStretch();
  row->addWidget(pictureLabel(m_family.levelImage(1), 60, QStringLiteral("levelOnePicture"), face));
  row->addStretch();
  column->addLayout(row);
  return face;
}

QWidget* FacilityCard::builtFace() {
  // Called only when isBuilt(), so the dereference holds. A missing base falls back to an empty
  // Base, whose values show as blanks or 0.
  const Facility& facility = *m_facility;
  const Base base = facility.base ? *facility.base : Base{};
  auto* face = new QWidget;
  face->setObjectName(QStringLiteral("built"));
  QVBoxLayout* column = columnOf(face);
  column->setContentsMargins(0, 8, 0, 8);
  auto* label = new AutoSizeLabel(base.label.value_or(QString()), balooFont(18, QFont::DemiBold), 10, 2, white,
                                  QStringLiteral("facilityLabel"), face);
  label->setAlignment(Qt::AlignHCenter);
  column->addWidget(label);
  column->addSpacing(2);
  column->addWidget(plainLabel(QStringLiteral("(") + m_cityLabel + QStringLiteral(")"),
                               balooFont(15, QFont::Normal, true), white, QStringLiteral("cityLabel"), face));
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  row->addWidget(pictureLabel(base.image.value_or(QString()), 60, QStringLiteral("facilityPicture"), face));
  row->addLayout(facilityStats(facility, base), 1);
  row->addLayout(facilityProduct(facility, m_family.type, face));
  column->addLayout(row);

  // The menu is built around `face`, and builtFace returns the menu, not `face`. So m_face and
  // m_menu point at the same widget for a built card.
  m_menu = new ControlRadialMenu(face);
  m_menu->setObjectName(QStringLiteral("menu"));
  m_menu->setDuration(std::chrono::milliseconds(1200));
  // Tapping the menu's centre shows the facility's default info panel.
  m_menu->setTapCallback([this] { buildInfoWidget(defaultInfoText(), true); });
  m_menu->setCloseCallback([] {});
  // The menu is filled here and in no other place. Its entries and flags change only when rebuild
  // makes a new face.
  fillMenu();
  return m_menu;
}

// For example, city code "ABC" and a factory give "ABC factory".
QString FacilityCard::defaultInfoText() const { return m_cityCode + m_family.nameSuffix; }

void FacilityCard::buildInfoWidget(const QString& text, bool showInfo) {
  // The panel is written into the global state under controlInfoWidgetProvider. Whatever watches
  // that provider shows it; the card keeps no reference.
  globalStateContainer().write(controlInfoWidgetProvider, facilityInfoPanel(m_family.type, m_cityCode, text, showInfo));
}

void FacilityCard::fillMenu() {
  // The options are copied into each entry's tap handler. A tap acts on the flags as they were
  // when the menu was filled, not as the library now holds them.
  const FacilityOptions options = m_facilityOptions ? *m_facilityOptions : FacilityOptions{};
  const FacilityCommands::Target target{m_cityCode, m_cityLabel, m_family.type};
  QPointer<FacilityCard> self(this);
  std::vector<RadialMenuItem> items;
  for (const FacilityCommands::MenuEntry& entry : FacilityCommands::menuEntries(m_family.type, options)) {
    RadialMenuItem item;
    item.name = entry.name;
    item.imagePath = entry.icon;
    item.onTap = [self, target, options, command = entry.command] {
      // The card may have been rebuilt away or destroyed while the menu lived. The QPointer is
      // null then and the tap does nothing.
      if (!self) return;
      // A dismantled facility's card offers the build next, at the city's price.
      FacilityCommands::OnOk onOk;
      // refreshAfter re-reads only the options of the state before the command. After a dismantle,
      // the city's options are fetched here so the next not-built face shows the build price.
      if (command == FacilityCommands::FacilityCommand::Dismantle) {
        onOk = [self] {
          if (self) self->m_cityOptions = FacilityActions::cityOptions(self->m_cityCode);
        };
      }
      self->refreshAfter(
          FacilityCommands::run(command, self->window(), target, options, self->worldLevel(), std::move(onOk)));
    };
    item.onHoverEnter = [self, caption = entry.caption] {
      // Hovering an entry replaces the panel with the entry's caption alone; leaving restores the
      // default panel.
      if (self) self->buildInfoWidget(caption);
    };
    item.onHoverExit = [self] {
      if (self) self->buildInfoWidget(self->defaultInfoText(), true);
    };
    items.push_back(std::move(item));
  }
  m_menu->setItems(std::move(items));
}

void FacilityCard::tapBuild() {
  const FacilityCommands::Target target{m_cityCode, m_cityLabel, m_family.type};
  // With no city options the empty set has every flag off, so FacilityCommands::build opens
  // nothing and returns false.
  const CityOptions options = m_cityOptions ? *m_cityOptions : CityOptions{};
  QPointer<FacilityCard> self(this);
  refreshAfter(FacilityCommands::build(window(), target, options, [self] {
    // The built face that follows needs facility options for its menu flags, and refreshAfter
    // would only re-read the city's, because the card was not built when the tap began.
    if (self) self->m_facilityOptions = FacilityActions::facilityOptions(self->m_cityCode, self->m_family.type);
  }));
}

void FacilityCard::refreshAfter(const Completion& closed) {
  // Built or not is taken before the command runs, so the refresh re-reads the options of the
  // state the command started from.
  const bool wasBuilt = isBuilt();
  // A false result means no dialog opened, so nothing is refreshed. Giving `this` as context ties
  // the callback to the card.
  closed.then(this, [this, wasBuilt](const QVariant& opened) {
    if (opened.toBool()) updateWorldData(wasBuilt);
  });
}

void FacilityCard::updateWorldData(bool wasBuilt) {
  // The world is read again before the options, and rebuild comes last so the new face draws from
  // both. The facility shown changes only through setFacility.
  FacilityActions::updateWorldData();
  if (wasBuilt) {
    m_facilityOptions = FacilityActions::facilityOptions(m_cityCode, m_family.type);
  } else {
    m_cityOptions = FacilityActions::cityOptions(m_cityCode);
  }
  rebuild();
}

// Empty when the world has no level for this city and kind. Upgrade and dismantle then open
// nothing.
std::optional<std::int64_t> FacilityCard::worldLevel() const { return worldFacilityLevel(m_cityCode, m_family.type); }
