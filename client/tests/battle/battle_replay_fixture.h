#pragma once

#include <QHash>
#include <QImage>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "helper/completion.h"
#include "models/providers/fight_log_provider.h"
#include "spritecore/manual_ticker.h"
#include "support/shell_window.h"
#include "support/stand_in_fixture.h"
#include "widgets/game/sea_map/battle/battle_boat.h"
#include "widgets/game/sea_map/sea_map.h"

// The sea map on the stand-in library's "sea-branches" world (or the one
// the test names), a captain logged in, frames run by hand and the battle
// steps called by the test. Reports opened by the replay are recorded and
// stay open until the test closes them; sounds are recorded by file name
// ("stop" for a stop).
class BattleReplayTest : public StandInTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Logs in and loads `scenario`; its fight keys in announcement order.
  void loadScenario(const char* scenario);
  // Applies `count` loop answers as the poll would (each announces at most one fight).
  void applyLoops(int count);
  // Builds the sea map (1100 x 650 or $BCR_SHOTS_SIZE) and runs it to its set-up.
  void open();
  // Runs frames of 50 ms for `span`.
  void frames(std::chrono::milliseconds span);
  // One battle round step, then 3 s of frames.
  void roundStep();
  // Round steps until a report opens; how many it took (0 when none opened after `limit`).
  int roundsUntilReport(int limit = 20);
  // Closes the report of `fightKey` as its cross does, then completes its dialog.
  void closeReport(const QString& fightKey);

  const BattleData* battle(const QString& fightKey) const;
  std::shared_ptr<FishBoat> fishBoat() const;
  std::shared_ptr<PirateBoat> pirateBoat() const;
  // Decoration ids still on the map.
  QStringList ids() const;
  // The map as drawn now with the camera on `centre` at zoom 1.
  QImage shotAt(QPointF centre);
  // Saves the map as `name`.png into $BCR_SHOTS_DIR when that is set.
  void saveShot(const QString& name);

  std::optional<PreferencesSandbox> m_prefs;
  spritecore::ManualTicker* m_ticker = nullptr;
  std::unique_ptr<SeaMap> m_screen;
  QStringList m_fightKeys;
  QStringList m_reports;  // fight keys of the reports opened, in order
  QHash<QString, Completion> m_openReports;
  QStringList m_sounds;
};
