/*
 * Sea-map HUD button and the shared way to open the control center. `openControlCenter` waits for
 * the dialog's result, then runs `closed`. It then resets the selected control menu after
 * `pageReset` and runs `reset`, each callback under `guarded` with its own label.
 */
#include "widgets/game/sea_map/change_proffesion.h"

#include <QCoreApplication>
#include <QTimer>

#include "models/providers/global_state.h"
#include "helper/dialog_hooks.h"
#include "helper/guard.h"
#include "models/providers/map_state_cells.h"
#include "widgets/game/lake_map/map_resize.h"

void ChangeProffesion::resize(const QSizeF& size) {
  auto sprite =
      std::make_shared<spritecore::Sprite>(QStringLiteral("game/control-non-active.png"), WorldMapFrame::imageFetch());
  add(std::make_shared<mapforge::InterfaceComponent>([] { openControlCenter(); },
                                                     spritecore::Position(size.width() - 80, 10), std::move(sprite)));
  GameInterface::resize(size);
}

void ChangeProffesion::openControlCenter(std::function<void()> closed, std::function<void()> reset) {
  dialogHooks().showControlCenterDialog().then([closed, reset](const QVariant&) {
    if (closed) guarded("control center closed", closed);
    // The timer hangs on the application instance, so the reset still fires when the map that
    // opened the dialog is gone. It writes menu 1 before `reset` runs.
    QTimer::singleShot(pageReset, QCoreApplication::instance(), [reset] {
      globalStateContainer().write(selectedControlMenuProvider, 1);
      if (reset) guarded("control center reset", reset);
    });
  });
}
