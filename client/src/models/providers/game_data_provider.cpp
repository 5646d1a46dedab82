/*
 * Applies each loop answer to the client. The answer becomes the held state, then the badge
 * counters are set, and each kind of event in the answer becomes a sound, a dialog, a snack
 * message, a cell write or a fight-log entry. Every step reads the same answer and the shared
 * cells of the state container. The window flags in the header keep the restart notice and the
 * home-city dialog from opening more than once. The helpers at the top fetch app strings, play
 * sounds with an optional delay and map market event names to their texts and sounds.
 */
#include "models/providers/game_data_provider.h"

#include <QCoreApplication>

#include <chrono>

#include "api/backend.h"
#include "helper/dialog_hooks.h"
#include "helper/guard.h"
#include "helper/string_helper.h"
#include "models/codes.h"
#include "models/providers/achievement_data_provider.h"
#include "models/providers/event_count_provider.h"
#include "models/providers/fight_log_provider.h"

namespace {

using namespace std::chrono_literals;

QString appString(const char* key) { return StringHelper::instance().getAppString(QString::fromLatin1(key)); }

void play(const QString& sound, std::chrono::milliseconds delay = 0ms) { dialogHooks().playSound(sound, delay); }

// An absent value gives an empty string, so a "%q" placeholder is replaced by nothing.
QString decimal(const OptInt& value) { return value ? QString::number(*value) : QString(); }

struct DeliveryTexts {
  const char* eventName;
  const char* headerKey;
  const char* textKey;
  const char* sound;
};

// Only the first row whose event name matches is used. BOUGHT-LISTING shares the listing-close
// texts and sound. A name that is not listed gives no sound and no dialog.
constexpr DeliveryTexts marketDeliveries[] = {
    {"LISTING-CLOSE", "listing_close_header", "listing_close_content", "listing_closed.mp3"},
    {"LISTING-CANCEL", "listing_cancel_header", "listing_cancel_content", "cancel_listing.mp3"},
    {"BIDDING-CANCEL", "bidding_cancel_header", "bidding_cancel_content", "cancel_bid.mp3"},
    {"BIDDING-CLOSE", "bidding_close_header", "bidding_close_content", "bidding_close.mp3"},
    {"BOUGHT-LISTING", "listing_close_header", "listing_close_content", "listing_closed.mp3"},
    {"BOUGHT-BID", "bid_bought_header", "bid_bought_content", "bidding_close.mp3"},
};

}  // namespace

// The held state starts as an empty answer rather than null, so readers always have an object.
GameDataNotifier::GameDataNotifier(StateContainer& container)
    : Holder(std::make_shared<const ALoopContent>()), m_container(container) {}

void GameDataNotifier::changeGameData(const Shared<ALoopContent>& answer) {
  // A null answer keeps the previous state and runs no step.
  if (!answer) return;
  const ALoopContent& a = *answer;
  // The state is replaced before any announcement, so anything that reads this holder during the
  // later steps sees the new answer.
  guarded("state", [&] { replaceState(answer); });
  guarded("counters", [&] { applyCounters(a); });
  guarded("achievements", [&] { announceAchievements(a); });
  guarded("stock", [&] { announceStock(a); });
  guarded("lottery", [&] { announceLotteryWins(a); });
  guarded("tier", [&] { announceTierChange(a); });
  guarded("restart", [&] { noticeRestart(a); });
  guarded("home city", [&] { checkHomeCity(a); });
  guarded("ecosystem", [&] { followEcoSystem(a); });
  guarded("snack", [&] { queueSnack(a); });
  guarded("market deliveries", [&] { announceMarketDeliveries(a); });
  guarded("battle", [&] { queueBattle(a); });
  guarded("token deliveries", [&] { announceTokenDeliveries(a); });
}

void GameDataNotifier::applyCounters(const ALoopContent& a) {
  EventCountNotifier& counters = m_container.read(eventCountProvider);
  // A missing count counts as 0. For example, 2 token buys and no listing events give a badge of
  // 2.
  counters.setListingCount(a.tokenBuyEvents.value_or(0) + a.listingEvents.value_or(0));
  counters.setWalletCount(a.newPaymentEvents);
  counters.setShopCount(a.newShopEvents);
  counters.setInventoryCount(a.newInventoryEvents);
  // The achievement badge is the number of codes in the list, and 0 when the list is absent.
  const qint64 achieved = a.newAchievementEvents ? qint64(a.newAchievementEvents->size()) : 0;
  counters.setAchievementCount(achieved);
}

void GameDataNotifier::announceAchievements(const ALoopContent& a) {
  if (!a.newAchievementEvents) return;
  const SharedList<AchievementData> known = m_container.value(achievementDataProvider);
  // A code with no matching known achievement opens nothing. The break stops at the first match,
  // so each code opens at most one dialog.
  for (const QString& code : *a.newAchievementEvents) {
    for (const AchievementData& achievement : *known) {
      if (achievement.code != code) continue;
      play(QStringLiteral("got_achievement.mp3"));
      dialogHooks().showAchievementDialog(achievement.label.value_or(QString()),
                                          achievement.message.value_or(QString()),
                                          achievement.imgActive.value_or(QString()));
      break;
    }
  }
}

void GameDataNotifier::announceStock(const ALoopContent& a) {
  // An absent, zero or negative stock count announces nothing.
  if (a.stockEvents.value_or(0) <= 0) return;
  play(QStringLiteral("got_stock.mp3"));
  dialogHooks().showAchievementDialog(appString("stock_event_header"), appString("stock_event_message"),
                                      QStringLiteral("achievement/game-stock-delivered.png"));
}

void GameDataNotifier::announceLotteryWins(const ALoopContent& a) {
  if (!a.lotteryWins || a.lotteryWins->empty()) return;
  // A single sound plays for all the wins, then each win opens its own dialog.
  play(QStringLiteral("won_a_lottery.mp3"));
  for (const Lottery& win : *a.lotteryWins) {
    QString text = appString("draft_win_message");
    const qsizetype amountAt = text.indexOf(QLatin1String("#AMOUNT#"));
    // Only the first placeholder of each kind is replaced. The lengths 8 and 6 are those of
    // "#AMOUNT#" and "#TYPE#". "#TYPE#" is searched for after the amount is inserted, because the
    // insertion shifts the later positions.
    if (amountAt >= 0) text.replace(amountAt, 8, QString::number(win.amount));
    const qsizetype typeAt = text.indexOf(QLatin1String("#TYPE#"));
    if (typeAt >= 0) text.replace(typeAt, 6, win.type);
    dialogHooks().showAchievementDialog(appString("draft_win_header"), text,
                                        QStringLiteral("achievement/won-a-lottery.png"));
  }
}

void GameDataNotifier::announceTierChange(const ALoopContent& a) {
  if (a.tierChangedEvents.value_or(0) <= 0) return;
  if (!a.tier || !a.tier->TierID) return;  // the new tier is needed for the text
  play(QStringLiteral("level_up.mp3"));
  QString text = appString("levelup_content");
  // Every "#TIER#" in the text is replaced, unlike the lottery text.
  text.replace(QLatin1String("#TIER#"), QString::number(*a.tier->TierID));
  dialogHooks().showEventDialog(appString("levelup_header"), text,
                                QStringLiteral("assets/achievement/36-level-up.png"));
}

void GameDataNotifier::noticeRestart(const ALoopContent& a) {
  // The flag is never reset, so the notice opens once per run. Closing it exits the application
  // with code 0.
  if (!a.restartRequired.value_or(false) || m_container.value(restartWindowOpenProvider)) return;
  m_container.write(restartWindowOpenProvider, true);
  dialogHooks()
      .showInfoDialog(appString("restart_required_header"), appString("restart_required_content"))
      .then(QCoreApplication::instance(), [](const QVariant&) { dialogHooks().exitApplication(0); });
}

void GameDataNotifier::checkHomeCity(const ALoopContent& a) {
  const QString home = Backend::backendFacade().Game.gGetHomeCity();
  if (!a.canGoToSee.value_or(false)) return;
  // A home city other than SatLake only marks the cities as visible. SatLake opens the home-city
  // dialog, once per run because of the window flag.
  if (locationCodeFromString(home) != LocationCode::SatLake) {
    m_container.write(canSeeCitiesProvider, true);
    return;
  }
  if (m_container.value(homeCityWindowOpenProvider)) return;
  m_container.write(homeCityWindowOpenProvider, true);
  play(QStringLiteral("level_up.mp3"));
  dialogHooks().showHomeCityDialog();
}

void GameDataNotifier::followEcoSystem(const ALoopContent& a) {
  // The cell is written only when the ecosystem differs, since a write always notifies.
  if (!a.currentEcoSystem || m_container.value(ecoSystemProvider) == *a.currentEcoSystem) return;
  m_container.write(ecoSystemProvider, static_cast<int>(*a.currentEcoSystem));
}

void GameDataNotifier::queueSnack(const ALoopContent& a) {
  DialogHooks& hooks = dialogHooks();
  // An answer without snacks resets the snack count to 0.
  if (!a.snacks || a.snacks->empty()) {
    hooks.setSnackCount(0);
    return;
  }
  // Only the first snack of an answer is queued.
  const SnackEntry& snack = a.snacks->front();
  const QString message = snack.message.value_or(QString());
  const QString sound = snack.soundFile.value_or(QString());
  std::chrono::milliseconds delay = 0ms;
  // Each snack already counted adds 2 s of delay. For example, 3 counted snacks give 6000 ms,
  // while an empty queue shows the snack at once. The sound uses the same delay so that it plays
  // with its message.
  if (!hooks.snackQueueEmpty()) delay = hooks.snackCount() * std::chrono::milliseconds(2s);
  hooks.addSnack(message, QDateTime::currentDateTime().addMSecs(delay.count()));
  if (!sound.isEmpty()) play(sound, delay);
}

void GameDataNotifier::announceMarketDeliveries(const ALoopContent& a) {
  if (!a.deliveryFromMarket) return;
  for (const DeliveryFromMarketEvent& event : *a.deliveryFromMarket) {
    for (const DeliveryTexts& texts : marketDeliveries) {
      if (event.eventName != QLatin1String(texts.eventName)) continue;
      play(QString::fromLatin1(texts.sound));
      const QString header = appString(texts.headerKey);
      QString text = appString(texts.textKey);
      // An empty text still plays the sound but opens no dialog.
      if (!text.isEmpty()) {
        text.replace(QLatin1String("%a"), event.assetLabel.value_or(QString()));
        text.replace(QLatin1String("%q"), decimal(event.quantity));
        dialogHooks().showEventDialog(header, text, event.assetImage.value_or(QString()));
      }
      break;
    }
  }
}

void GameDataNotifier::queueBattle(const ALoopContent& a) {
  if (!a.vehicleInBattleEvent) return;
  const QString key = a.vehicleInBattleEvent->fightKey.value_or(QString());
  const QString log = Backend::backendFacade().Game.getFightLogEntry(key);
  // A log is only decoded when it is non-empty and contains "{".
  if (log.isEmpty() || !log.contains(QLatin1Char('{'))) return;
  m_container.read(fightLogDataProvider).addBattle(a.vehicleInBattleEvent, fightLogEntryFromJson(log));
  m_container.read(eventCountProvider).setFightCount();
}

void GameDataNotifier::announceTokenDeliveries(const ALoopContent& a) {
  if (!a.tokenDelivery) return;
  for (const TokenDeliveryEvent& event : *a.tokenDelivery) {
    play(QStringLiteral("tokens_received.mp3"));
    // The name GTF_SLP selects the gtf texts, and every other name selects the received texts.
    // Each event plays the sound and opens its own dialog.
    const bool gtf = event.eventName == QLatin1String("GTF_SLP");
    const QString header = appString(gtf ? "gtf_slp_header" : "received_slp_header");
    QString text = appString(gtf ? "gtf_slp_content" : "received_slp_content");
    text.replace(QLatin1String("#NAME#"), event.assetLabel.value_or(QString()));
    dialogHooks().showEventDialog(header, text, event.assetImage.value_or(QString()));
  }
}
