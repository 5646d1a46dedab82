#pragma once

// The poll worker: one background thread with its own Backend that asks the
// game library for the game status at once and then every 3 seconds (never two
// polls at once, missed ticks not made up), parses the answer there and hands
// the finished ALoopContent to the UI thread. A poll that fails in any way is
// dropped without a trace. On the UI thread each answer goes, in order, to the
// chat log, to GameDataNotifier::changeGameData and, for the first answer, to
// the first full data load. If that load fails, the next answer tries again.
// The worker runs until the application quits, when it is stopped.

#include <QElapsedTimer>
#include <QFuture>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <chrono>

#include "models/providers/global_state.h"
#include "models/backend/a_loop.h"

inline constexpr std::chrono::milliseconds pollPeriod{3000};

// Lives on the poll thread.
class PollWorker final : public QObject {
  Q_OBJECT

 public:
  explicit PollWorker(std::chrono::milliseconds period) : m_period(period) {}

  // The worker's first act on its thread: announce itself, then arm the timer.
  void start();

 Q_SIGNALS:
  void ready();
  void answer(Shared<ALoopContent> content);

 private:
  void poll();
  void arm();

  std::chrono::milliseconds m_period;
  QTimer* m_timer = nullptr;
  QElapsedTimer m_clock;
};

class BackendIsolate final : public QObject {
  Q_OBJECT

 public:
  static BackendIsolate& instance();

  // Keeps the container, starts the worker and completes with true once the
  // worker has announced itself, with false when the system could not start
  // its thread.
  QFuture<bool> initBackendIsolate(StateContainer& container);
  // Starts the worker; completes when it has announced itself.
  QFuture<void> initIsolate();

  bool isRunning() const { return m_thread != nullptr; }
  // Stops the worker and waits for it (the application does this at exit).
  void stop();

  // The poll period (tests shorten it) and a fresh first-answer state.
  void resetForTesting(std::chrono::milliseconds period);

 private:
  BackendIsolate() = default;
  void onAnswer(const Shared<ALoopContent>& content);
  void addChatLines(const ALoopContent& content);
  void startFirstLoad();

  StateContainer* m_container = nullptr;
  bool m_firstResult = true;
  QThread* m_thread = nullptr;
  std::chrono::milliseconds m_period = pollPeriod;
};
