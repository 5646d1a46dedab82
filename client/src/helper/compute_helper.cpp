#include "helper/compute_helper.h"

#include <QCoreApplication>
#include <QPromise>

#include <exception>
#include <memory>
#include <optional>

#include "helper/dialog_hooks.h"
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

void finish(const std::shared_ptr<Run>& run) {
  if (run->text) {
    run->promise.addResult(*run->text);
  } else {
    run->promise.setException(std::make_exception_ptr(ComputeError(run->failure.toStdString())));
  }
  run->promise.finish();
}

// Closes the wait dialog, then asks once more (nothing is left to close) and
// completes the run.
void hideAndFinish(const std::shared_ptr<Run>& run) {
  QFuture<void> first;
  try {
    first = dialogHooks().hideWaitDialog();
  } catch (...) {
    first = QtFuture::makeReadyFuture();
  }
  first.then(QCoreApplication::instance(), [run] {
    try {
      dialogHooks().hideWaitDialog();
    } catch (...) {
    }
    finish(run);
  });
}

void startWorker(const std::shared_ptr<Run>& run) {
  try {
    WorkerThreads::run(
        [run] {
          try {
            run->text = run->operation(run->argument);
          } catch (const std::exception& error) {
            run->failure = QString::fromUtf8(error.what());
          } catch (...) {
            run->failure = QStringLiteral("The command failed.");
          }
        },
        QCoreApplication::instance(), [run] { hideAndFinish(run); });
  } catch (const std::exception& error) {
    run->failure = QString::fromUtf8(error.what());
    hideAndFinish(run);
  }
}

}  // namespace

QFuture<QString> ComputeHelper::computeOperation(const QStringList& argument, Operation operation) {
  auto run = std::make_shared<Run>();
  run->argument = argument;
  run->operation = operation;
  run->promise.start();
  QFuture<QString> result = run->promise.future();
  if (!operation) {
    run->failure = QStringLiteral("No command to run.");
    hideAndFinish(run);
    return result;
  }
  QFuture<void> shown;
  try {
    shown = dialogHooks().showWaitDialog();
  } catch (...) {
    shown = QtFuture::makeReadyFuture();
  }
  shown.then(QCoreApplication::instance(), [run] { startWorker(run); })
      .onFailed(QCoreApplication::instance(), [run] {
        run->failure = QStringLiteral("The wait dialog could not open.");
        hideAndFinish(run);
      });
  return result;
}
