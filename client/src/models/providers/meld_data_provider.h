#pragma once

#include "models/providers/global_state.h"
#include "models/backend/meld_content_data.h"
#include "models/providers/record_holder.h"

// The melds; an empty list until the first load.
class MeldDataNotifier final : public RecordListHolder<MeldContent> {
 public:
  explicit MeldDataNotifier(StateContainer&) {}
  // The state becomes a new list with the elements of `melds`.
  void fillMelds(const SharedList<MeldContent>& melds) { fillCopy(melds); }
};

inline const CellDef<MeldDataNotifier> meldDataProvider = holderCell<MeldDataNotifier>("meldDataProvider");
