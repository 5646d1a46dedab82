/*
 * Builds the JSON reply envelope; ordered_json keeps the keys in the order errorId,
 * errorDescription, Content.
 */
#include "core/base/envelope.h"

#include <nlohmann/json.hpp>

namespace bcr {

namespace {
std::string write(int errorId, std::string_view description, std::string_view content) {
  nlohmann::ordered_json envelope;
  envelope["errorId"] = errorId;
  envelope["errorDescription"] = description;
  envelope["Content"] = content;
  return envelope.dump();
}
}  // namespace

std::string envelopeOk(std::string_view content) { return write(0, "", content); }

std::string envelopeError(std::string_view description, int errorId, std::string_view content) {
  // An empty description becomes "Refused.", so an error never reads blank.
  return write(errorId, description.empty() ? std::string_view("Refused.") : description, content);
}

}  // namespace bcr
