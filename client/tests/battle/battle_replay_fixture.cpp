/*
 * Sets up a sea map whose frames advance only when the test calls for them, so that battle replays
 * can be stepped one round at a time. SetUp clears the global state and installs hooks: opened
 * reports are logged by fight key and keep their Completion until `closeReport`, and played sounds
 * are logged by file name. `loadScenario` logs in and loads a scenario, and `applyLoops` pushes
 * loop answers into the game data as the poll would. `open` builds the map and fills `m_ticker`
 * through the ticker factory, so `frames`, `roundStep`, `roundsUntilReport` and `shotAt` must come
 * after it. The query helpers then read boats, decorations and battles.
 */
#include "battle/battle_replay_fixture.h"

#include <QDir>

#include "api/backend.h"
#include "helper/dialog_hooks.h"
#include "mapforge/base/game_controller.h"
#include "mapforge/base/rpg_game.h"
#include "mapforge/decoration/game_decoration.h"
#include "mapforge/enemy/enemy.h"
#include "mapforge/player/player.h"
#include "mapforge/util/camera.h"
#include "mapforge/widgets/game_view.h"
#include "mapforge/widgets/loading_view.h"
#include "mapforge/widgets/mapforge_tiled_widget.h"
#include "models/backend/a_loop.h"
#include "models/providers/game_data_provider.h"
#include "native_sound.h"
#include "support/manual_frames.h"
#include "support/wait_until.h"
#include "widgets/common_widgets/battle_aftermath_actions.h"
#include "widgets/game/sea_map/battle/battle_replay.h"

using namespace std::chrono_literals;

void BattleReplayTest::SetUp() {
  StandInTest::SetUp();
  globalStateContainer().clear();
  // The preferences sandbox lives inside the cleared global state; TearDown resets it before
  // clearing again.
  m_prefs.emplace();
  resetDialogHooks();
  // `QHash::operator[]` inserts a default Completion when the key is missing. Each report's
  // completion therefore stays in `m_openReports` until `closeReport` takes it.
  dialogHooks().showBattleAftermathDialog = [this](const BattleData& battle) {
    m_reports << battle.fightKey();
    return m_openReports[battle.fightKey()];
  };
  // `section('/', -1)` keeps only the file name, so "audio/fish_it.mp3" is logged as
  // "fish_it.mp3".
  nativeSound().play = [this](const QString& path) { m_sounds << path.section(QLatin1Char('/'), -1); };
  nativeSound().stop = [this] { m_sounds << QStringLiteral("stop"); };
}

void BattleReplayTest::TearDown() {
  m_screen.reset();
  resetNativeSound();
  resetDialogHooks();
  m_prefs.reset();
  globalStateContainer().clear();
  StandInTest::TearDown();
}

void BattleReplayTest::loadScenario(const char* scenario) {
  const QString answer = Backend::backendFacade().Game.aInitialize("correct horse", "captain");
  ASSERT_TRUE(answer.contains(QStringLiteral("\"errorDescription\":\"\""))) << answer.toStdString();
  const nlohmann::json loaded = control({{"cmd", "scenario"}, {"name", scenario}});
  ASSERT_TRUE(loaded.value("ok", false)) << loaded.dump();
  // A missing "fightKeys" defaults to an empty array, leaving `m_fightKeys` unchanged.
  for (const auto& key : loaded.value("fightKeys", nlohmann::json::array()))
    m_fightKeys << QString::fromStdString(key.get<std::string>());
}

void BattleReplayTest::applyLoops(int count) {
  for (int i = 0; i < count; ++i) {
    // Each pass asks the library for one loop answer and feeds its content to the game data cell.
    // A failed ASSERT returns from `applyLoops` only.
    const Shared<ALoop> envelope = aLoopFromJson(Backend::backendFacade().Game.aLoop());
    ASSERT_TRUE(envelope && envelope->Content);
    globalStateContainer().read(gameDataProvider).changeGameData(aLoopContentFromJson(*envelope->Content));
  }
}

void BattleReplayTest::open() {
  m_screen = std::make_unique<SeaMap>(nullptr, spritecore::ManualTicker::factory(&m_ticker));
  QSize size(1100, 650);
  // "1920x1080" splits into two parts and sets the size; any other part count keeps 1100 x 650.
  const QStringList asked = qEnvironmentVariable("BCR_SHOTS_SIZE").split(QLatin1Char('x'));
  if (asked.size() == 2) size = QSize(asked[0].toInt(), asked[1].toInt());
  m_screen->resize(size);
  m_screen->show();
  ASSERT_TRUE(waitUntil([&] { return !m_screen->mapWidget()->loading(); }));
  // The ticker pointer is filled by the factory while the map sets up, so it is checked only after
  // loading ends.
  ASSERT_TRUE(m_ticker);
  frames(250ms);
}

void BattleReplayTest::frames(std::chrono::milliseconds span) {
  runFrames(*m_ticker, span);
  drainCellReactions();  // the sounds are played at the next event-loop step
}

void BattleReplayTest::roundStep() {
  m_screen->battles().roundStep();
  frames(3s);
}

int BattleReplayTest::roundsUntilReport(int limit) {
  const qsizetype before = m_reports.size();
  // Steps are counted from 1, so 0 can mean no report; a report that opens on the third step
  // returns 3.
  for (int step = 1; step <= limit; ++step) {
    roundStep();
    if (m_reports.size() > before) return step;
  }
  return 0;
}

void BattleReplayTest::closeReport(const QString& fightKey) {
  BattleAftermathActions::finishBattle(fightKey);
  // `finishBattle` runs first, as the report's cross does; then the stored completion is removed
  // from the hash and completed.
  m_openReports.take(fightKey).complete();
  drainCellReactions();
}

const BattleData* BattleReplayTest::battle(const QString& fightKey) const {
  for (const BattleData& b : globalStateContainer().value(fightLogDataProvider))
    if (b.fightKey() == fightKey) return &b;
  return nullptr;
}

std::shared_ptr<FishBoat> BattleReplayTest::fishBoat() const {
  for (const auto& player : m_screen->controller().players())
    if (auto boat = std::dynamic_pointer_cast<FishBoat>(player); boat && !boat->shouldRemove()) return boat;
  return nullptr;
}

std::shared_ptr<PirateBoat> BattleReplayTest::pirateBoat() const {
  for (const auto& enemy : m_screen->controller().gameRef->enemies())
    if (auto boat = std::dynamic_pointer_cast<PirateBoat>(enemy); boat && !boat->shouldRemove()) return boat;
  return nullptr;
}

QStringList BattleReplayTest::ids() const {
  QStringList out;
  // Only decorations with an id that are not being removed count. The list is sorted so that
  // comparisons ignore the map's order.
  for (const auto& decoration : m_screen->controller().allDecorations())
    if (decoration->decorationId && !decoration->shouldRemove()) out << *decoration->decorationId;
  out.sort();
  return out;
}

QImage BattleReplayTest::shotAt(QPointF centre) {
  mapforge::Camera& camera = m_screen->controller().gameRef->camera();
  camera.position = spritecore::Position(centre.x(), centre.y());
  camera.zoom = 1;
  // 50 ms of frames let the view redraw at the new camera before it is grabbed.
  frames(50ms);
  return m_screen->mapWidget()->gameView()->grab().toImage();
}

void BattleReplayTest::saveShot(const QString& name) {
  const QString dir = qEnvironmentVariable("BCR_SHOTS_DIR");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  // the map's loading view fades out in real time
  auto* loading = m_screen->findChild<mapforge::LoadingView*>();
  // EXPECT, so a fade that never ends is reported but the shot is still saved.
  EXPECT_TRUE(waitUntil([&] { return !loading || !loading->isVisible(); }));
  m_screen->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
