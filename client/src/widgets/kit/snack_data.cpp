/*
 * Keeps the snackbar queue copy-on-write: each add or remove copies the held list, edits the copy
 * and replaces the state, and adding also raises snackCountProvider.
 */
#include "widgets/kit/snack_data.h"

#include <algorithm>

SnackDataNotifier::SnackDataNotifier(StateContainer& container) : Holder({}), m_container(container) {}

SnackRef SnackDataNotifier::addSnack(const SnackClass& snack) {
  auto queue = state();
  auto added = std::make_shared<const SnackClass>(snack);
  queue.push_back(added);
  replaceState(std::move(queue));
  auto& count = m_container.read(snackCountProvider);
  count.set(count.get() + 1);
  return added;
}

void SnackDataNotifier::removeSnack(const SnackRef& snack) {
  auto queue = state();
  // Compares pointers, so only that shared instance goes; a ref not in the queue leaves it as it
  // was.
  queue.erase(std::remove(queue.begin(), queue.end(), snack), queue.end());
  replaceState(std::move(queue));
}
