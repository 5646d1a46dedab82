#pragma once

#include <stdexcept>
#include <string>

// A failure of the game library binding: the library or one of its functions
// could not be found, or an answer could not be read as the call expects
// (not UTF-8, not a number, not Base64). It reaches the caller of the facade.
class BackendError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
