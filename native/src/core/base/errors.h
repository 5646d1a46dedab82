#pragma once

#include <stdexcept>
#include <string>

namespace bcr {

// A call declined with a sentence for the player. Whoever throws it has
// changed nothing; the export layer turns it into the call's refusal form.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kNotLoggedIn = "Not logged in.";

}  // namespace bcr
