#pragma once

// Error reporting: the one channel through which the client tells the player
// that a command failed. Raising sets `errorFlagProvider` first and then the
// error itself; the error dialog listens to the flag, and since listen
// reactions run later, it sees the error that goes with it.

#include <QString>

#include <functional>
#include <optional>

#include "models/providers/global_state.h"

struct Error {
  std::optional<QString> errorDescription;
};

class ErrorNotifier final : public Holder<Error> {
 public:
  explicit ErrorNotifier(StateContainer& container) : Holder(Error{}), m_container(container) {}

  void raiseError(const Error& error);
  void raiseErrorWithParams(const QString& description);

 private:
  StateContainer& m_container;
};

// An error waits to be shown.
inline const CellDef<Cell<bool>> errorFlagProvider = simpleCell("errorFlagProvider", false);
inline const CellDef<ErrorNotifier> errorProvider = holderCell<ErrorNotifier>("errorProvider");

// Runs `work`; a failure is reported to the player through the error holder.
void reported(const std::function<void()>& work);
