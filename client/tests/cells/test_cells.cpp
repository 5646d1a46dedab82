// The state-cell library: first read gives the initial value, every write
// notifies, watch and listen run later and coalesce, auto-disposed cells go
// with their last owner.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QWidget>

#include <vector>

#include "models/providers/global_state.h"
#include "support/wait_until.h"

namespace {

// Each definition carries the value that a first read returns. draftCell's extra true argument
// goes with the auto-dispose behaviour shown in the last container test.
inline const CellDef<Cell<int>> counterCell = simpleCell("counterCell", 7);
inline const CellDef<Cell<bool>> flagCell = simpleCell("flagCell", false);
inline const CellDef<Cell<QString>> draftCell = simpleCell("draftCell", QString("start"), true);

// add copies the current list, appends to the copy and replaces the state, so each add is one
// write and one change signal.
class ListHolder final : public Holder<QList<int>> {
 public:
  explicit ListHolder(StateContainer&) : Holder(QList<int>{}) {}
  void add(int v) {
    QList<int> next = state();
    next.append(v);
    replaceState(next);
  }
};
inline const CellDef<ListHolder> listCell = holderCell<ListHolder>("listCell");

class CellsTest : public ::testing::Test {
 protected:
  // Every cell is dropped, so the next test reads initial values again.
  void TearDown() override { m_container.clear(); }
  // Runs queued events once; the tests use it after a reaction to show that no extra run follows.
  void settle() { QCoreApplication::processEvents(); }
  StateContainer m_container;
};

TEST_F(CellsTest, FirstReadGivesTheInitialValueAndSharesTheInstance) {
  EXPECT_EQ(m_container.value(counterCell), 7);
  EXPECT_EQ(&m_container.read(counterCell), &m_container.read(counterCell));
  EXPECT_TRUE(m_container.value(listCell).isEmpty());
}

TEST_F(CellsTest, EveryWriteNotifiesAlsoAnEqualValue) {
  QSignalSpy spy(&m_container.read(counterCell), &CellBase::changed);
  m_container.write(counterCell, 7);
  m_container.write(counterCell, 7);
  m_container.read(listCell).add(1);
  // Writing 7 over 7 still notifies, twice here. The list add notifies on its own cell, which this
  // spy does not watch.
  EXPECT_EQ(spy.count(), 2);
  EXPECT_EQ(m_container.value(listCell), QList<int>{1});
}

TEST_F(CellsTest, ListenRunsLaterOnceWithTheLatestValue) {
  QObject context;
  std::vector<int> seen;
  // The callback is queued rather than run inside the write, so the three writes below coalesce
  // into one run with the latest value, 3.
  listen(&context, m_container.read(counterCell), [&seen](int v) { seen.push_back(v); });
  m_container.write(counterCell, 1);
  m_container.write(counterCell, 2);
  m_container.write(counterCell, 3);
  EXPECT_TRUE(seen.empty()) << "a reaction never runs inside the write";
  ASSERT_TRUE(waitUntil([&] { return !seen.empty(); }));
  // The extra pass proves that no late runs follow for the values 1 or 2.
  settle();
  EXPECT_EQ(seen, std::vector<int>{3});
  m_container.write(counterCell, 4);
  ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));
  EXPECT_EQ(seen.back(), 4);
}

TEST_F(CellsTest, AFlagReactionSeesTheValueWrittenAfterIt) {
  QObject context;
  int valueSeen = -1;
  listen(&context, m_container.read(flagCell), [&](bool raised) {
    // The reaction runs only after both writes, so it reads 99 rather than the initial 7.
    if (raised) valueSeen = m_container.value(counterCell);
  });
  m_container.write(flagCell, true);
  m_container.write(counterCell, 99);
  ASSERT_TRUE(waitUntil([&] { return valueSeen != -1; }));
  EXPECT_EQ(valueSeen, 99);
}

TEST_F(CellsTest, WatchRefreshesOncePerBurstAndStopsWithTheWidget) {
  auto* widget = new QWidget;
  int refreshes = 0;
  // The refresh takes no value and is tied to the widget's lifetime; two adds in one burst give a
  // single refresh.
  watch(widget, m_container.read(listCell), [&refreshes] { ++refreshes; });
  m_container.read(listCell).add(1);
  m_container.read(listCell).add(2);
  ASSERT_TRUE(waitUntil([&] { return refreshes == 1; }));
  settle();
  EXPECT_EQ(refreshes, 1);
  delete widget;
  // With the widget gone, this add queues no refresh and the count stays 1.
  m_container.read(listCell).add(3);
  settle();
  EXPECT_EQ(refreshes, 1);
}

TEST_F(CellsTest, DrainingRunsChainedReactionsAndForgetsDroppedOnes) {
  // drainCellReactions returns true once the queue is empty; here it shows that nothing was left
  // by earlier tests.
  ASSERT_TRUE(drainCellReactions());  // nothing left over from other tests
  QObject context;
  std::vector<int> seen;
  // A reaction that writes another cell queues a second reaction in turn.
  listen(&context, m_container.read(counterCell), [&](int v) { m_container.read(listCell).add(v); });
  listen(&context, m_container.read(listCell), [&](const QList<int>& list) { seen.push_back(list.size()); });
  m_container.write(counterCell, 5);
  // Only the counter reaction is queued so far. The list reaction it triggers gets queued during
  // the drain and is run by the same drain, which gives seen {1}.
  EXPECT_EQ(cells_detail::queuedReactions(), 1);
  ASSERT_TRUE(drainCellReactions());
  EXPECT_EQ(cells_detail::queuedReactions(), 0);
  EXPECT_EQ(seen, std::vector<int>{1});
  // A step queued for a context that goes before it runs is not waited for.
  auto* gone = new QObject;
  listen(gone, m_container.read(flagCell), [&](bool) { seen.push_back(-1); });
  m_container.write(flagCell, true);
  EXPECT_EQ(cells_detail::queuedReactions(), 1);
  // The context goes before the drain, so its queued step is dropped: the drain still returns true
  // and -1 never appears.
  delete gone;
  ASSERT_TRUE(drainCellReactions());
  EXPECT_EQ(seen, std::vector<int>{1});
}

TEST_F(CellsTest, AutoDisposedCellGoesWithItsLastWatcher) {
  auto* dialog = new QWidget;
  // watchAcquire ties the cell to the dialog; while it lives, acquire returns the same instance
  // holding "typed".
  Cell<QString>& draft = m_container.watchAcquire(dialog, draftCell);
  draft.set("typed");
  EXPECT_EQ(m_container.acquire(draftCell)->get(), QStringLiteral("typed"));
  EXPECT_TRUE(m_container.isAlive(&draftCell));
  delete dialog;
  // Deleting the last watcher disposes the cell, so the next acquire rebuilds it from its initial
  // "start".
  EXPECT_FALSE(m_container.isAlive(&draftCell));
  EXPECT_EQ(m_container.acquire(draftCell)->get(), QStringLiteral("start"));
}

TEST_F(CellsTest, ClearStartsAgainFromTheInitialValues) {
  m_container.write(counterCell, 1);
  m_container.clear();
  EXPECT_EQ(m_container.value(counterCell), 7);
}

// Every call returns the same container, which is why the other fixtures clear it around each
// test.
TEST(GlobalStateContainer, IsOneContainer) { EXPECT_EQ(&globalStateContainer(), &globalStateContainer()); }

}  // namespace
