/*
 * Prepares each loop-answer test. It resets the fake library, clears the shared cells, scripts
 * default answers for the symbols a loop answer reads and installs the hook recorder. apply then
 * turns one JSON status into loop content and hands it to the game data provider's changeGameData.
 */
#include "loop_fixture.h"

#include <QByteArray>

#include "models/providers/global_state.h"
#include "models/providers/fight_log_provider.h"
#include "models/providers/game_data_provider.h"

namespace {

// Every app string reads as its key, except those with placeholders.
std::string appStrings() {
  nlohmann::json list = nlohmann::json::array();
  for (const char* key : {"stock_event_header", "stock_event_message", "levelup_header", "restart_required_header",
                          "restart_required_content", "gtf_slp_header", "received_slp_header", "listing_close_header",
                          "listing_cancel_header", "bidding_cancel_header", "bidding_close_header", "bid_bought_header",
                          "draft_win_header"})
    list.push_back({{"area", key}, {"message", key}});
  // Each placeholder text repeats its placeholders, so a test can see whether a step replaces
  // every occurrence or only the first.
  list.push_back({{"area", "levelup_content"}, {"message", "tier #TIER# (#TIER#)"}});
  list.push_back({{"area", "draft_win_message"}, {"message", "won #AMOUNT# #TYPE# #AMOUNT# #TYPE#"}});
  list.push_back({{"area", "gtf_slp_content"}, {"message", "gtf #NAME# #NAME#"}});
  list.push_back({{"area", "received_slp_content"}, {"message", "got #NAME#"}});
  for (const char* key : {"listing_close_content", "listing_cancel_content", "bidding_cancel_content",
                          "bidding_close_content", "bid_bought_content"})
    list.push_back({{"area", key}, {"message", std::string(key) + " %a x%q %a"}});
  // M91 answers are base64 text, which the facade decodes back into this JSON list.
  return QByteArray::fromStdString(list.dump()).toBase64().toStdString();
}

}  // namespace

void LoopAnswerTest::SetUp() {
  FakeLibraryTest::SetUp();
  // Cleared before scripting, so no cell value from an earlier test shapes this one.
  globalStateContainer().clear();
  setAnswer("M91", appStrings());
  setAnswer("M56", "SAT-LAKE");
  // Empty objects and lists let these answers parse, so steps that read them do not fail unless a
  // test scripts otherwise.
  for (const char* view : {"M28", "M43", "M21", "M11"}) setAnswer(view, "{}");
  for (const char* list : {"M89", "M88"}) setAnswer(list, "[]");
  // Installed last, after every default answer is in place.
  m_hooks.install();
}

void LoopAnswerTest::TearDown() {
  m_hooks.uninstall();
  globalStateContainer().clear();
}

void LoopAnswerTest::apply(const nlohmann::json& content) {
  globalStateContainer()
      .read(gameDataProvider)
      .changeGameData(aLoopContentFromJson(QString::fromStdString(content.dump())));
}
