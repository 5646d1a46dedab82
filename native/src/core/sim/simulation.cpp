#include "core/sim/simulation.h"

#include "core/model/store_rules.h"
#include "core/sim/context.h"
#include "core/sim/market_sim.h"
#include "core/sim/world_sim.h"

namespace bcr {

namespace {

// A wallet rescan that has run its time rebuilds the transaction list from
// the ledger: the same transactions, oldest first, under new ids.
void finishRescan(Session& session, std::int64_t now) {
  GameState& state = session.state;
  if (state.wallet.rescanUntil == 0 || now < state.wallet.rescanUntil) return;
  for (WalletTransaction& tx : state.transactions) tx.id = state.nextTransactionId++;
  state.wallet.rescanUntil = 0;
  ++session.events.newPaymentEvents;
}

}  // namespace

void advanceTo(Context& context, std::int64_t now) {
  if (!context.session) return;
  Session& session = context.session.value();
  session.chat.setChatter(context.chatter);
  session.chat.advanceTo(now, session.userName, context.rng, session.events);
  worldsim::advance(session, now);
  marketsim::advance(session, context.rng, now);
  finishRescan(session, now);
  GameState& state = session.state;
  if (state.meldCount > 0 && stores::meldDayOf(now) != state.meldDay) state.meldCount = 0;
}

}  // namespace bcr
