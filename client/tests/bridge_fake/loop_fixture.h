#pragma once

// Applies loop answers against the scripted fake library, with the shell's
// dialogs, sounds and snackbar replaced by a recorder that lists every call
// in order ("sound:level_up.mp3", "event:header|text|image", ...).

#include <QFuture>
#include <QPromise>
#include <QStringList>

#include <memory>

#include "bridge/qt_print.h"
#include "fake_control.h"
#include "models/backend/a_loop.h"

class LoopAnswerTest : public FakeLibraryTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Parses `json` as the game status of one poll and applies it.
  void apply(const nlohmann::json& content);

  // Recorded calls of the hooks, in order; `only(prefix)` keeps those that
  // start with it.
  QStringList m_calls;
  QStringList only(const QString& prefix) const;

  // The snackbar queue as the hooks see it.
  bool m_snackQueueEmpty = true;
  int m_snackCount = 0;

  // When set, info dialogs stay open until the test finishes the promise.
  std::shared_ptr<QPromise<void>> m_infoClosed;
};
