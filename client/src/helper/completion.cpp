/*
 * Copies of a Completion share one State through a shared pointer, so completing any copy finishes
 * them all. `complete` stores the value once and hands each pending Waiter to `schedule`; `then`
 * either queues its Waiter or, when already done, schedules it at once with the stored value.
 */
#include "helper/completion.h"

#include <QCoreApplication>
#include <QTimer>
#include <QtGlobal>

#include <exception>

Completion::Completion() : m_state(std::make_shared<State>()) {}

bool Completion::complete(const QVariant& value) const {
  if (m_state->done) return false;
  m_state->done = true;
  m_state->value = value;
  std::vector<Waiter> waiters;
  waiters.swap(m_state->waiters);
  for (auto& waiter : waiters) schedule(std::move(waiter), value);
  return true;
}

const Completion& Completion::then(QObject* guard, std::function<void(const QVariant&)> fn) const {
  // The flag tells a null guard, which always runs, apart from a guard that was destroyed later,
  // since both leave the QPointer null.
  Waiter waiter{guard, guard != nullptr, std::move(fn)};
  if (m_state->done) {
    schedule(std::move(waiter), m_state->value);
  } else {
    m_state->waiters.push_back(std::move(waiter));
  }
  return *this;
}

bool Completion::isDone() const { return m_state->done; }

QVariant Completion::result() const { return m_state->value; }

Completion Completion::done(const QVariant& value) {
  Completion completion;
  completion.complete(value);
  return completion;
}

void Completion::schedule(Waiter waiter, const QVariant& value) {
  QTimer::singleShot(0, QCoreApplication::instance(), [waiter = std::move(waiter), value] {
    if (waiter.guarded && waiter.guard.isNull()) return;
    if (!waiter.fn) return;
    try {
      waiter.fn(value);
    } catch (const std::exception& error) {
      qWarning("Completion: a continuation failed: %s", error.what());
    } catch (...) {
      qWarning("Completion: a continuation failed");
    }
  });
}
