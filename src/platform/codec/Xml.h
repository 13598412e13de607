#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Text.h"

namespace platform {

// An XML element with everything below it; a document is its root element.
//     Xml atlas("TextureAtlas");
//     atlas.add("SubTexture").set("name", name).set("x", 12.5);
struct Xml {
    Xml() = default;
    explicit Xml(std::string elementName) : name(std::move(elementName)) {}

    // Throws DecodeError unless the UTF-8 text is one well-formed element of bounded depth.
    static Xml parse(std::string_view document);
    // One element a line, two spaces a level, no declaration.
    std::string toString() const;

    // The name without its namespace prefix.
    std::string_view localName() const;

    bool hasAttribute(std::string_view key) const;
    // An absent attribute reads as empty text, 0 and false.
    const std::string& attribute(std::string_view key) const;
    double number(std::string_view key) const { return textToNumber(attribute(key)); }
    int32_t integer(std::string_view key) const { return toInt(number(key)); }
    bool flag(std::string_view key) const { return attribute(key) == "true"; }

    // Takes a text, a number or a Boolean. Attributes keep the order in which they were first set.
    template <class T>
    Xml& set(std::string_view key, const T& value) {
        return setText(key, concat(value));
    }

    // The first child of that name, or null.
    const Xml* child(std::string_view childName) const;
    std::vector<const Xml*> childrenNamed(std::string_view childName) const;

    // Appends a child and returns it; the reference holds until the next child is added.
    Xml& add(Xml element) { return children.emplace_back(std::move(element)); }
    Xml& add(std::string childName) { return add(Xml(std::move(childName))); }

    bool operator==(const Xml&) const = default;

    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Xml> children;
    // The element's own text, less surrounding white space.
    std::string text;

private:
    Xml& setText(std::string_view key, std::string value);
};

}  // namespace platform
