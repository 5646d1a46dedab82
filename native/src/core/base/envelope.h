#pragma once

#include <string>
#include <string_view>

namespace bcr {

// The envelope {"errorId":int,"errorDescription":text,"Content":text}, written
// by the JSON library so that every text is escaped correctly.
std::string envelopeOk(std::string_view content);
std::string envelopeError(std::string_view description, int errorId = 1, std::string_view content = "");

}  // namespace bcr
