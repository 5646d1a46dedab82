/*
 * Manages the battle queue. addBattle either hands a battle straight to the aftermath dialog or
 * queues it, letting it start only when no entry of the same player boat already may. removeBattle
 * drops a battle, unlocks the first waiting battle of that boat and raises the fight badge. The
 * per-battle setters go through editBattle, which edits a copy and replaces the state only when
 * the edit returns true.
 */
#include "models/providers/fight_log_provider.h"

#include <algorithm>

#include "helper/dialog_hooks.h"
#include "models/codes.h"
#include "models/providers/preferences.h"
#include "models/providers/event_count_provider.h"

QString BattleData::fightKey() const {
  // Battles with no event, or with an event without a key, all share the key "".
  return vehicleInBattleEvent ? vehicleInBattleEvent->fightKey.value_or(QString()) : QString();
}

template <class Edit>
bool FightLogDataNotifier::editBattle(const QString& fightKey, Edit edit) {
  QList<BattleData> next = state();
  for (BattleData& battle : next) {
    if (battle.fightKey() != fightKey) continue;
    // A false edit discards the copy, so nothing notifies; only the first entry with the key is
    // ever edited.
    if (!edit(battle)) return false;
    replaceState(next);
    return true;
  }
  return false;
}

void FightLogDataNotifier::addBattle(const Shared<VehicleInBattleEvent>& event, const Shared<FightLogEntry>& entry) {
  BattleData battle;
  battle.vehicleInBattleEvent = event;
  battle.fightLogEntry = entry;
  const bool noRounds = !entry || entry->log.rounds.empty();
  // Quick battles and logs without rounds never enter the queue: the dialog gets the battle with
  // canActivateBattle set, and the state stays as it was.
  if (globalStateContainer().read(sharedPrefsProvider).quickBattle() || noRounds) {
    battle.canActivateBattle = true;
    dialogHooks().showBattleAftermathDialog(battle);
    return;
  }
  // entry is non-null here, since a null entry counts as noRounds. A lost fight takes the loser's
  // boat code; any other outcome takes the winner's.
  battle.playerBoatCode = fightOutcomeFromString(entry->youAre) == FightOutcome::Looser ? entry->looserVehicleCode
                                                                                        : entry->winnerVehicleCode;
  bool blocked = false;
  // Blocked when any queued entry of the same boat may already start, for example a second battle
  // of boat A while the first one for A runs; two empty boat codes also match.
  for (const BattleData& other : state())
    blocked = blocked || (other.playerBoatCode == battle.playerBoatCode && other.canActivateBattle);
  battle.canActivateBattle = !blocked;
  QList<BattleData> next = state();
  next.append(battle);
  replaceState(next);
}

void FightLogDataNotifier::removeBattle(const QString& fightKey) {
  const QList<BattleData>& before = state();
  auto removed =
      std::find_if(before.begin(), before.end(), [&](const BattleData& b) { return b.fightKey() == fightKey; });
  if (removed == before.end()) return;
  // The boat is copied before replaceState, because `before` refers to the state that the call
  // replaces.
  const std::optional<QString> boat = removed->playerBoatCode;
  const qsizetype countBefore = before.size();
  QList<BattleData> next = before;
  // Removes every entry with the key, not only the one found.
  next.removeIf([&](const BattleData& b) { return b.fightKey() == fightKey; });
  replaceState(next);
  // With one entry before, the list is now empty and nothing waits.
  if (countBefore <= 1) return;
  next = state();
  for (BattleData& waiting : next) {
    // Unlocks only the first waiting entry of that boat per removal, with one notification before
    // the badge count.
    if (waiting.playerBoatCode != boat || waiting.canActivateBattle) continue;
    waiting.canActivateBattle = true;
    replaceState(next);
    globalStateContainer().read(eventCountProvider).setFightCount();
    return;
  }
}

void FightLogDataNotifier::startFire(const QString& fightKey) {
  // The lambda returns the assigned true, so the edit always applies; the same holds for the other
  // one-line setters.
  editBattle(fightKey, [](BattleData& b) { return b.canFire = true; });
}

void FightLogDataNotifier::stopFire(const QString& fightKey) {
  editBattle(fightKey, [](BattleData& b) {
    b.canFire = false;
    return true;
  });
}

bool FightLogDataNotifier::increaseFireRound(const QString& fightKey) {
  return editBattle(fightKey, [](BattleData& b) {
    const qsizetype rounds = b.fightLogEntry ? qsizetype(b.fightLogEntry->log.rounds.size()) : 0;
    // With 3 rounds, currentRound stops at 2; with no rounds, the bound is -1, so the call returns
    // false at round 0.
    if (b.currentRound >= rounds - 1) return false;
    b.currentRound += 1;
    return true;
  });
}

void FightLogDataNotifier::setBattleState(const QString& fightKey) {
  editBattle(fightKey, [](BattleData& b) { return b.isBattleActive = true; });
}

void FightLogDataNotifier::pauseAllBattles() {
  // An empty list returns without notifying; otherwise all battles are paused with one
  // notification.
  if (state().isEmpty()) return;
  QList<BattleData> next = state();
  for (BattleData& battle : next) battle.isBattleActive = false;
  replaceState(next);
}

void FightLogDataNotifier::setCanActivateBattle(const QString& fightKey) {
  editBattle(fightKey, [](BattleData& b) { return b.canActivateBattle = true; });
}

void FightLogDataNotifier::setWaitForDialog(const QString& fightKey, bool value) {
  editBattle(fightKey, [value](BattleData& b) {
    b.waitForDialog = value;
    return true;
  });
}

void FightLogDataNotifier::setFinalizeBattle(const QString& fightKey) {
  editBattle(fightKey, [](BattleData& b) { return b.finalizeBattle = true; });
}

void FightLogDataNotifier::setEndBattleF(const QString& fightKey) {
  editBattle(fightKey, [](BattleData& b) { return b.endBattleF = true; });
}

void FightLogDataNotifier::setEndBattleP(const QString& fightKey) {
  editBattle(fightKey, [](BattleData& b) { return b.endBattleP = true; });
}

void FightLogDataNotifier::setAnchorPoint(const QString& anchorName, const QString& fightKey) {
  editBattle(fightKey, [&anchorName](BattleData& b) {
    b.anchorPoint = anchorName;
    return true;
  });
}
