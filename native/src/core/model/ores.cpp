#include "core/model/ores.h"

namespace bcr {

std::int64_t Ores::of(std::string_view code) const {
  if (code == "fe") return fe;
  if (code == "al") return al;
  if (code == "cu") return cu;
  if (code == "ti") return ti;
  return 0;
}

}  // namespace bcr
