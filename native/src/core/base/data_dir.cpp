/*
 * Picks the player's data folder from the environment and makes that folder and its files
 * owner-only. It throws filesystem_error with the system's errno when creating, reading or
 * tightening fails. A folder owned by someone else, or one with the sticky bit, is reported as
 * Shared and left untouched.
 */
#include "core/base/data_dir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace bcr {

namespace {

const char* nonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset, so BCR_DATA_DIR="" falls through to the next choice.
  return (value && *value) ? value : nullptr;
}

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

[[noreturn]] void refuse(const char* what, const std::filesystem::path& path, int error) {
  throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

}  // namespace

std::filesystem::path defaultDataDir() {
  if (const char* dir = nonEmptyEnv("BCR_DATA_DIR")) return dir;
  if (const char* xdg = nonEmptyEnv("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "BrineCrest";
  const char* home = nonEmptyEnv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local" / "share" / "BrineCrest";
}

namespace private_files {

Folder makePrivateFolder(const std::filesystem::path& dir) {
  if (dir.has_parent_path()) std::filesystem::create_directories(dir.parent_path());
  // mkdir applies the mode before anyone can look in; the umask can only narrow it.
  if (::mkdir(dir.c_str(), kFolderMode) != 0 && errno != EEXIST) refuse("cannot make the data folder", dir, errno);
  struct stat info {};
  if (::stat(dir.c_str(), &info) != 0) refuse("cannot read the data folder", dir, errno);
  if (!S_ISDIR(info.st_mode)) refuse("the data folder is not a folder", dir, ENOTDIR);
  // This is checked before any chmod, so such a folder is never changed.
  if (info.st_uid != ::geteuid() || (info.st_mode & S_ISVTX) != 0) return Folder::Shared;
  // The mask 07777 also covers the setuid and setgid bits, so both 0750 and 02700 are reset to
  // 0700.
  if ((info.st_mode & 07777) != kFolderMode && ::chmod(dir.c_str(), kFolderMode) != 0) {
    refuse("cannot protect the data folder", dir, errno);
  }
  return Folder::Private;
}

void makePrivateFile(const std::filesystem::path& file, bool createIfMissing) {
  // O_NOFOLLOW makes open fail when the last path part is a symbolic link, which then ends in a
  // refusal.
  const int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | (createIfMissing ? O_CREAT : 0);
  const int fd = ::open(file.c_str(), flags, kFileMode);
  if (fd < 0) {
    if (errno == ENOENT && !createIfMissing) return;
    refuse("cannot open a data file", file, errno);
  }
  struct stat info {};
  // The error is saved before close so that close cannot overwrite errno. For example, a file at
  // 0644 is fchmod-ed to 0600.
  int error = ::fstat(fd, &info) == 0 ? 0 : errno;
  if (error == 0 && (info.st_mode & 07777) != kFileMode && ::fchmod(fd, kFileMode) != 0) error = errno;
  ::close(fd);
  if (error != 0) refuse("cannot protect a data file", file, error);
}

}  // namespace private_files

}  // namespace bcr
