// Error reporting: the flag goes up first, the error follows, and a reaction
// to the flag sees the error.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include "models/providers/error_provider.h"
#include "support/wait_until.h"

namespace {

class ErrorNotifierTest : public ::testing::Test {
 protected:
  void SetUp() override { globalStateContainer().clear(); }
  void TearDown() override { globalStateContainer().clear(); }
  StateContainer& c = globalStateContainer();
};

TEST_F(ErrorNotifierTest, EmptyDescriptionStillRaises) {
  EXPECT_FALSE(c.read(errorProvider).state().errorDescription.has_value());
  // An empty description still raises the flag and is kept as an empty string, not as none.
  c.read(errorProvider).raiseErrorWithParams("");
  EXPECT_TRUE(c.value(errorFlagProvider));
  EXPECT_EQ(c.read(errorProvider).state().errorDescription, QString(""));
}

TEST_F(ErrorNotifierTest, TheFlagReactionSeesTheLatestError) {
  QObject dialog;
  QStringList shown;
  // The reaction lowers the flag itself, so a later raise sets it again and queues another run.
  listen(&dialog, c.read(errorFlagProvider), [&](bool raised) {
    if (!raised) return;
    c.write(errorFlagProvider, false);
    shown << c.read(errorProvider).state().errorDescription.value_or("?");
  });
  c.read(errorProvider).raiseErrorWithParams("first");
  // Both raises happen before the reaction runs; it runs once and reads only the latest error,
  // "second".
  c.read(errorProvider).raiseError(Error{QStringLiteral("second")});
  ASSERT_TRUE(waitUntil([&] { return !shown.isEmpty(); }));
  EXPECT_EQ(shown, QStringList{"second"});
  c.read(errorProvider).raiseErrorWithParams("third");
  // Raising after the flag was lowered runs the reaction a second time, with "third".
  ASSERT_TRUE(waitUntil([&] { return shown.size() == 2; }));
  EXPECT_EQ(shown.last(), QStringLiteral("third"));
}

}  // namespace
