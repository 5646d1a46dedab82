#pragma once

#include <string>

namespace bcr::chat {

inline constexpr std::size_t kMaxMessage = 500;

// M19: posts the message in the current room under the logged-in player's
// name (the name argument is not trusted) and answers the stored text.
std::string send(const std::string& message, const std::string& claimedName);
// M20: switches the room ("" is the main chat).
void setRoom(const std::string& room);

}  // namespace bcr::chat
