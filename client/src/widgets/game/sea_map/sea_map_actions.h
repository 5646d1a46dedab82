#pragma once

#include <QSize>
#include <QString>

#include "models/record_types.h"

struct WorldLoop;

// What the sea map asks the library. UI thread only.
namespace SeaMapActions {

// True exactly when the library answers "TRUE".
bool worldIsDirty();
// Reads the world and makes it the state of `worldLoopProvider`. An answer
// that is not a world record leaves the held world as it was and gives null;
// it is shown to the player through the error holder when `reportFailure`.
Shared<WorldLoop> reloadWorld(bool reportFailure);
// The pixel size of a map picture ("images/" + path), read from its header
// once per path; an empty size when the picture cannot be read.
QSize boatImageSize(const QString& path);

}  // namespace SeaMapActions
