/*
 * Helpers for lenient parsing, copying values, building nested arrays and finding classes at run
 * time. The lookups that return a pointer give null for an unknown class, and required turns that
 * null into an exception for callers that cannot go on without one. getInstance builds on both but
 * catches the exception, so its callers test for an empty result instead.
 */
#include "zel/utils/Misc.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/codec/Amf3.h"

namespace zel::Misc {
namespace {

template <class Element, class MakeInnermost>
Element createNested(std::span<const int> dimensions, const MakeInnermost& makeInnermost) {
    // Each call uses up one dimension, so {2, 3} gives two arrays of three. With no dimensions at
    // all the result is the bare innermost value, not an array.
    if (dimensions.empty()) return makeInnermost();
    std::vector<Element> elements;
    // A size of zero or less gives an empty array.
    for (int i = 0; i < dimensions.front(); ++i) {
        elements.push_back(createNested<Element>(dimensions.subspan(1), makeInnermost));
    }
    return elements;
}

const ClassInfo& required(const ClassInfo* info, std::string_view name) {
    if (!info) throw std::invalid_argument(platform::concat("unknown class ", name));
    return *info;
}

}  // namespace

void assertTrue(bool condition, const std::string& message) {
    if (condition) return;
    platform::logError("assertion failed");
    throw std::logic_error(message);
}

bool parseBoolean(std::string_view text) {
    // Whatever is not on the short list below counts as true, "off" included.
    const std::string word = platform::toLower(text);
    return !(word.empty() || word == "0" || word == "false" || word == "no");
}

double parseFloatSafe(std::string_view text) {
    const double number = platform::leadingNumber(text);
    return std::isnan(number) ? 0 : number;
}

bool isTwoByteArraysEqual(platform::ByteView a, platform::ByteView b) {
    return std::ranges::equal(a, b);
}

// The copy is rebuilt from encoded bytes, so it has only what the AMF3 encoding carries.
platform::Value clone(const platform::Value& value) {
    return platform::Amf3::decode(platform::Amf3::encode(value));
}

platform::Value createArray(const std::vector<int>& dimensions,
                            const platform::Value& defaultValue) {
    return createNested<platform::Value>(dimensions, [&] { return defaultValue; });
}

std::any createVector2(std::string_view className, const std::vector<int>& dimensions,
                       const ClassInfo* defaultClass, const std::any& defaultValue) {
    // The name is only checked, before anything is created; the elements are std::any whatever the
    // class.
    required(getDefinitionByName2(className), className);
    return createNested<std::any>(
        dimensions, [&] { return defaultClass ? defaultClass->create() : defaultValue; });
}

std::string getPureClassName(const std::type_info& type) {
    const std::string name = TypeRegistry::nameOf(type);
    // The search starts at the first '<' and runs backwards, so namespaces in template arguments
    // do not count: "a::Box<b::Item>" becomes "Box<b::Item>".
    const size_t separator = name.rfind("::", name.find('<'));
    return separator == name.npos ? name : name.substr(separator + 2);
}

std::string getPureClassName(const platform::BitmapData& picture) {
    return picture.className;
}

const ClassInfo& getClass(const std::type_info& type) {
    return required(TypeRegistry::i().find(type), TypeRegistry::nameOf(type));
}

const ClassInfo* getDefinitionByName2(std::string_view name) {
    return TypeRegistry::i().find(name);
}

const ClassInfo* getDefinitionFromLoader(const TypeRegistry* content, std::string_view name) {
    return content ? content->find(name) : nullptr;
}

std::any getInstance(std::string_view name) {
    try {
        return required(getDefinitionByName2(name), name).create();
    } catch (const std::exception& error) {
        platform::logError("[Misc::getInstance] cannot make ", name, ": ", error.what());
        return {};
    }
}

std::string getMemoryHash(const void* object) {
    // Two hexadecimal digits for each byte hold any address, so the conversion cannot run out of
    // room. No terminator is written, hence the explicit end below.
    std::array<char, 2 * sizeof(void*)> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(),
                                       reinterpret_cast<uintptr_t>(object), 16);
    return '@' + std::string(digits.data(), written.ptr);
}

}  // namespace zel::Misc
