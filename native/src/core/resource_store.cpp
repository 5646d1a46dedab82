/*
 * Answers every resource lookup with nothing, whatever path is asked.
 */
#include "core/resource_store.h"

namespace bcr::resources {

std::optional<std::string_view> find(std::string_view) { return std::nullopt; }

}  // namespace bcr::resources
