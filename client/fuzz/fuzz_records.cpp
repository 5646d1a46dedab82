// libFuzzer target: every record parse function gets each input, read once as
// UTF-8 and once byte for byte (as the app strings are). Only RecordParseError
// may come out; anything else stops the run. scripts/fuzz-records.sh builds it
// as a libFuzzer program; every test build replays the seed corpus through it
// (replay_main.cpp).
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>

#include "parse_entry_points.h"

namespace {

void feed(const QString& text) {
  for (const auto& [name, parse] : parse_entry_points::entryPoints()) {
    try {
      parse(text);
    } catch (const RecordParseError&) {
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s threw a foreign error: %s\n", name, e.what());
      std::terminate();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto* bytes = reinterpret_cast<const char*>(data);
  feed(QString::fromUtf8(bytes, qsizetype(size)));
  feed(QString::fromLatin1(bytes, qsizetype(size)));
  return 0;
}
