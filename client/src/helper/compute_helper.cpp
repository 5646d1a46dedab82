#include "helper/compute_helper.h"

#include <QCoreApplication>
#include <QPromise>

#include <exception>
#include <memory>
#include <optional>

#include "helper/completion.h"
#include "helper/dialog_hooks.h"
#include "helper/guard.h"
#include "helper/worker_threads.h"

namespace {

// What one run carries from the UI thread to its worker and back.
struct Run {
  QPromise<QString> promise;
  QStringList argument;
  ComputeHelper::Operation operation = nullptr;
  std::optional<QString> text;
  QString failure;
};

void settle(Run& run) {
  if (run.text) {
    run.promise.addResult(*run.text);
  } else {
    run.promise.setException(std::make_exception_ptr(ComputeError(run.failure.toStdString())));
  }
  run.promise.finish();
}

void execute(Run& run) {
  try {
    run.text = run.operation(run.argument);
  } catch (const std::exception& error) {
    run.failure = QString::fromUtf8(error.what());
  } catch (...) {
    run.failure = QStringLiteral("The command failed.");
  }
}

// A wait-dialog step that cannot even open or close its dialog counts as done,
// so the command neither hangs nor keeps the caller waiting.
Completion safely(const std::function<Completion()>& step) {
  Completion finished = Completion::done();
  guarded("wait dialog", [&] { finished = step(); });
  return finished;
}

}  // namespace

QFuture<QString> ComputeHelper::runOnWorker(const QStringList& argument, Operation operation) {
  auto run = std::make_shared<Run>();
  run->argument = argument;
  run->operation = operation;
  run->promise.start();
  QFuture<QString> result = run->promise.future();
  if (!operation) {
    run->failure = QStringLiteral("No command to run.");
    settle(*run);
    return result;
  }
  try {
    if (!WorkerThreads::run([run] { execute(*run); }, QCoreApplication::instance(), [run] { settle(*run); })) {
      run->failure = QStringLiteral("The command could not be started: the system has no room for another thread.");
      settle(*run);
    }
  } catch (const std::exception& error) {
    run->failure = QString::fromUtf8(error.what());
    settle(*run);
  }
  return result;
}

QFuture<QString> ComputeHelper::computeOperation(const QStringList& argument, Operation operation) {
  auto promise = std::make_shared<QPromise<QString>>();
  promise->start();
  // Completes the caller's future with the worker's outcome once the wait
  // dialog has been asked to close twice (nothing is left the second time).
  auto finish = [promise](QFuture<QString> done) {
    const auto settle = [promise, done](const QVariant&) {
      safely([] { return dialogHooks().hideWaitDialog(); });
      try {
        promise->addResult(done.result());
      } catch (...) {
        promise->setException(std::current_exception());
      }
      promise->finish();
    };
    safely([] { return dialogHooks().hideWaitDialog(); }).then(QCoreApplication::instance(), settle);
  };
  auto start = [argument, operation, finish](const QVariant&) {
    QFuture<QString> done = runOnWorker(argument, operation);
    done.then(QCoreApplication::instance(), [finish, done](const QString&) { finish(done); })
        .onFailed(QCoreApplication::instance(), [finish, done] { finish(done); });
  };
  safely([] { return dialogHooks().showWaitDialog(); }).then(QCoreApplication::instance(), start);
  return promise->future();
}
