#pragma once

#include "models/providers/global_state.h"
#include "models/backend/autorelease_data.h"
#include "models/providers/record_holder.h"

// The auto-release settings; an empty list until the first load.
class AutoreleaseDataNotifier final : public RecordListHolder<AutoReleaseData> {
 public:
  explicit AutoreleaseDataNotifier(StateContainer&) {}
  // The state becomes a new list with the elements of `settings`.
  void fillData(const SharedList<AutoReleaseData>& settings) { fillCopy(settings); }
};

inline const CellDef<AutoreleaseDataNotifier> autoreleaseDataProvider =
    holderCell<AutoreleaseDataNotifier>("autoreleaseDataProvider");
