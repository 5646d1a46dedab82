#pragma once

// The battle queue. A battle reported by a poll is either shown at once in
// its aftermath dialog (quick battles, or a log without rounds) or queued for
// the sea map to replay round by round. Only one battle per player boat may
// run: a later battle of the same boat waits until the earlier one is removed.
// Every change edits the entry and then replaces the state with a new list.

#include <QList>
#include <QString>

#include <optional>

#include "models/providers/global_state.h"
#include "models/backend/a_loop.h"
#include "models/game/battle_log.h"

struct BattleData {
  Shared<VehicleInBattleEvent> vehicleInBattleEvent;
  Shared<FightLogEntry> fightLogEntry;
  int currentRound = 0;
  bool canFire = false;
  bool isBattleActive = false;
  std::optional<QString> playerBoatCode;
  bool canActivateBattle = false;
  bool finalizeBattle = false;
  bool endBattleF = false;
  bool endBattleP = false;
  std::optional<QString> anchorPoint;
  bool waitForDialog = false;

  // The key that names this battle ("" when the event has none).
  QString fightKey() const;
};

class FightLogDataNotifier final : public Holder<QList<BattleData>> {
 public:
  explicit FightLogDataNotifier(StateContainer& container) : Holder(QList<BattleData>{}), m_container(container) {}

  void addBattle(const Shared<VehicleInBattleEvent>& event, const Shared<FightLogEntry>& entry);
  void removeBattle(const QString& fightKey);

  void startFire(const QString& fightKey);
  void stopFire(const QString& fightKey);
  // Moves to the next round while there is one; false when there is none.
  bool increaseFireRound(const QString& fightKey);
  void setBattleState(const QString& fightKey);
  void pauseAllBattles();
  void setCanActivateBattle(const QString& fightKey);
  void setWaitForDialog(const QString& fightKey, bool value);
  void setFinalizeBattle(const QString& fightKey);
  void setEndBattleF(const QString& fightKey);
  void setEndBattleP(const QString& fightKey);
  void setAnchorPoint(const QString& anchorName, const QString& fightKey);

 private:
  // Applies `edit` to the first entry with `fightKey` and replaces the state;
  // false (and no change) when no entry has the key.
  template <class Edit>
  bool editBattle(const QString& fightKey, Edit edit);

  StateContainer& m_container;
};

inline const CellDef<FightLogDataNotifier> fightLogDataProvider =
    holderCell<FightLogDataNotifier>("fightLogDataProvider");
