/*
 * Converts between JSON text and Value by way of the nlohmann library's tree. Reading checks the
 * nesting first, then parses, then copies the tree into a Value; the lenient form rewrites the
 * text and takes the same path. Printing visits the Value to build a tree and dumps that.
 */
#include "platform/codec/Json.h"

#include <nlohmann/json.hpp>

#include "platform/base/Bytes.h"
#include "platform/codec/LenientJson.h"

namespace platform::Json {
namespace {

using Tree = nlohmann::json;

// The bracket that reaches 64 throws, so 63 levels pass.
constexpr int MAX_DEPTH = 64;
// 2 to the power of 53; above it a double can no longer hold every whole number.
constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0;

// Ahead of the library, which would first build every level, at some eighty bytes to a bracket.
void checkDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that \" does not end the string and brackets after
            // it are not counted.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth >= MAX_DEPTH) throw DecodeError("JSON is nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

Value toValue(const Tree& tree) {
    if (tree.is_boolean()) return tree.get<bool>();
    if (tree.is_string()) return tree.get<std::string>();
    if (tree.is_number()) {
        const double number = tree.get<double>();
        // 3 and 3.0 both come back as the integer 3, while 2.5 stays a double.
        return number == toInt(number) ? Value(toInt(number)) : Value(number);
    }
    if (tree.is_array()) {
        Value::Array array;
        for (const Tree& element : tree) array.push_back(toValue(element));
        return array;
    }
    if (tree.is_object()) {
        Value::Object object;
        for (const auto& member : tree.items()) {
            object[member.key()] = toValue(member.value());
        }
        return object;
    }
    return {};
}

struct ToTree {
    template <class Plain>
    Tree operator()(const Plain& plain) const {
        return plain;
    }

    Tree operator()(double number) const {
        // Whole numbers go in as integers because the library would print 3.0 with its ".0". NaN
        // and infinity fail the test and are printed as null.
        const bool whole = number == std::floor(number) && std::abs(number) < LARGEST_EXACT_INTEGER;
        return whole ? Tree(static_cast<int64_t>(number)) : Tree(number);
    }

    Tree operator()(const Value::Array& array) const {
        Tree tree = Tree::array();
        for (const Value& element : array) tree.push_back(element.visit(*this));
        return tree;
    }

    Tree operator()(const Value::Object& object) const {
        Tree tree = Tree::object();
        for (const auto& [name, member] : object) tree[name] = member.visit(*this);
        return tree;
    }

    Tree operator()(const Value::Dictionary& dictionary) const {
        // The cast selects the overload for objects; without it this one would call itself
        // forever.
        return (*this)(static_cast<const Value::Object&>(dictionary));
    }

    Tree operator()(const Xml& xml) const { return xml.toString(); }
    Tree operator()(const Date& date) const { return (*this)(date.millis); }
};

}  // namespace

Value parse(std::string_view text) {
    checkDepth(text);
    try {
        return toValue(Tree::parse(text));
    } catch (const Tree::exception& error) {
        // Callers thus meet one type of error for bad nesting and bad syntax alike.
        throw DecodeError(error.what());
    }
}

Value parseLenient(std::string_view text) {
    return parse(standardize(text));
}

std::string print(const Value& value) {
    // -1 prints everything on one line. Invalid UTF-8 is printed as replacement characters, where
    // the default would throw.
    return value.visit(ToTree()).dump(-1, ' ', false, Tree::error_handler_t::replace);
}

}  // namespace platform::Json
