/*
 * Sets up tests that push loop answers into the game data and watch what the app does in response.
 * SetUp gives fixed answers to named calls and swaps each dialog hook it sets for one that adds a
 * text line to m_calls and, where a future is expected, returns one that is already finished.
 * Tests then drive the app through apply and read the recorded lines, all or filtered by prefix
 * with only. TearDown restores the hooks and clears the global state, so nothing carries over into
 * the next test.
 */
#include "loop_fixture.h"

#include <QByteArray>

#include "global_state.h"
#include "helper/dialog_hooks.h"
#include "models/providers/fight_log_provider.h"
#include "models/providers/game_data_provider.h"

namespace {

// Every app string reads as its key, except those with placeholders.
std::string appStrings() {
  // Each entry pairs an area with its message. Most messages are just their key. The entries with
  // placeholders repeat them: "tier #TIER# (#TIER#)" and the listing texts' "%a x%q %a" hold the
  // same placeholder twice.
  nlohmann::json list = nlohmann::json::array();
  for (const char* key :
       {"stock_event_header", "stock_event_message", "levelup_header", "restart_required_header",
        "restart_required_content", "gtf_slp_header", "received_slp_header", "listing_close_header",
        "listing_cancel_header", "bidding_cancel_header", "bidding_close_header",
        "bid_bought_header", "draft_win_header"})
    list.push_back({{"area", key}, {"message", key}});
  list.push_back({{"area", "levelup_content"}, {"message", "tier #TIER# (#TIER#)"}});
  list.push_back({{"area", "draft_win_message"}, {"message", "won #AMOUNT# #TYPE# #AMOUNT# #TYPE#"}});
  list.push_back({{"area", "gtf_slp_content"}, {"message", "gtf #NAME# #NAME#"}});
  list.push_back({{"area", "received_slp_content"}, {"message", "got #NAME#"}});
  for (const char* key : {"listing_close_content", "listing_cancel_content", "bidding_cancel_content",
                          "bidding_close_content", "bid_bought_content"})
    list.push_back({{"area", key}, {"message", std::string(key) + " %a x%q %a"}});
  // The list is dumped to JSON and Base64-encoded, and that string becomes the M91 answer in
  // SetUp.
  return QByteArray::fromStdString(list.dump()).toBase64().toStdString();
}

// Hooks whose dialog needs no user action return this, so a caller waiting on it goes on at once.
QFuture<void> closed() { return QtFuture::makeReadyFuture(); }

}  // namespace

void LoopAnswerTest::SetUp() {
  FakeLibraryTest::SetUp();
  // Cleared here and again in TearDown, so provider state from an earlier test never shows up in
  // this one.
  globalStateContainer().clear();
  setAnswer("M91", appStrings());
  setAnswer("M56", "SAT-LAKE");
  for (const char* view : {"M28", "M43", "M21", "M11"}) setAnswer(view, "{}");
  for (const char* list : {"M89", "M88"}) setAnswer(list, "[]");
  DialogHooks& hooks = dialogHooks();
  // A zero delay adds nothing. A 300 ms delay records "sound:name@300".
  hooks.playSound = [this](const QString& sound, std::chrono::milliseconds delay) {
    m_calls << "sound:" + sound + (delay.count() ? "@" + QString::number(delay.count()) : "");
  };
  hooks.showAchievementDialog = [this](const QString& t, const QString& m, const QString& i) {
    m_calls << "achievement:" + t + "|" + m + "|" + i;
    return closed();
  };
  hooks.showEventDialog = [this](const QString& h, const QString& m, const QString& i) {
    m_calls << "event:" + h + "|" + m + "|" + i;
    return closed();
  };
  hooks.showInfoDialog = [this](const QString& h, const QString& m) {
    m_calls << "info:" + h + "|" + m;
    // When m_infoClosed is set, the hook returns its future, so the caller stays blocked until the
    // test finishes it.
    return m_infoClosed ? m_infoClosed->future() : closed();
  };
  hooks.showHomeCityDialog = [this] {
    m_calls << "homeCity";
    return closed();
  };
  hooks.showBattleAftermathDialog = [this](const BattleData& battle) {
    m_calls << "aftermath:" + battle.fightKey();
    return closed();
  };
  hooks.snackQueueEmpty = [this] { return m_snackQueueEmpty; };
  hooks.snackCount = [this] { return m_snackCount; };
  hooks.setSnackCount = [this](int count) {
    m_snackCount = count;
    m_calls << "snackCount:" + QString::number(count);
  };
  hooks.addSnack = [this](const QString& message, const QDateTime& time) {
    const qint64 ahead = QDateTime::currentDateTime().msecsTo(time);
    // Milliseconds ahead are rounded to whole seconds: 1499 ms records @1 and 1500 ms records @2.
    // The snack also marks the queue non-empty and raises the count.
    m_calls << "snack:" + message + "@" + QString::number((ahead + 500) / 1000);
    m_snackQueueEmpty = false;
    ++m_snackCount;
  };
  hooks.exitApplication = [this](int code) { m_calls << "exit:" + QString::number(code); };
}

void LoopAnswerTest::TearDown() {
  // The hooks are reset before the state is cleared, so no recording lambda runs against this
  // fixture after it ends.
  resetDialogHooks();
  globalStateContainer().clear();
}

// The content goes through the same string parser, aLoopContentFromJson, as a real loop answer
// before gameDataProvider takes it.
void LoopAnswerTest::apply(const nlohmann::json& content) {
  globalStateContainer()
      .read(gameDataProvider)
      .changeGameData(aLoopContentFromJson(QString::fromStdString(content.dump())));
}

// Keeps the matching lines in the order they were recorded.
QStringList LoopAnswerTest::only(const QString& prefix) const {
  QStringList kept;
  for (const QString& call : m_calls)
    if (call.startsWith(prefix)) kept << call;
  return kept;
}
