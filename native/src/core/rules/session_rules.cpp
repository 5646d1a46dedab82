/*
 * Session checks run first by other rules, each taking the core's lock.
 */
#include "core/rules/session_rules.h"

#include "core/base/errors.h"
#include "core/core.h"

namespace bcr::rules {

void requireLogin() {
  Core::instance().locked([](Context& c) { c.requireSession(); });
}

void notAvailableYet() {
  // A missing session is refused first, so "not available yet" reaches only logged-in players.
  requireLogin();
  throw Refusal(kNotAvailableYet);
}

}  // namespace bcr::rules
