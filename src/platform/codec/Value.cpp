/*
 * Reads a Value without failing: each accessor asks the variant for the kind it needs and
 * otherwise returns a fallback or a shared empty object. Lookups can therefore be chained through
 * absent keys.
 */
#include "platform/codec/Value.h"

namespace platform {
namespace {

template <class Kind>
const Kind& orEmpty(const Kind* found) {
    // One constant for each Kind, which lives on after the call, so that references to it stay
    // valid.
    static const Kind EMPTY;
    return found ? *found : EMPTY;
}

}  // namespace

bool Value::asBool(bool fallback) const {
    const bool* value = getIf<bool>();
    return value ? *value : fallback;
}

int32_t Value::asInt(int32_t fallback) const {
    return toInt(asNumber(fallback));
}

double Value::asNumber(double fallback) const {
    if (const int32_t* value = getIf<int32_t>()) return *value;
    const double* value = getIf<double>();
    return value ? *value : fallback;
}

std::string Value::asText(std::string_view fallback) const {
    const std::string* value = getIf<std::string>();
    return value ? *value : std::string(fallback);
}

const Value::Array& Value::elements() const {
    return orEmpty(getIf<Array>());
}

const Value::Object& Value::members() const {
    // A Dictionary is an alternative of its own in the variant, so getIf<Object> does not find it
    // although it derives from Object.
    if (const Dictionary* dictionary = getIf<Dictionary>()) return *dictionary;
    return orEmpty(getIf<Object>());
}

const Value& Value::operator[](size_t index) const {
    return orEmpty(index < elements().size() ? &elements()[index] : nullptr);
}

const Value& Value::operator[](std::string_view key) const {
    const auto found = members().find(key);
    return orEmpty(found == members().end() ? nullptr : &found->second);
}

bool Value::operator==(const Value& other) const {
    // Makes 1 equal 1.0; other values must hold the same kind to be equal.
    if (isNumber() && other.isNumber()) return asNumber() == other.asNumber();
    return data == other.data;
}

}  // namespace platform
