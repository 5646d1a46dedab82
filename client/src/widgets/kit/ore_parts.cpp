/*
 * Takes four ore amounts in the order aluminium, copper, iron, titanium and returns them in
 * display order (aluminium, iron, copper, titanium), dropping amounts of zero or less. It also
 * maps each ore to its short code.
 */
#include "widgets/kit/ore_parts.h"

std::vector<OrePart> positiveOres(std::int64_t al, std::int64_t cu, std::int64_t fe, std::int64_t ti) {
  std::vector<OrePart> parts;
  // Example: al 5, cu 0, fe 3, ti -1 yields Al 5 then Fe 3.
  for (const OrePart& part : {OrePart{Ore::Al, al}, OrePart{Ore::Fe, fe}, OrePart{Ore::Cu, cu}, OrePart{Ore::Ti, ti}}) {
    if (part.amount > 0) parts.push_back(part);
  }
  return parts;
}

QString oreCode(Ore ore) {
  switch (ore) {
    case Ore::Al:
      return QStringLiteral("al");
    case Ore::Fe:
      return QStringLiteral("fe");
    case Ore::Cu:
      return QStringLiteral("cu");
    case Ore::Ti:
      return QStringLiteral("ti");
  }
  return {};
}
