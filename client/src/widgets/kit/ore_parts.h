#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The four ores of a facility's price or yield, in the order every price
// shows them: aluminium, iron, copper, titanium. Only amounts above zero are
// shown; each display picks its own icon spelling.
enum class Ore { Al, Fe, Cu, Ti };

struct OrePart {
  Ore ore;
  std::int64_t amount;
};

// The ores of a price given as aluminium, copper, iron, titanium (the order
// the dialogs take them), in showing order, amounts of zero or less left out.
std::vector<OrePart> positiveOres(std::int64_t al, std::int64_t cu, std::int64_t fe, std::int64_t ti);

// Icon path sets, indexed by `Ore`.
using OreIcons = std::array<const char*, 4>;
// The price display's: "Al.png" beside "fe.png".
inline constexpr OreIcons priceIcons{"assets/icons/Al.png", "assets/icons/fe.png", "assets/icons/cu.png",
                                     "assets/icons/ti.png"};
// The build and dismantle dialogs'.
inline constexpr OreIcons buildIcons{"assets/icons/Al.png", "assets/icons/Fe.png", "assets/icons/Cu.png",
                                     "assets/icons/Ti.png"};
// The upgrade dialog's.
inline constexpr OreIcons upgradeIcons{"assets/icons/Al.png", "assets/icons/FE.png", "assets/icons/CU.png",
                                       "assets/icons/TI.png"};

inline QString iconOf(const OreIcons& icons, Ore ore) { return QString::fromLatin1(icons[static_cast<size_t>(ore)]); }
// "al", "fe", "cu", "ti": the ore's code, used in object names.
QString oreCode(Ore ore);
