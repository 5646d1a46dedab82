#include "bcr_1_0.h"
#include "core/core.h"
#include "exports/export_barrier.h"

using bcr::Core;
using bcr::exports::guarded;

extern "C" {

BCR_API const char* M90(void) {
  return guarded([] { return std::string(Core::instance().isFirstRun() ? "TRUE" : "FALSE"); }, "FALSE");
}

BCR_API const char* M92(void) {
  return guarded([] { return Core::instance().versionString(); }, "BrineCrest");
}

}  // extern "C"
