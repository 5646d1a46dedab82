/*
 * Carries out the home-city choice against the backend, and updates the shared state cells when it
 * succeeds. The answer to gSetHomeCity decides everything: any answer other than "OK" goes to the
 * error provider and nothing else changes.
 */
#include "widgets/common_widgets/home_city_actions.h"

#include "api/backend.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/global_state.h"
#include "models/codes.h"
#include "models/providers/chat_provider.h"
#include "models/providers/error_provider.h"
#include "models/providers/event_count_provider.h"
#include "widgets/bloc_navigation_bloc/navigation_bloc.h"
#include "models/providers/page_location_cells.h"

namespace HomeCityActions {

namespace {

inline const QString ok = QStringLiteral("OK");

}  // namespace

bool selectHomeCity(const QString& code) {
  auto& game = Backend::backendFacade().Game;
  const QString answer = game.gSetHomeCity(code);
  StateContainer& cells = globalStateContainer();
  // On a refused answer the eco system, menu, navigation and inventory are left untouched.
  if (answer != ok) {
    cells.read(errorProvider).raiseErrorWithParams(answer);
    return false;
  }
  // The eco system switches to sea only after the city is accepted; then the menu, chat,
  // navigation and inventory cells follow.
  game.gSetEcoSystem(toString(EcoSystem::Sea));
  cells.write(activeMenuProvider, toInt(Page::Home));
  cells.write(canHideChatProvider, true);
  cells.read(navigationProvider).setState(NavigationEvents::HomePageClickedEvent);
  cells.read(eventCountProvider).resetInventoryCount();
  FetchDataApi().getInventoryData();
  return true;
}

}  // namespace HomeCityActions
