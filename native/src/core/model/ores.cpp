#include "core/model/ores.h"

namespace bcr {

std::int64_t Ores::of(std::string_view code) const {
  if (code == "fe") return fe;
  if (code == "al") return al;
  if (code == "cu") return cu;
  if (code == "ti") return ti;
  return 0;
}

std::int64_t* Ores::slot(std::string_view code) {
  if (code == "fe") return &fe;
  if (code == "al") return &al;
  if (code == "cu") return &cu;
  if (code == "ti") return &ti;
  return nullptr;
}

Ores& Ores::operator+=(const Ores& o) {
  fe += o.fe;
  al += o.al;
  cu += o.cu;
  ti += o.ti;
  return *this;
}

Ores& Ores::operator-=(const Ores& o) {
  fe -= o.fe;
  al -= o.al;
  cu -= o.cu;
  ti -= o.ti;
  return *this;
}

bool Ores::covers(const Ores& cost) const { return fe >= cost.fe && al >= cost.al && cu >= cost.cu && ti >= cost.ti; }

}  // namespace bcr
