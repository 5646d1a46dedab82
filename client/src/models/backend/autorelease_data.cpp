/*
 * Maps the auto-release record's capitalised JSON keys to its four fields, and reads a JSON array
 * text into a shared list of these records.
 */
#include "models/backend/autorelease_data.h"

#include "models/field_reader.h"

AutoReleaseData AutoReleaseData::fromJson(const JsonValue& object) {
  return readFields<AutoReleaseData>(object, "AutoReleaseData", "Code", &AutoReleaseData::Code, "Label",
                                     &AutoReleaseData::Label, "Image", &AutoReleaseData::Image, "IsAutoReleaseSet",
                                     &AutoReleaseData::IsAutoReleaseSet);
}

SharedList<AutoReleaseData> autoReleaseDataFromJson(const QString& text) {
  return listFromJsonText<AutoReleaseData>(text, "AutoReleaseData");
}
