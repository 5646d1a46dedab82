#include "widgets/game/news_feed/news_feed_dialog.h"

#include "models/providers/news_feed_provider.h"
#include "widgets/interim/interim_page.h"

Completion showNewsFeedDialog(QWidget* context) {
  QStringList lines;
  const Shared<NewsFeed> feed = globalStateContainer().value(newsFeedProvider);
  if (feed && feed->routeInfo) {
    for (const RouteInfo& route : *feed->routeInfo) {
      lines << QStringLiteral("%1 - %2: %3 fishing boats, %4 pirate boats")
                   .arg(route.startPoint.value_or(QString()), route.destinationPoint.value_or(QString()))
                   .arg(route.totalFishingBoats.value_or(0))
                   .arg(route.totalPirateBoats.value_or(0));
    }
  }
  return showInterimDialog(context, QStringLiteral("newsFeedDialog"), QStringLiteral("News feed"), lines,
                           QSize(550, 550));
}
