// The decoded answers the records are read from: each thread keeps its
// parser from one answer to the next, so what one answer leaves behind must
// never show in the next, and a document read while another is alive keeps
// its own values.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "models/backend/a_loop.h"
#include "models/field_reader.h"
#include "record_test_support.h"

namespace {

// A loop status with `lines` chat lines, each naming its number.
QString chatOf(int lines, const char* user) {
  QString text = qs(R"({"playerUsername":")") + qs(user) + qs(R"(","chat":[)");
  for (int i = 0; i < lines; ++i) {
    if (i > 0) text += QLatin1Char(',');
    text += QStringLiteral(R"({"user":"%1","msg":"line %2","time":%2})").arg(qs(user)).arg(i);
  }
  return text + qs("]}");
}

TEST(JsonDocument, AnswersOfEverySizeInTurnKeepTheirOwnValues) {
  for (const int lines : {300, 1, 0, 120, 300, 2}) {
    const std::string user = "sailor" + std::to_string(lines);
    const auto content = aLoopContentFromJson(chatOf(lines, user.c_str()));
    ASSERT_EQ(content->chat->size(), static_cast<size_t>(lines));
    EXPECT_EQ(content->playerUsername, qs(user.c_str()));
    if (lines > 0) {
      EXPECT_EQ(content->chat->back().msg, QStringLiteral("line %1").arg(lines - 1));
      EXPECT_EQ(content->chat->back().time, lines - 1);
    }
  }
}

TEST(JsonDocument, ADocumentReadWhileAnotherLivesKeepsItsValues) {
  const JsonDocument outer = decodeJsonText(chatOf(50, "outer"), "ALoopContent");
  const JsonDocument inner = decodeJsonText(chatOf(3, "inner"), "ALoopContent");
  const auto fromInner = aLoopContentFromJson(chatOf(7, "third"));
  const ALoopContent first = ALoopContent::fromJson(outer);
  const ALoopContent second = ALoopContent::fromJson(inner);
  EXPECT_EQ(first.playerUsername, qs("outer"));
  EXPECT_EQ(first.chat->size(), 50u);
  EXPECT_EQ(second.playerUsername, qs("inner"));
  EXPECT_EQ(second.chat->size(), 3u);
  EXPECT_EQ(fromInner->chat->size(), 7u);
}

TEST(JsonDocument, TextsKeepEscapesAndEveryPlane) {
  const QString name = QStringLiteral("Å\"\\/\t\u00e9\u6d77 \U0001F41F");
  const QString text = qs(R"({"playerUsername":"\u00c5\"\\\/\t\u00e9)") + QStringLiteral("\u6d77 \U0001F41F\"}");
  EXPECT_EQ(aLoopContentFromJson(text)->playerUsername, name);
  const QByteArray bytes = text.toUtf8();
  const JsonDocument utf8 = decodeJsonUtf8(std::string_view(bytes.data(), size_t(bytes.size())), "ALoopContent");
  EXPECT_EQ(ALoopContent::fromJson(utf8).playerUsername, name);
}

TEST(JsonDocument, BytesThatAreNotJsonFailAsNotJson) {
  const char* cases[] = {"{\"playerUsername\":\"\xff\"}", "{\"gameTime\":123456789012345678901234}", "{} {}",
                         "{\"a\":1,}", ""};
  for (const char* bytes : cases) {
    expectParseError([&] { (void)decodeJsonUtf8(bytes, "ALoopContent"); },
                     {"bad bytes", bytes, "ALoopContent", ""});
  }
}

}  // namespace
