/*
 * Shows the home-city choice: a list of the four cities from a fixed table, beside a mini map. On
 * enter, each entry writes its route picture into the shared hover cell, and on leave it writes
 * the base map. MiniMap watches that cell and paints the base map with the cell's picture over it.
 * A tap on an entry runs selectHomeCity inside guarded, then closes the dialog whether or not the
 * city was accepted.
 */
#include "widgets/common_widgets/home_city_dialog.h"

#include <QHBoxLayout>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "helper/app_fonts.h"
#include "helper/guard.h"
#include "helper/theme.h"
#include "widgets/kit/accent_label.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/common_widgets/home_city_actions.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/shell_strings.h"

namespace {

inline constexpr int miniMapWidth = 440;
inline const QString baseMap = QStringLiteral("assets/images/game/mala-mapa.png");

struct HomeCity {
  const char* name;
  const char* code;
  const char* icon;
  const char* resource;
  const char* routes;
};

// One row per city; the code is what selectHomeCity sends, and it also names the hover picture.
const HomeCity homeCities[] = {
    {"Alderon", "AL", "assets/icons/CanEmbarkAlderon.png", "Aluminium (AL)", "2"},
    {"Cudworth", "CU", "assets/icons/CanEmbarkCudworth.png", "Copper(CU)", "2"},
    {"Fengxiang", "FE", "assets/icons/CanEmbarkFengxiang.png", "Iron(FE)", "3"},
    {"Tijuana", "TI", "assets/icons/CanEmbarkTijuana.png", "Titanium(TI)", "2"},
};

QLabel* text(const QString& content, int pixelSize, int weight, QWidget* parent) {
  return accentLabel(content, pixelSize, weight, parent);
}

// "Resource: " and its value in bold, on one line.
QWidget* labelledLine(const QString& label, const QString& value, QWidget* parent) {
  auto* line = new QWidget(parent);
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(text(label, 13, QFont::Normal, line));
  row->addWidget(text(value, 13, QFont::Bold, line));
  row->addStretch();
  return line;
}

// One city of the list: hovering shows its routes on the mini map, a tap chooses it.
class HomeCityEntry : public QWidget {
 public:
  HomeCityEntry(const HomeCity& city, std::function<void(const QString&)> choose, QWidget* parent)
      : QWidget(parent), m_code(QLatin1String(city.code)), m_choose(std::move(choose)) {
    setObjectName(QStringLiteral("homeCity") + m_code);
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto* icon = new QLabel(this);
    icon->setFixedWidth(70);
    icon->setPixmap(ShellImages::scaledDown(ShellImages::image(QLatin1String(city.icon)), QSize(70, 70)));
    row->addWidget(icon);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(text(QLatin1String(city.name), 14, QFont::Bold, this));
    column->addWidget(labelledLine(QStringLiteral("Resource: "), QLatin1String(city.resource), this));
    column->addWidget(labelledLine(QStringLiteral("Travel routes: "), QLatin1String(city.routes), this));
    row->addLayout(column, 1);
    // The hover picture is derived from the code: "AL" gives assets/images/game/mala-mapa-AL.png.
    m_picture = QStringLiteral("assets/images/game/mala-mapa-") + m_code + QStringLiteral(".png");
  }

 protected:
  // Enter and leave both write the one shared hover cell, so leaving any entry resets the map to
  // the base picture.
  void enterEvent(QEnterEvent*) override { globalStateContainer().acquire(hoverCityProvider)->set(m_picture); }
  void leaveEvent(QEvent*) override { globalStateContainer().acquire(hoverCityProvider)->set(baseMap); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // A release counts as a tap only inside the entry, so pressing and then dragging off cancels
    // the choice.
    if (rect().contains(event->position().toPoint())) m_choose(m_code);
  }

 private:
  QString m_code;
  QString m_picture;
  std::function<void(const QString&)> m_choose;
};

// The base map with the hovered city's picture over it, both scaled down to fit.
class MiniMap : public QWidget {
 public:
  explicit MiniMap(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("homeCityMiniMap"));
    // The hover cell is acquired and watched for this widget, and paintEvent reads its current
    // picture on each paint.
    m_hover = &globalStateContainer().watchAcquire(this, hoverCityProvider);
    setFixedWidth(miniMapWidth);
  }
  QString shownPicture() const { return m_hover->get(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The base map is drawn first and the hovered picture over it; when the cell holds the base
    // map itself, the base map is drawn twice.
    for (const QString& path : {baseMap, m_hover->get()}) {
      const QPixmap picture = ShellImages::scaledDown(ShellImages::image(path), size());
      // Each picture is centred on its own, so pictures of different sizes share a centre.
      painter.drawPixmap((width() - picture.width()) / 2, (height() - picture.height()) / 2, picture);
    }
  }

 private:
  Cell<QString>* m_hover;
};

}  // namespace

Completion showHomeCityDialog(QWidget* context) {
  auto* frame = new DialogFrame(QSize(950, 550), {}, QMargins(20, 20, 20, 5), QStringLiteral("homeCityDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn();
  column->addWidget(DialogCard::makeHeader(appString(QStringLiteral("home_city_dialog_header")),
                                           QStringLiteral("homeCityDialogHeader"), card));
  column->addSpacing(10);
  column->addWidget(DialogCard::makeBody(appString(QStringLiteral("home_city_dialog_message")), 14, true,
                                         Qt::AlignCenter, QStringLiteral("homeCityDialogMessage"), card,
                                         DialogCard::LineHeight::Tight));
  column->addSpacing(10);
  auto* body = new QHBoxLayout;
  auto* list = new QVBoxLayout;
  body->addLayout(list, 1);
  // The map is fixed at 440 px wide, and the list takes the rest of the row through stretch factor
  // 1.
  body->addWidget(new MiniMap(card));
  column->addLayout(body, 1);
  // The route is opened before the entries exist; they are added to the card's list afterwards and
  // reach the route only through the guard.
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("homeCityDialog"), false);
  // A QPointer, because the route may already be gone when a city is tapped, or null if opening
  // failed; in either case closing is skipped.
  QPointer<ModalRoute> guard(route);
  auto choose = [guard](const QString& code) {
    // The choice runs inside guarded with a label, and the dialog closes afterwards even when
    // selectHomeCity returns false.
    guarded("home city choice", [&] { HomeCityActions::selectHomeCity(code); });
    if (guard) guard->close();
  };
  // A stretch before each entry and one after the last spread the four entries evenly down the
  // list.
  for (const HomeCity& city : homeCities) {
    list->addStretch();
    list->addWidget(new HomeCityEntry(city, choose, card));
  }
  list->addStretch();
  return DialogRoute::completionOf(route);
}
