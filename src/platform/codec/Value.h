#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/codec/Xml.h"

namespace platform {

struct Date {
    double millis = 0;  // since 1970-01-01 00:00 UTC
    bool operator==(const Date&) const = default;
};

// Data whose shape is known only at run time: saves, configuration documents, analytics parameters.
// A copy is deep. Reads never throw: what is absent or of another kind gives null or the fallback.
//     reply["location"]["country"].asText("")
class Value {
public:
    using Array = std::vector<Value>;
    using Object = std::map<std::string, Value, std::less<>>;
    // Holds what an Object does, but is a kind of its own when serialised.
    struct Dictionary : Object {
        using Object::Object;
    };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : data(value) {}
    Value(int32_t value) : data(value) {}
    Value(double value) : data(value) {}
    Value(std::string value) : data(std::move(value)) {}
    Value(std::string_view value) : data(std::string(value)) {}
    Value(const char* value) : data(std::string(value)) {}
    Value(Array value) : data(std::move(value)) {}
    Value(Object value) : data(std::move(value)) {}
    Value(Dictionary value) : data(std::move(value)) {}
    Value(Xml value) : data(std::move(value)) {}
    Value(Date value) : data(value) {}
    // Any other pointer would silently become a Boolean.
    Value(const void*) = delete;

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(data); }
    bool isNumber() const { return getIf<int32_t>() || getIf<double>(); }

    // The content if it is of exactly this kind, else null: getIf<std::string>(), getIf<Xml>().
    template <class Kind>
    const Kind* getIf() const {
        return std::get_if<Kind>(&data);
    }
    template <class Kind>
    Kind* getIf() {
        return std::get_if<Kind>(&data);
    }

    bool asBool(bool fallback = false) const;
    // Both take either kind of number.
    int32_t asInt(int32_t fallback = 0) const;
    double asNumber(double fallback = 0) const;
    std::string asText(std::string_view fallback = {}) const;

    // An array's elements; an object's or dictionary's members. Empty for every other kind.
    const Array& elements() const;
    const Object& members() const;
    const Value& operator[](size_t index) const;
    const Value& operator[](std::string_view key) const;

    template <class Visitor>
    decltype(auto) visit(Visitor&& visitor) const {
        return std::visit(std::forward<Visitor>(visitor), data);
    }

    // An integer equals the double of the same amount.
    bool operator==(const Value& other) const;

private:
    std::variant<std::nullptr_t, bool, int32_t, double, std::string, Array, Object, Dictionary, Xml,
                 Date>
        data;
};

}  // namespace platform
