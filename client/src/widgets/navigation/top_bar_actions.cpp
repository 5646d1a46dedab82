/*
 * Holds the handlers behind the top bar's buttons. Every page tap funnels through `select`, which
 * lights the button, optionally lets the chat hide again, clears a badge and sends the navigation
 * event, after the page's loaders have run. The news feed, profession and ecosystem handlers call
 * the backend facade directly and update the shared cells with its answers. `readWorldForSwitch`
 * fills the world cell that `switchProfession` reads. `getRemaining` formats a countdown. Each
 * handler runs its work inside `guarded`, so a throwing step stops the rest of that handler.
 */
#include "widgets/navigation/top_bar_actions.h"

#include <array>

#include "api/backend.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/global_state.h"
#include "helper/dialog_hooks.h"
#include "helper/guard.h"
#include "models/codes.h"
#include "models/game/news_feed.h"
#include "models/game/world_loop.h"
#include "models/providers/chat_provider.h"
#include "models/providers/error_provider.h"
#include "models/providers/event_count_provider.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/news_feed_provider.h"
#include "models/providers/world_loop_provider.h"
#include "widgets/bloc_navigation_bloc/navigation_bloc.h"
#include "widgets/common_widgets/info_dialog.h"
#include "widgets/kit/shell_strings.h"
#include "models/providers/map_state_cells.h"
#include "models/providers/page_location_cells.h"

namespace TopBarActions {

namespace {

EventCountNotifier& counters() { return cells().read(eventCountProvider); }

// Lights `page`'s button, optionally lets the chat hide again, clears the
// page's badge (when it has one) and sends the page's event.
void select(Page page, bool letChatHide, void (EventCountNotifier::*resetBadge)() = nullptr) {
  // The button is lit first, so that watchers of the navigation event already see the new active
  // menu.
  cells().write(activeMenuProvider, toInt(page));
  if (letChatHide) cells().write(canHideChatProvider, true);
  // `resetBadge` is a pointer to a member of the counter notifier; null means the page has no
  // badge to clear.
  if (resetBadge) (counters().*resetBadge)();
  cells().read(navigationProvider).setState(navigationEventOf(page));
}

void openMarket() {
  const QString home = Backend::backendFacade().Game.gGetHomeCity();
  FetchDataApi loader;
  loader.getMarketData(home);
  loader.getInventoryData(home);
  // For a `SatLake` home city the market city cell is left as it was; any other home city becomes
  // the market's city.
  if (locationCodeFromString(home) != LocationCode::SatLake)
    cells().write(cityProviderMarket, std::optional<QString>(home));
  // This runs only after both loaders have returned, so a throwing loader leaves the previous page
  // lit and shown.
  select(Page::Market, true, &EventCountNotifier::resetListingCount);
}

void openInventory() {
  const QString home = Backend::backendFacade().Game.gGetHomeCity();
  // The loader is a temporary: it is built, asked for the home city's inventory, and then dropped.
  FetchDataApi().getInventoryData(home);
  if (locationCodeFromString(home) != LocationCode::SatLake) cells().write(cityProvider, std::optional<QString>(home));
  select(Page::Inventory, true, &EventCountNotifier::resetInventoryCount);
}

void openShop() {
  FetchDataApi loader;
  loader.getShopData();
  loader.getGoldLotteryItems();
  loader.getSilverLotteryItems();
  // Four separate loads; any one that throws skips the ones after it as well as the page switch.
  loader.getStockItems();
  select(Page::Shop, true);
}

void openWallet() {
  FetchDataApi().getWalletData();
  select(Page::Wallet, true, &EventCountNotifier::resetWalletCount);
}

void openAchievements() {
  FetchDataApi().getMeldData();
  select(Page::Achievements, true, &EventCountNotifier::resetAchievementCount);
}

}  // namespace

void tapPage(int value) {
  // A failing loader ends the tap at that step; nothing is shown.
  guarded("page tap", [&] {
    switch (value) {
      case ActiveMenu::home:
        // A second tap on Home while it is already active sends no event and leaves the chat
        // setting as it is.
        if (cells().value(activeMenuProvider) != ActiveMenu::home) {
          select(Page::Home, true);
        }
        return;
      case ActiveMenu::market:
        openMarket();
        return;
      case ActiveMenu::inventory:
        openInventory();
        return;
      case ActiveMenu::shop:
        openShop();
        return;
      case ActiveMenu::wallet:
        openWallet();
        return;
      case ActiveMenu::achievements:
        openAchievements();
        return;
      case ActiveMenu::settings:
        // Settings is the only page that does not set `canHideChatProvider`.
        select(Page::Settings, false);
        return;
      // Values outside the seven menu entries are ignored.
      default:
        return;
    }
  });
}

void showNewsFeed(QWidget* context) {
  // A feed that cannot be read ends the tap; nothing is shown.
  guarded("news feed", [&] {
    const QString text = Backend::backendFacade().Game.gGetNewsFeed();
    // The library answers the literal text "null" rather than an empty feed; in that case nothing
    // is stored.
    if (text == QLatin1String("null")) {
      showInfoDialog(context, appString(QStringLiteral("research_center_required_header")),
                     appString(QStringLiteral("research_center_required_content")));
      return;
    }
    cells().read(newsFeedProvider).replace(newsFeedFromJson(text));
    dialogHooks().showNewsFeedDialog(context);
  });
}

void switchProfession(QWidget* context) {
  // A switch the library cannot answer ends the tap; only a refusal is shown.
  guarded("profession switch", [&] {
    const auto& world = cells().value(worldLoopProvider);
    // A missing world or an unset flag is treated as a refusal.
    if (!world || !world->canChangeProffesion.value_or(false)) {
      showInfoDialog(context, appString(QStringLiteral("profession_unchanged_header")),
                     appString(QStringLiteral("profession_unchanged_text")));
      return;
    }
    const bool fisherman = world->proffesion && professionFromString(world->proffesion->code) == Profession::Fisherman;
    // Any profession other than fisherman, including none at all, switches to fisherman.
    const QString next = toString(fisherman ? Profession::Pirate : Profession::Fisherman);
    const QString result = Backend::backendFacade().Game.gSwitchProfession(next);
    if (result != QLatin1String("OK")) {
      // The library's answer text is passed on unchanged as the error to raise.
      cells().read(errorProvider).raiseErrorWithParams(result);
      return;
    }
    QString text = appString(QStringLiteral("profession_changed_text"));
    text.replace(QStringLiteral("#PROFESSION#"), next.toLower());
    showInfoDialog(context, appString(QStringLiteral("profession_changed_header")), text);
    // The world is read again after the dialog, so the next switch reads the new profession and
    // flag.
    cells().read(worldLoopProvider).replace(worldLoopFromJson(Backend::backendFacade().Game.gGetWorld()));
    cells().write(localIsDirtyProvider, true);
  });
}

void switchEcoSystem() {
  // The switch is done; a failed inventory reload leaves the old view.
  guarded("ecosystem switch", [&] {
    const auto& answer = cells().value(gameDataProvider);
    const bool onLake =
        answer && answer->currentEcoSystem && ecoSystemFromInt(*answer->currentEcoSystem) == EcoSystem::Lake;
    const EcoSystem target = onLake ? EcoSystem::Sea : EcoSystem::Lake;
    Backend::backendFacade().Game.gSetEcoSystem(toString(target));
    cells().write(ecoSystemProvider, toInt(target));
    select(Page::Home, true);
    counters().resetInventoryCount();
    // The reload runs last, so a throw here leaves the ecosystem switched, the home page selected
    // and the badge cleared.
    FetchDataApi().getInventoryData();
  });
}

void readWorldForSwitch() {
  const auto& answer = cells().value(gameDataProvider);
  if (!answer || !answer->canGoToSee.value_or(false)) return;
  // Every world the library answers says whether the switch is allowed.
  const auto& world = cells().value(worldLoopProvider);
  // Any world whose flag holds a value, true or false, counts as read; an unset flag leads to
  // another read.
  if (world && world->canChangeProffesion) return;
  // A failed read leaves the cell unchanged, so the next loop answer passes this check again and
  // retries.
  guarded("world for the profession switch", [] {
    cells().read(worldLoopProvider).replace(worldLoopFromJson(Backend::backendFacade().Game.gGetWorld()));
  });
}

QString getRemaining(qint64 seconds) {
  // Past the last date a calendar holds (100,000,000 days from 1970) there is
  // no moment to name; the bound also keeps the arithmetic below in range.
  static constexpr qint64 latest = 100'000'000LL * 86400;
  // Zero, negative values and values past the bound all give an empty string.
  if (seconds < 1 || seconds > latest) return {};
  static constexpr std::array<qint64, 7> lengths{365 * 86400, 30 * 86400, 7 * 86400, 86400, 3600, 60, 1};
  static const std::array<const char*, 7> marks{"y", "mo", "w", "d", "h", "m", "s"};
  // The loop always ends, because the last length is 1 and `seconds` is at least 1 here.
  size_t first = 0;
  while (seconds < lengths[first]) ++first;
  // Worked example: 691230 s (8 days and 30 s) gives first = 2 (weeks) and last = 5 (minutes).
  // That yields kept = 11520, and the 30 s remainder rounds up to 11521, giving "1w 1d 1m".
  const size_t last = std::min<size_t>(first + 3, lengths.size() - 1);
  // Round the part below the last kept unit half up into it.
  qint64 kept = seconds / lengths[last];
  if ((seconds % lengths[last]) * 2 >= lengths[last]) ++kept;
  // Rounding can carry into higher units: the rounded total is split again from the largest unit
  // down.
  qint64 rest = kept * lengths[last];
  QStringList parts;
  for (size_t unit = 0; unit <= last; ++unit) {
    const qint64 count = rest / lengths[unit];
    rest %= lengths[unit];
    // Units that come out zero are skipped, so 250 s gives "4m 10s" and not "0y 0mo …".
    if (count > 0) parts << QString::number(count) + QLatin1String(marks[unit]);
  }
  return parts.join(QLatin1Char(' '));
}

}  // namespace TopBarActions
