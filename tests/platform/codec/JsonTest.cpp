/*
 * Checks a strict and a lenient JSON reader, the printer, and the fallbacks a parsed Value answers
 * with. Lenient input is read, printed again and compared with standard JSON, while the strict
 * reader must refuse the same text. Both refuse broken or too deeply nested input with a
 * DecodeError.
 */
#include <gmock/gmock.h>

#include "platform/base/Bytes.h"
#include "platform/codec/Json.h"

namespace platform {
namespace {

TEST(Json, ReadsIntoValuesThatAnswerWithFallbacks) {
    const Value value = Json::parse(R"({"at": {"code": "K\u0052"}, "n": [2.0, 2.5, 4e9, null]})");
    EXPECT_EQ(value["at"]["code"].asText(), "KR");
    // A whole number in range is stored as an integer even when written 2.0, while 4e9 exceeds
    // int32_t and stays a double.
    EXPECT_TRUE(value["n"][0].getIf<int32_t>());
    EXPECT_EQ(value["n"][1].asInt(), 2);
    EXPECT_EQ(value["n"][2].asNumber(), 4e9);
    // A bad index gives null, which can be indexed again, so lookups chain without checks between
    // them.
    EXPECT_TRUE(value["n"][9]["missing"].isNull());
    EXPECT_EQ(value["at"].asText("none"), "none");
    EXPECT_EQ(value["at"]["code"].asInt(7), 7);
}

TEST(Json, OnlyTheLenientReaderTakesTheExtensions) {
    const std::pair<const char*, const char*> cases[] = {
        {"// one\n[1, /* ] */ 2]", "[1,2]"},
        {R"({"a": [1, ], /* */ })", R"({"a":[1]})"},
        {"[[,], {,}]", "[[],{}]"},
        {"[0xff, -0x10]", "[255,-16]"},
        {"[\"a\n\\\" // 0x1,]\"]", R"(["a\n\" // 0x1,]"])"},
        {"\u00A0[\u00A0true]", "[true]"},
        {"{} and \"more", "{}"},
        {"null;", "null"},
    };
    for (const auto& [text, standard] : cases) {
        EXPECT_EQ(Json::print(Json::parseLenient(text)), standard);
        EXPECT_THROW(Json::parse(text), DecodeError) << text;
    }
}

TEST(Json, BothReadersRefuseWhatIsBrokenOrTooDeep) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const char* text : {"", "[1", "[1,,]", "[,1]", "[1/**/2]", "{a: 1}", "{\"a\":,}", "'a'",
                             "\"a\\", "[0x]", "/* [1]", "<html>", "[1e999]", deep.c_str()}) {
        SCOPED_TRACE(std::string_view(text).substr(0, 20));
        EXPECT_THROW(Json::parse(text), DecodeError);
        EXPECT_THROW(Json::parseLenient(text), DecodeError);
    }
}

TEST(Json, DepthIsJudgedBeforeAnythingIsBuiltAndOnlyOutsideStrings) {
    const std::string brackets(1000, '[');
    // The brackets are also unclosed, so this message shows that depth is judged first. Below,
    // they follow an escaped quote and are still inside the string.
    EXPECT_THAT([&] { Json::parse(brackets); },
                testing::ThrowsMessage<DecodeError>(testing::HasSubstr("too deeply")));
    EXPECT_EQ(Json::parse("\"\\\"" + brackets + '"').asText(), '"' + brackets);
}

TEST(Json, PrintsEveryKindOnOneLine) {
    // NaN has no JSON form and prints as null, a date prints as its number, and the invalid byte
    // becomes U+FFFD.
    const Value value = Value::Dictionary{
        {"a", Value::Array{1.7e12, 0.1, NOT_A_NUMBER, Date{5}, Xml("x")}}, {"b", "새\n\xFF"}};
    EXPECT_EQ(Json::print(value),
              "{\"a\":[1700000000000,0.1,null,5,\"<x/>\"],\"b\":\"새\\n\uFFFD\"}");
}

}  // namespace
}  // namespace platform
