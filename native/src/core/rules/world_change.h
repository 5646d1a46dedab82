#pragma once

#include <string>
#include <utility>

#include "core/rules/rule_change.h"

namespace bcr::rules::world {

using rules::Change;
using rules::queueEvents;
using rules::refuseIf;

// Runs one command of the world (rules::change): every saved change of the
// world marks it dirty.
template <typename Work>
std::string change(Work&& work) {
  return rules::change(std::forward<Work>(work), true);
}

}  // namespace bcr::rules::world
