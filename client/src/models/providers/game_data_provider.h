#pragma once

// The latest game status and how each loop answer is applied to the client:
// `changeGameData` runs thirteen steps in a fixed order (state, counters,
// achievements, stock, lottery wins, tier change, restart notice, home city,
// ecosystem, snack, market deliveries, battle, token deliveries). Each step
// is guarded on its own: a missing field skips it (or counts as 0), a failure
// ends only that step, and the later steps still run. Dialogs are opened
// without waiting and stack in step order. UI thread only.

#include "models/providers/global_state.h"
#include "models/backend/a_loop.h"
#include "models/codes.h"

class GameDataNotifier final : public Holder<Shared<ALoopContent>> {
 public:
  explicit GameDataNotifier(StateContainer& container);

  void changeGameData(const Shared<ALoopContent>& answer);

 private:
  void applyCounters(const ALoopContent& answer);
  void announceAchievements(const ALoopContent& answer);
  void announceStock(const ALoopContent& answer);
  void announceLotteryWins(const ALoopContent& answer);
  void announceTierChange(const ALoopContent& answer);
  void noticeRestart(const ALoopContent& answer);
  void checkHomeCity(const ALoopContent& answer);
  void followEcoSystem(const ALoopContent& answer);
  void queueSnack(const ALoopContent& answer);
  void announceMarketDeliveries(const ALoopContent& answer);
  void queueBattle(const ALoopContent& answer);
  void announceTokenDeliveries(const ALoopContent& answer);

  StateContainer& m_container;
};

// The ecosystem shown: the number of an `EcoSystem` (1 the lake, 2 the sea).
inline const CellDef<Cell<int>> ecoSystemProvider = simpleCell("ecoSystemProvider", toInt(EcoSystem::Lake));
// The player has left the lake and may see the cities (only ever set true).
inline const CellDef<Cell<bool>> canSeeCitiesProvider = simpleCell("canSeeCitiesProvider", false);
// The home-city choice has been opened in this run (only ever set true).
inline const CellDef<Cell<bool>> homeCityWindowOpenProvider = simpleCell("homeCityWindowOpenProvider", false);
// The restart notice has been opened (only ever set true).
inline const CellDef<Cell<bool>> restartWindowOpenProvider = simpleCell("restartWindowOpenProvider", false);
inline const CellDef<GameDataNotifier> gameDataProvider = holderCell<GameDataNotifier>("gameDataProvider");
