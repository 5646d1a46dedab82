#pragma once

// Runs one blocking command of the game library on a short-lived worker of
// its own, behind the shared wait dialog ("Please wait..."), and hands its
// answer back on the UI thread.
//
// The operation is a plain function (it captures nothing) of the argument
// list; it runs on the new worker, which makes its own Backend. The wait
// dialog opens unless it already shows, the command starts 200 ms after it
// opened, and the dialog is closed when the command is done. When the
// operation throws, or the system cannot start the worker at all, the dialog
// still closes and the future fails with a ComputeError, which no native
// answer can be mistaken for.

#include <QFuture>
#include <QString>
#include <QStringList>

#include <stdexcept>

// What the player is told when a confirmed command could not run on its
// worker at all (the worker failed or could not start).
inline constexpr char confirmationNotRunText[] = "The confirmation could not run.";

class ComputeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ComputeHelper {
 public:
  using Operation = QString (*)(const QStringList& argument);

  static QFuture<QString> computeOperation(const QStringList& argument, Operation operation);

  // Runs the operation on a new short-lived worker without any dialog (the
  // login's initialisation uses it); the future fails with a ComputeError
  // when the operation throws or the worker cannot be started.
  static QFuture<QString> runOnWorker(const QStringList& argument, Operation operation);
};
