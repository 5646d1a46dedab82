#pragma once

#include <filesystem>

namespace bcr {

// The folder that holds the player's data: $BCR_DATA_DIR when set, else
// $XDG_DATA_HOME/BrineCrest, else $HOME/.local/share/BrineCrest.
std::filesystem::path defaultDataDir();

}  // namespace bcr
