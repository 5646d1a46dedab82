#include "widgets/game/control_center/boat_menu.h"

#include <QMenu>
#include <QPointer>
#include <QWidgetAction>

#include "helper/guard.h"
#include "widgets/kit/shell_images.h"
#include "widgets/game/control_center/boat_info_widget.h"

void openBoatMenu(QWidget* card, const std::vector<BoatItemActions::BoatMenuEntry>& items, const QString& label,
                  OptInt health, OptInt maxHealth, std::function<void(const BoatItemActions::BoatMenuEntry&)> onTap) {
  auto* menu = new QMenu(card);
  menu->setObjectName(QStringLiteral("boatMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  auto* info = new BoatInfoWidget(label, health, maxHealth, true, menu);
  auto* centre = new QWidgetAction(menu);
  centre->setDefaultWidget(info);
  menu->addAction(centre);
  menu->addSeparator();
  QPointer<BoatInfoWidget> shown(info);
  for (const auto& entry : items) {
    QAction* action = menu->addAction(QIcon(ShellImages::pixmap(entry.icon)),
                                      QString(entry.caption).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    action->setObjectName(entry.objectName);
    QObject::connect(action, &QAction::hovered, menu, [shown, caption = entry.caption] {
      if (shown) shown->showText(caption, false);
    });
    QObject::connect(action, &QAction::triggered, menu,
                     [entry, onTap] { guarded("boat menu item", [&] { onTap(entry); }); });
  }
  QObject::connect(centre, &QAction::hovered, menu, [shown, label] {
    if (shown) shown->showText(label, true);
  });
  menu->popup(card->mapToGlobal(card->rect().center()));
}
