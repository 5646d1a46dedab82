/*
 * Both default fetch functions throw a runtime_error until start-up replaces them in this static
 * instance.
 */
#include "helper/resource_fetch.h"

#include <stdexcept>

ResourceFetch& resourceFetch() {
  static ResourceFetch fetch{
      [](const QString&) -> QString { throw std::runtime_error("No resource fetch is installed."); },
      [](const QString&) -> QByteArray { throw std::runtime_error("No resource fetch is installed."); }};
  return fetch;
}
