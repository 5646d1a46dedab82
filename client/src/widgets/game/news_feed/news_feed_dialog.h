#pragma once

#include <QWidget>

#include "helper/completion.h"

// The news feed: per sea route the boats on it, the boats destroyed and the
// cargo per tier, as a vertical timeline in a 550 by 550 card titled "News
// feed", read once from `newsFeedProvider` when it opens ("No news
// available." when the feed has no routes at all). The cross or a tap
// outside closes it. Never waits: the completion finishes when it has closed.
Completion showNewsFeedDialog(QWidget* context);

// The timeline alone: a node "start → destination" per route with its route
// card beside it, dashed connectors into the first node and between nodes.
class NewsFeedList : public QWidget {
  Q_OBJECT

 public:
  explicit NewsFeedList(QWidget* parent = nullptr);
};
