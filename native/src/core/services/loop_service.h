#pragma once

#include <string>

namespace bcr::loop {

// M15: the envelope whose Content is the JSON text of ALoopContent.
std::string answer();

}  // namespace bcr::loop
