/*
 * Reads the app text table, one area and its message per array entry, into a shared list.
 */
#include "models/backend/message_strings.h"

#include "models/field_reader.h"

MessageStrings MessageStrings::fromJson(const JsonValue& object) {
  return readFields<MessageStrings>(object, "MessageStrings", "area", &MessageStrings::area, "message",
                                    &MessageStrings::message);
}

SharedList<MessageStrings> messageStringsFromJson(const QString& text) {
  return listFromJsonText<MessageStrings>(text, "MessageStrings");
}
