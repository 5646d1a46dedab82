#pragma once

#include <QByteArray>

#include <optional>

// What the splash screen asks of the game library. UI thread only.
namespace SplashActions {

// The splash animation's file; nothing (and one warning line) when the
// library cannot serve it.
std::optional<QByteArray> splashAnimation();

}  // namespace SplashActions
