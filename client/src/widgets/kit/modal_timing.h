#pragma once

#include <chrono>

// Times shared by the "please wait" dialogs.
namespace ModalTiming {
// How long `show` waits before it counts its dialog as showing.
inline constexpr auto showDelay = std::chrono::milliseconds(200);
}  // namespace ModalTiming
