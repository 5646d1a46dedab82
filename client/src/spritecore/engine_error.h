#pragma once

#include <QString>

#include <stdexcept>

namespace spritecore {

// The error the engine raises inside its own steps; it never leaves `update`,
// `render` or a map load (those catch it and log one line).
class EngineError : public std::runtime_error {
 public:
  explicit EngineError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace spritecore
