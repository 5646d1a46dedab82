#pragma once

#include "models/backend/autorelease_data.h"

// The auto-release switch of one kind of fish: `iUnSetAutoRelease` when it
// is set, else `iSetAutoRelease` (neither answer is read), then the settings
// are read again; a refusal shows only in that the reloaded flag stays.
namespace AutoReleaseActions {

void setAutoRelease(const AutoReleaseData& item);

}  // namespace AutoReleaseActions
