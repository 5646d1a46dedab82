#pragma once

// The functions of the game library bcr_1_0 by name. A facade method names
// its function once, as a string literal that becomes a `native::Symbol` when
// the program is compiled: a name the library does not export does not
// compile, and the name's place in `symbolNames` is its look-up slot.

#include <array>
#include <cstddef>
#include <string_view>

namespace native {

// Every function the library exports, in the order of its export list
// (native/exports.txt; a test keeps the two and the library's header equal).
inline constexpr auto symbolNames = std::to_array<std::string_view>(
    {"M6",  "M7",  "M8",  "M10", "M11", "M12", "M13", "M14", "M15", "M16",  "M17",  "M19", "M20", "M21", "M22", "M23",
     "M24", "M25", "M26", "M27", "M28", "M29", "M30", "M31", "M32", "M33",  "M34",  "M35", "M36", "M37", "M38", "M39",
     "M40", "M41", "M42", "M43", "M44", "M45", "M46", "M47", "M48", "M49",  "M50",  "M51", "M52", "M53", "M54", "M55",
     "M56", "M57", "M58", "M59", "M60", "M61", "M62", "M63", "M64", "M65",  "M66",  "M67", "M68", "M69", "M70", "M71",
     "M72", "M73", "M74", "M75", "M76", "M78", "M80", "M81", "M82", "M83",  "M84",  "M85", "M86", "M87", "M88", "M89",
     "M90", "M91", "M92", "M93", "M94", "M96", "M97", "M98", "M99", "M100", "M101", "M93c"});

consteval bool namesAreDistinct() {
  for (std::size_t i = 0; i < symbolNames.size(); ++i)
    for (std::size_t j = i + 1; j < symbolNames.size(); ++j)
      if (symbolNames[i] == symbolNames[j]) return false;
  return true;
}
static_assert(namesAreDistinct(), "a function is listed twice");

// One function of the library: its name and its slot (the name's index in
// `symbolNames`), both fixed at compile time.
class Symbol {
 public:
  // Implicit on purpose, so a call names its function as a plain literal.
  consteval Symbol(const char* name) : m_name(name), m_slot(slotOf(name)) {}

  constexpr const char* name() const { return m_name; }
  constexpr std::size_t slot() const { return m_slot; }

 private:
  static consteval std::size_t slotOf(std::string_view name) {
    for (std::size_t i = 0; i < symbolNames.size(); ++i)
      if (symbolNames[i] == name) return i;
    // Reached only for a name the library does not export: at compile time
    // this is an error, which is the point.
    throw "bcr_1_0 exports no function of this name";
  }

  const char* m_name;
  std::size_t m_slot;
};

}  // namespace native
