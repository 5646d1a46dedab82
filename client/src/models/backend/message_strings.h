#pragma once

#include "models/record_types.h"

// The app texts resource "strings/app_strings.json", a JSON array of {area, message}. The caller turns each
// byte of the resource into the character of the same code (0 to 255) before parsing, so an ASCII or Latin-1
// resource reads as written.

// One entry of the text table.
struct MessageStrings {
  OptText area;  // the key screens ask by, such as "about_app"
  OptText message;

  static MessageStrings fromJson(const JsonValue& object);
};

SharedList<MessageStrings> messageStringsFromJson(const QString& text);
