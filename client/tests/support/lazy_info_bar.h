#pragma once

// The check every information bar passes that makes its cards only as they
// come into view: the inventory's, the achievements' and the wallet's.

#include <gtest/gtest.h>

#include <QPointer>
#include <QScrollBar>
#include <QString>
#include <QWidget>

#include <functional>

#include "support/wait_until.h"
#include "widgets/kit/info_bar_panel.h"

struct LazyInfoBar {
  InfoBarPanel* bar = nullptr;             // shown, 650 high
  std::function<void(int)> pin;            // pins entry `i` (0 to 40)
  std::function<void(int)> unpin;          // unpins entry `i`
  std::function<QString(int)> cardName;    // the object name of entry `i`'s card
  std::function<void()> reload = nullptr;  // a new view of the bar's data, for a bar that follows one
};

// Pins 41 entries and scrolls: the bar makes only the cards in view (and a
// little around them), the others as they scroll into view; a pin or an
// unpin keeps the cards already made, and a reload of the data makes the
// cards in view again.
inline void expectOnlyTheCardsInViewAreMade(const LazyInfoBar& c) {
  const auto card = [&](int i) { return c.bar->findChild<QWidget*>(c.cardName(i)); };
  const auto existing = [&] { return static_cast<int>(c.bar->findChildren<InfoBarCard*>().size()); };
  for (int i = 0; i < 40; ++i) c.pin(i);
  drainCellReactions();
  EXPECT_EQ(c.bar->cardCount(), 40);
  QScrollBar* scroll = c.bar->area()->verticalScrollBar();
  // the newest comes into view; the way down is not made
  ASSERT_TRUE(waitUntil([&] { return scroll->maximum() > 0 && scroll->value() == scroll->maximum(); }));
  ASSERT_TRUE(waitUntil([&] { return card(39) != nullptr; }));
  EXPECT_LE(c.bar->madeCount(), 12) << "a 650 px column shows three cards, at the top and at the end";
  EXPECT_LE(existing(), 12);
  EXPECT_EQ(card(20), nullptr);
  scroll->setValue(scroll->maximum() / 2);
  drainCellReactions();
  QPointer<QWidget> middle = card(20);
  ASSERT_NE(middle, nullptr);
  QPointer<QWidget> newest = card(39);
  const int made = c.bar->madeCount();
  c.pin(40);
  c.unpin(0);
  drainCellReactions();
  EXPECT_EQ(c.bar->cardCount(), 40);
  EXPECT_NE(middle, nullptr) << "a card made stays made";
  EXPECT_NE(newest, nullptr);
  EXPECT_LE(c.bar->madeCount(), made + 5);
  EXPECT_LE(existing(), made + 5);
  if (!c.reload) return;
  // the pin glides to the newest card; back to the middle once it has ended
  ASSERT_TRUE(waitUntil([&] { return scroll->value() == scroll->maximum(); }));
  scroll->setValue(scroll->maximum() / 2);
  drainCellReactions();
  QPointer<QWidget> shown = card(20);
  ASSERT_NE(shown, nullptr);
  c.reload();
  drainCellReactions();
  EXPECT_EQ(shown, nullptr) << "a reload makes the cards in view again";
  EXPECT_NE(card(20), nullptr);
  EXPECT_LE(existing(), made + 5);
}
