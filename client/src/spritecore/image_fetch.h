#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace spritecore {

// The image fetch its user hands to the engine: resource path in, encoded
// image bytes out, synchronous; it may throw. The engine asks for "images/" + name.
using ImageFetch = std::function<QByteArray(const QString& path)>;

// The JSON fetch: resource path in, the resource's bytes (one character per
// byte) out, or none.
using JsonFetch = std::function<std::optional<QByteArray>(const QString& path)>;

}  // namespace spritecore
