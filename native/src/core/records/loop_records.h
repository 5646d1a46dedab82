#pragma once

#include "core/records/json.h"

namespace bcr {
struct Context;
struct Session;
}  // namespace bcr

namespace bcr::records {

// ALoopContent: the status of the session, with every event gathered since
// the previous answer. Takes the events out of the session's queue.
Json loopContent(Context& context, Session& session);

}  // namespace bcr::records
