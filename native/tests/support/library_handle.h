#pragma once

#include <nlohmann/json.hpp>

#include <string>

// The test build of bcr_1_0.so beside the test program, opened by bare name.
class LibraryHandle {
 public:
  static LibraryHandle& instance();

  void* symbol(const char* name) const;

  // Calls an export by name with the given texts and copies its answer.
  std::string call(const char* name) const;
  std::string call(const char* name, const std::string& a) const;
  std::string call(const char* name, const std::string& a, const std::string& b) const;
  std::string call(const char* name, const std::string& a, const std::string& b, const std::string& c) const;
  std::string call(const char* name, const std::string& a, const std::string& b, const std::string& c,
                   const std::string& d) const;
  std::string call(const char* name, const std::string& a, const std::string& b, const std::string& c,
                   const std::string& d, const std::string& e, const std::string& f) const;

  // Sends one test control command and returns its parsed answer.
  nlohmann::json control(const nlohmann::json& command) const;

 private:
  LibraryHandle();
  void* m_handle = nullptr;
};
