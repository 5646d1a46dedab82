/*
 * Defines BattleReportTest: a window with the root navigator in which fight reports from loop
 * answers open. SetUp sizes the window and routes the aftermath dialog hook to `openReport`. It
 * then logs in, loads the at-sea scenario and applies one loop answer and the current world, so
 * each test starts at sea with game data and world loaded. `queueFight` adds a battle event for
 * boat V1 through the control channel, and a later `applyLoop` delivers it. TearDown undoes SetUp
 * in reverse order.
 */
#include "battle/battle_report_fixture.h"

#include <QDir>
#include <QLabel>

#include "api/backend.h"
#include "helper/dialog_hooks.h"
#include "models/backend/a_loop.h"
#include "models/game/world_loop.h"
#include "models/providers/fight_log_provider.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/world_loop_provider.h"
#include "support/shell_window.h"
#include "widgets/common_widgets/battle_aftermath_dialog.h"

// The preferences sandbox is held behind a pointer so the header only declares this type.
struct BattleReportTest::Sandbox {
  PreferencesSandbox prefs;
};

BattleReportTest::BattleReportTest() = default;
BattleReportTest::~BattleReportTest() = default;

void BattleReportTest::SetUp() {
  StandInTest::SetUp();
  globalStateContainer().clear();
  m_sandbox = std::make_unique<Sandbox>();
  QSize size(1100, 650);
  const QStringList asked = qEnvironmentVariable("BCR_SHOTS_SIZE").split(QLatin1Char('x'));
  if (asked.size() == 2) size = QSize(asked[0].toInt(), asked[1].toInt());
  // The window is opened before the hook is installed, since every report opens inside it.
  openWindow();
  m_window->resize(size);
  resetDialogHooks();
  dialogHooks().showBattleAftermathDialog = [this](const BattleData& battle) { return openReport(battle); };
  const QString answer = Backend::backendFacade().Game.aInitialize("correct horse", "captain");
  ASSERT_TRUE(answer.contains(QStringLiteral("\"errorDescription\":\"\""))) << answer.toStdString();
  ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "at-sea"}}).value("ok", false));
  // The first loop answer of the at-sea scenario goes into the game data before the world is
  // loaded.
  applyLoop();
  loadWorld();
}

void BattleReportTest::TearDown() {
  closeWindow();
  resetDialogHooks();
  m_sandbox.reset();
  globalStateContainer().clear();
  StandInTest::TearDown();
}

QString BattleReportTest::queueFight(const nlohmann::json& fields) {
  nlohmann::json command = fields;
  command["cmd"] = "event";
  command["kind"] = "battle";
  command["vehicle"] = "V1";
  const nlohmann::json answer = control(command);
  EXPECT_TRUE(answer.value("ok", false)) << answer.dump();
  // On a failed command the key is read with an empty default; the EXPECT above reports the
  // failure.
  return QString::fromStdString(answer.value("fightKey", ""));
}

void BattleReportTest::applyLoop() {
  const Shared<ALoop> envelope = aLoopFromJson(Backend::backendFacade().Game.aLoop());
  ASSERT_TRUE(envelope && envelope->Content);
  globalStateContainer().read(gameDataProvider).changeGameData(aLoopContentFromJson(*envelope->Content));
}

void BattleReportTest::loadWorld(const std::optional<QString>& profession) {
  Shared<WorldLoop> world = worldLoopFromJson(Backend::backendFacade().Game.gGetWorld());
  ASSERT_NE(world, nullptr);
  if (profession) {
    // The world is copied before its profession is replaced, so the object the library answered
    // stays unchanged.
    auto changed = std::make_shared<WorldLoop>(*world);
    changed->proffesion = std::make_shared<const Proffesion>(Proffesion{*profession});
    world = changed;
  }
  globalStateContainer().read(worldLoopProvider).replace(world);
}

Completion BattleReportTest::openReport(const BattleData& battle) {
  return showBattleAftermathDialog(m_window.get(), battle);
}

QString BattleReportTest::textOf(const char* name) const {
  auto* label = inTop<QLabel>(name);
  // A missing label yields "<no name>" in place of a crash, so a failed comparison names the
  // absent widget.
  return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

void BattleReportTest::click(QWidget* widget) const {
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void BattleReportTest::shot(const QString& name) const {
  const QString dir = qEnvironmentVariable("BCR_SHOTS_DIR");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  // A 50 ms wait gives the window time to paint before it is grabbed.
  QTest::qWait(50);
  m_window->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
