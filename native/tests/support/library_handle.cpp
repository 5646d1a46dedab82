/*
 * Opens the test library once, on the first call to instance(), and calls its exports by name
 * through function pointers typed by the number of arguments. Every export is treated as taking C
 * strings and returning a C string, which call copies into a std::string. control serialises a
 * JSON command, sends it to BCRSIM_Control and parses the answer. Failing to open the library or
 * to find an export throws std::runtime_error.
 */
#include "support/library_handle.h"

#include <dlfcn.h>

#include <stdexcept>

LibraryHandle& LibraryHandle::instance() {
  // A function-local static is built on the first call, and its initialisation is thread-safe; if
  // the constructor throws, the next call tries again.
  static LibraryHandle handle;
  return handle;
}

LibraryHandle::LibraryHandle() {
  // RTLD_NOW resolves every symbol at open, so an unresolved one fails here rather than in the
  // middle of a test. RTLD_LOCAL keeps the library's symbols from resolving those of libraries
  // loaded later. A name without a slash is looked up along the dynamic loader's search path.
  m_handle = dlopen("bcr_1_0.so", RTLD_NOW | RTLD_LOCAL);
  if (!m_handle) throw std::runtime_error(std::string("cannot open bcr_1_0.so: ") + dlerror());
}

void* LibraryHandle::symbol(const char* name) const {
  void* found = dlsym(m_handle, name);
  if (!found) throw std::runtime_error(std::string("missing export ") + name);
  return found;
}

std::string LibraryHandle::call(const char* name) const {
  using Fn = const char* (*)();
  // The returned C string is copied into a std::string at once, so the caller keeps the answer
  // even after later calls to the library.
  return reinterpret_cast<Fn>(symbol(name))();
}

std::string LibraryHandle::call(const char* name, const std::string& a) const {
  using Fn = const char* (*)(const char*);
  return reinterpret_cast<Fn>(symbol(name))(a.c_str());
}

std::string LibraryHandle::call(const char* name, const std::string& a, const std::string& b) const {
  using Fn = const char* (*)(const char*, const char*);
  return reinterpret_cast<Fn>(symbol(name))(a.c_str(), b.c_str());
}

std::string LibraryHandle::call(const char* name, const std::string& a, const std::string& b,
                                const std::string& c) const {
  using Fn = const char* (*)(const char*, const char*, const char*);
  return reinterpret_cast<Fn>(symbol(name))(a.c_str(), b.c_str(), c.c_str());
}

std::string LibraryHandle::call(const char* name, const std::string& a, const std::string& b, const std::string& c,
                                const std::string& d) const {
  using Fn = const char* (*)(const char*, const char*, const char*, const char*);
  return reinterpret_cast<Fn>(symbol(name))(a.c_str(), b.c_str(), c.c_str(), d.c_str());
}

std::string LibraryHandle::call(const char* name, const std::string& a, const std::string& b, const std::string& c,
                                const std::string& d, const std::string& e, const std::string& f) const {
  using Fn = const char* (*)(const char*, const char*, const char*, const char*, const char*, const char*);
  return reinterpret_cast<Fn>(symbol(name))(a.c_str(), b.c_str(), c.c_str(), d.c_str(), e.c_str(), f.c_str());
}

nlohmann::json LibraryHandle::control(const nlohmann::json& command) const {
  // parse throws if the answer is not valid JSON.
  return nlohmann::json::parse(call("BCRSIM_Control", command.dump()));
}
