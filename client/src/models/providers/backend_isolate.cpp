#include "models/providers/backend_isolate.h"

#include <QCoreApplication>
#include <QPromise>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "api/backend.h"
#include "models/providers/fetch_data_api.h"
#include "helper/guard.h"
#include "helper/worker_threads.h"
#include "models/providers/chat_message_provider.h"
#include "models/providers/event_count_provider.h"
#include "models/providers/game_data_provider.h"

void PollWorker::start() {
  m_clock.start();
  m_timer = new QTimer(this);
  m_timer->setSingleShot(true);
  connect(m_timer, &QTimer::timeout, this, &PollWorker::poll);
  Q_EMIT ready();
  // The first poll runs at once, so the main layout follows the login
  // without a period's wait; the later ones keep to the period's grid.
  poll();
}

void PollWorker::arm() {
  // The next point of the period's grid still ahead: a slow poll delays the
  // next one, and the ticks it overran are not made up.
  const qint64 period = std::max<qint64>(1, m_period.count());
  const qint64 elapsed = m_clock.elapsed();
  m_timer->start(static_cast<int>((elapsed / period + 1) * period - elapsed));
}

void PollWorker::poll() {
  try {
    Shared<ALoop> envelope = aLoopFromJson(Backend::backendFacade().Game.aLoop());
    if (envelope && envelope->Content) {
      Shared<ALoopContent> content = aLoopContentFromJson(*envelope->Content);
      if (content) Q_EMIT answer(content);
    }
  } catch (...) {
    // A failed poll changes nothing; the next tick polls again.
  }
  arm();
}

BackendIsolate& BackendIsolate::instance() {
  static BackendIsolate* isolate = new BackendIsolate();
  return *isolate;
}

QFuture<bool> BackendIsolate::initBackendIsolate(StateContainer& container) {
  m_container = &container;
  return initIsolate().then([] { return true; }).onFailed([] { return false; });
}

QFuture<void> BackendIsolate::initIsolate() {
  auto started = std::make_shared<QPromise<void>>();
  started->start();
  if (m_thread) {
    started->finish();
    return started->future();
  }
  if (!m_container) m_container = &globalStateContainer();
  qRegisterMetaType<Shared<ALoopContent>>("Shared<ALoopContent>");
  m_thread = new QThread();
  auto* worker = new PollWorker(m_period);
  worker->moveToThread(m_thread);
  connect(m_thread, &QThread::started, worker, &PollWorker::start);
  connect(
      m_thread, &QThread::finished, worker, [worker] { delete worker; }, Qt::DirectConnection);
  connect(
      worker, &PollWorker::ready, this, [started] { started->finish(); }, Qt::QueuedConnection);
  QThread* thread = m_thread;
  // An answer still queued when its poll is stopped belongs to a run that is
  // over: it is dropped rather than applied after the stop.
  connect(
      worker, &PollWorker::answer, this,
      [this, thread](const Shared<ALoopContent>& content) {
        if (m_thread == thread) onAnswer(content);
      },
      Qt::QueuedConnection);
  WorkerThreads::adopt(m_thread);
  connect(thread, &QThread::destroyed, this, [this, thread] {
    if (m_thread == thread) m_thread = nullptr;
  });
  if (!WorkerThreads::start(m_thread)) {
    // No signal will come: end the start here, as a failure.
    delete worker;
    delete thread;
    started->setException(std::make_exception_ptr(std::runtime_error("The poll worker could not be started.")));
    started->finish();
  }
  return started->future();
}

void BackendIsolate::stop() {
  if (!m_thread) return;
  QThread* thread = m_thread;
  m_thread = nullptr;
  thread->quit();
  thread->wait(static_cast<unsigned long>(WorkerThreads::stopWait.count()));
}

void BackendIsolate::resetForTesting(std::chrono::milliseconds period) {
  stop();
  m_period = period;
  m_firstResult = true;
  m_container = nullptr;
}

void BackendIsolate::onAnswer(const Shared<ALoopContent>& content) {
  if (!content || !m_container) return;
  guarded("chat lines", [&] { addChatLines(*content); });
  guarded("game data", [&] { m_container->read(gameDataProvider).changeGameData(content); });
  if (m_firstResult) {
    m_firstResult = false;
    startFirstLoad();
  }
}

void BackendIsolate::addChatLines(const ALoopContent& content) {
  if (!content.chat) return;
  for (const ALoopChat& line : *content.chat) {
    m_container->read(eventCountProvider).setChatCount();
    m_container->read(chatMessageProvider).addMessage(Message::received(line));
  }
}

void BackendIsolate::startFirstLoad() {
  try {
    FetchDataApi().loadAll();
  } catch (...) {
    // The first full data set is not complete: the next answer tries again.
    m_firstResult = true;
  }
}
