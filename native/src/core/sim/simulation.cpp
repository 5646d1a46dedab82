#include "core/sim/simulation.h"

#include "core/model/store_rules.h"
#include "core/sim/context.h"
#include "core/sim/market_sim.h"
#include "core/sim/world_sim.h"

namespace bcr {

void advanceTo(Context& context, std::int64_t now) {
  if (!context.session) return;
  Session& session = context.session.value();
  session.chat.setChatter(context.chatter);
  session.chat.advanceTo(now, session.userName, context.rng, session.events);
  worldsim::advance(session, now);
  marketsim::advance(session, context.rng, now);
  GameState& state = session.state;
  if (state.meldCount > 0 && stores::meldDayOf(now) != state.meldDay) state.meldCount = 0;
}

}  // namespace bcr
