/*
 * Checks the AMF3 encoder and decoder against each other and against bytes written out by hand.
 * Round trips show that the two agree, while the fixed bytes pin down the format itself, including
 * the reference tables the decoder keeps. The remaining tests expect an exception for input that
 * is cut short, claims absurd lengths, refers to itself or nests too deeply.
 */
#include <gtest/gtest.h>

#include "platform/codec/Amf3.h"

namespace platform {
namespace {

using Array = Value::Array;
using Object = Value::Object;

// The integers sit at the edges of the variable-length form: 127 is the last value in one byte,
// 128, 16384 and 2097152 are the first in two, three and four, and 268435455 and -268435456 end
// the 29-bit range. Numbers beyond it travel as doubles and must still compare equal when read
// back.
Value everyKind() {
    return Value::Dictionary{
        {"plain", Array{nullptr, true, false, -1.5, "", "날개짓", std::string(20000, 'x')}},
        {"integers",
         Array{0, 127, 128, 16384, 2097152, 268435455, 268435456, -268435456, INT32_MIN}},
        {"object", Object{{"", 1}, {"nested", Object{{"empty", Array{}}}}}},
        {"xml", Xml::parse("<ads><app name='a&amp;b'>text</app></ads>")},
        {"", Date{1.7e12}}};
}

TEST(Amf3, RoundTripsEveryKindAndIgnoresWhatFollows) {
    Bytes bytes = Amf3::encode(everyKind());
    bytes.push_back(0xFF);
    EXPECT_EQ(Amf3::decode(bytes), everyKind());
}

TEST(Amf3, WritesThePublishedEncoding) {
    // Integers are cut into groups of seven bits: 300 is 2 * 128 + 44, hence 0x82 0x2C. A length
    // is shifted left by one with the low bit set, so one element gives 0x03; a clear low bit
    // marks a reference.
    const std::pair<Value, Bytes> cases[] = {
        {300, {0x04, 0x82, 0x2C}},
        {2097152, {0x04, 0x80, 0xC0, 0x80, 0x00}},
        {-1, {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {1 << 28, {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
        {Array{true}, {0x09, 0x03, 0x01, 0x03}},
        {Object{{"a", 1}}, {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01}},
        {Value::Dictionary{{"a", nullptr}}, {0x11, 0x03, 0x00, 0x06, 0x03, 'a', 0x01}},
    };
    for (const auto& [value, bytes] : cases) EXPECT_EQ(Amf3::encode(value), bytes);
}

TEST(Amf3, FollowsStringObjectAndTraitsReferences) {
    // clang-format off
    const Bytes bytes = {
        0x09, 0x11, 0x03, '8', 0x00, 0x01,                  // eight elements, and a ninth by name
        0x0A, 0x13, 0x03, 'C', 0x03, 'x', 0x06, 0x03, 'y',  // class C {x: "y"}
        0x0A, 0x02,                                         // that object again
        0x0A, 0x01, 0x06, 0x04,                             // its traits, and the text "x"
        0x06, 0x03, 'z', 0x06, 0x08,                        // the copy added nothing to the tables
        0x08, 0x01, 0x40, 0, 0, 0, 0, 0, 0, 0, 0x08, 0x06,  // a date, twice
        0x07, 0x09, '<', 'a', '/', '>'};                    // XML in its older form
    // clang-format on
    const Value first = Object{{"x", "y"}};
    EXPECT_EQ(Amf3::decode(bytes), Value(Array{first, first, Object{{"x", "x"}}, "z", "z", Date{2},
                                               Date{2}, Xml("a"), nullptr}));
}

TEST(Amf3, RefusesEveryTruncation) {
    const Bytes bytes = Amf3::encode(Value::Dictionary{{"a", Array{70000, 0.5, Date{1}, Xml("x")}},
                                                       {"b", Object{{"c", "text"}}}});
    // Stops one short of the full length, which would decode; the empty prefix is included.
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(Amf3::decode(ByteView(bytes).first(size)), DecodeError) << size;
    }
}

TEST(Amf3, RefusesHostileInput) {
    Bytes deep;
    for (int level = 0; level < 100000; ++level) deep.insert(deep.end(), {0x09, 0x03, 0x01});
    // Each array holds the one before it twice, so the last stands for 2^49 of them.
    Bytes bomb = {0x09, 50 << 1 | 1, 0x01, 0x09, 0x01, 0x01};
    // The reference byte is a table index shifted left by one. Index 0 is the outer array and 1
    // the empty one, so this starts at 2; 49 rounds and the empty array make up the 50 elements
    // announced.
    for (uint8_t previous = 2; previous < 100; previous += 2) {
        bomb.insert(bomb.end(), {0x09, 0x05, 0x01, 0x09, previous, 0x09, previous});
    }
    const std::pair<const char*, Bytes> cases[] = {
        {"deep", deep},
        {"reference bomb", bomb},
        {"cycle", {0x09, 0x03, 0x01, 0x09, 0x00}},
        {"huge array", {0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"huge text", {0x06, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}},
        {"huge traits", {0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01}},
        {"dangling text", {0x06, 0x00}},
        {"dangling traits", {0x0A, 0x01}},
        {"externalizable", {0x0A, 0x07, 0x01}},
        {"byte array", {0x0C, 0x01}},
    };
    for (const auto& [name, bytes] : cases) EXPECT_THROW(Amf3::decode(bytes), DecodeError) << name;
}

TEST(Amf3, WritesNothingThatItCouldNotReadBack) {
    Value value;
    for (int level = 0; level < 200; ++level) value = Array(1, value);
    EXPECT_THROW(Amf3::encode(value), std::length_error);
}

}  // namespace
}  // namespace platform
