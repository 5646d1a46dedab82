/*
 * Serves built-in resources as standard Base64 by path, rejecting any path that could leave the
 * resource root before the lookup. Encoded texts are cached per path for the life of the process,
 * so later requests for the same path skip the encoding. Concurrent readers share the cache's
 * lock, and only an insertion takes it exclusively.
 */
#include "core/services/resource_server.h"

#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include "core/base/resource_store.h"

namespace bcr::resource_server {

namespace {

bool isPathCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
}

// Base64 texts already made, per path. Entries are never removed, so a
// returned reference stays valid.
class Base64Cache {
 public:
  std::string get(std::string_view path) {
    {
      std::shared_lock lock(m_mutex);
      auto found = m_entries.find(path);
      if (found != m_entries.end()) return found->second;
    }
    // Encoding runs outside any lock; if two threads miss together, both encode, and emplace keeps
    // and returns whichever entry was inserted first.
    const std::optional<std::string_view> bytes = resources::find(path);
    // Unknown paths are not cached and give an empty string.
    if (!bytes) return {};
    std::string encoded = encodeBase64(*bytes);
    std::unique_lock lock(m_mutex);
    return m_entries.emplace(std::string(path), std::move(encoded)).first->second;
  }

 private:
  std::shared_mutex m_mutex;
  std::map<std::string, std::string, std::less<>> m_entries;
};

}  // namespace

bool isConfinedPath(std::string_view path) {
  if (path.empty() || path.size() > 512) return false;
  std::size_t start = 0;
  // Walks the '/'-separated segments: "img/a.png" passes, while "a//b", "/a" and "a/" each yield
  // an empty segment and fail. The loop ends once start passes the end.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (char c : segment) {
      if (!isPathCharacter(c)) return false;
    }
    start = end + 1;
  }
  return true;
}

std::string encodeBase64(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    const auto c = static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[a >> 2];
    out += kAlphabet[((a & 0x03) << 4) | (b >> 4)];
    out += kAlphabet[((b & 0x0F) << 2) | (c >> 6)];
    out += kAlphabet[c & 0x3F];
  }
  // One or two leftover bytes are padded: "M" encodes as "TQ==", and "Ma" as "TWE=".
  if (i < bytes.size()) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const bool two = i + 1 < bytes.size();
    const auto b = two ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    out += kAlphabet[a >> 2];
    out += kAlphabet[((a & 0x03) << 4) | (b >> 4)];
    out += two ? kAlphabet[(b & 0x0F) << 2] : '=';
    out += '=';
  }
  return out;
}

std::string base64(std::string_view path) {
  if (!isConfinedPath(path)) return {};
  static Base64Cache cache;
  return cache.get(path);
}

}  // namespace bcr::resource_server
