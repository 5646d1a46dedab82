#include "core/sim/simulation.h"

#include "core/sim/context.h"

namespace bcr {

void advanceTo(Context& context, std::int64_t now) {
  if (!context.session) return;
  Session& session = context.session.value();
  session.chat.setChatter(context.chatter);
  session.chat.advanceTo(now, session.userName, context.rng, session.events);
}

}  // namespace bcr
