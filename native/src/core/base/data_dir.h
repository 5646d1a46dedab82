#pragma once

#include <filesystem>

namespace bcr {

// The folder that holds the player's data: $BCR_DATA_DIR when set, else
// $XDG_DATA_HOME/BrineCrest, else $HOME/.local/share/BrineCrest.
std::filesystem::path defaultDataDir();

// The player's files hold the passphrase hash and the sealed recovery words,
// so no other local user may read them: the data folder is 0700 and each file
// in it 0600, and a folder or file that is looser is tightened.
namespace private_files {

enum class Folder {
  Private,  // made or tightened to 0700
  Shared,   // belongs to another user or is a shared (sticky) folder: left alone
};

// Makes `dir` 0700 (missing parents get the usual modes) or tightens it.
// Throws std::filesystem::filesystem_error when the system refuses.
Folder makePrivateFolder(const std::filesystem::path& dir);

// Creates `file` empty with mode 0600 when it is missing and tightens it when
// it is looser; `createIfMissing` false only tightens an existing file.
// Throws std::filesystem::filesystem_error when the system refuses.
void makePrivateFile(const std::filesystem::path& file, bool createIfMissing);

}  // namespace private_files

}  // namespace bcr
