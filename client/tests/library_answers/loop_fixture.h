#pragma once

// Applies loop answers against the scripted fake library, with the shell's
// dialogs, sounds and snackbar replaced by a HookRecorder.

#include <QStringList>

#include "support/hook_recorder.h"
#include "fake_control.h"
#include "models/backend/a_loop.h"

class LoopAnswerTest : public FakeLibraryTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Parses `json` as the game status of one poll and applies it.
  void apply(const nlohmann::json& content);
  QStringList only(const QString& prefix) const { return m_hooks.only(prefix); }

  HookRecorder m_hooks;
  QStringList& m_calls = m_hooks.calls;
};
