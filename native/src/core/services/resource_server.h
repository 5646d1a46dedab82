#pragma once

#include <string>
#include <string_view>

// M91: the built-in resources as standard Base64. Reads the immutable table
// of bcr::resources and needs no state lock.
namespace bcr::resource_server {

// Whether a path stays inside the resource root: segments of [A-Za-z0-9_.-],
// separated by single '/', none of them "." or "..". Rejects empty paths,
// absolute paths, backslashes, drive letters, URLs and NUL.
bool isConfinedPath(std::string_view path);

// The Base64 text of the resource's bytes, or "" for an unknown or refused path.
std::string base64(std::string_view path);

std::string encodeBase64(std::string_view bytes);

}  // namespace bcr::resource_server
