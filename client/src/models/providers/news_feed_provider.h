#pragma once

#include "models/providers/global_state.h"
#include "models/game/news_feed.h"
#include "models/providers/record_holder.h"

// The route statistics of the news feed; the top bar replaces the state with
// the decoded answer of gGetNewsFeed before it opens the news-feed dialog.
class NewsFeedNotifier final : public RecordHolder<NewsFeed> {
 public:
  explicit NewsFeedNotifier(StateContainer&) : RecordHolder(std::make_shared<const NewsFeed>()) {}
};

inline const CellDef<NewsFeedNotifier> newsFeedProvider = holderCell<NewsFeedNotifier>("newsFeedProvider");
