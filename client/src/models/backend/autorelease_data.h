#pragma once

#include "models/record_types.h"

// The auto-release settings (`getAutoReleaseSettings`, a JSON array).

// The auto-release setting of one kind of item.
struct AutoReleaseData {
  OptText Code;  // the argument of iSetAutoRelease and iUnSetAutoRelease
  OptText Label;
  OptText Image;
  OptBool IsAutoReleaseSet;

  static AutoReleaseData fromJson(const JsonValue& object);
};

SharedList<AutoReleaseData> autoReleaseDataFromJson(const QString& text);
