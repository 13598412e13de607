/*
 * Converts between XML text and a tree of Xml elements, and looks up attributes and children in
 * it. Reading lets pugixml build its own tree, which toElement copies recursively, so nothing of
 * pugixml remains in the result. Writing recurses in the same way and appends to a single string.
 * Lookups go through the lists in order and take the first match.
 */
#include "platform/codec/Xml.h"

#include <algorithm>

#include <pugixml.hpp>

#include "platform/base/Bytes.h"

namespace platform {
namespace {

// Limits the recursion of toElement. The root counts as 1, so 64 levels are accepted and the 65th
// is refused.
constexpr int MAX_DEPTH = 64;
constexpr size_t INDENT = 2;

bool isText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

Xml toElement(pugi::xml_node node, int depth) {
    if (depth > MAX_DEPTH) throw DecodeError("XML is nested too deeply");
    Xml element(node.name());
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    std::string text;
    for (const pugi::xml_node child : node.children()) {
        if (isText(child)) {
            // Text on both sides of a child is joined: "<a>x<b/>y</a>" gives "xy", and where the
            // child stood in it is not kept.
            text += child.value();
        } else {
            // The default options of pugixml leave out comments, declarations and processing
            // instructions, so what is not text here is an element.
            element.add(toElement(child, depth + 1));
        }
    }
    element.text = trim(text);
    return element;
}

// Line breaks and tabs are escaped too: a reader would turn them into spaces in an attribute.
void printEscaped(std::string& out, std::string_view text) {
    for (const char character : text) {
        switch (character) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\t': out += "&#x9;"; break;
            case '\n': out += "&#xA;"; break;
            case '\r': out += "&#xD;"; break;
            default: out += character;
        }
    }
}

// The depth only sets the indentation. An element with neither text nor children closes itself;
// one with text alone stays on one line.
void printElement(std::string& out, const Xml& element, size_t depth) {
    const auto newLine = [&](size_t level) { out.append("\n").append(level * INDENT, ' '); };
    out += concat('<', element.name);
    for (const auto& [key, value] : element.attributes) {
        out += concat(' ', key, "=\"");
        printEscaped(out, value);
        out += '"';
    }
    if (element.children.empty() && element.text.empty()) {
        out += "/>";
        return;
    }
    out += '>';
    // All the text comes before the first child. The line breaks and spaces added around children
    // are trimmed off again when the result is parsed.
    printEscaped(out, element.text);
    for (const Xml& child : element.children) {
        newLine(depth + 1);
        printElement(out, child, depth + 1);
    }
    if (!element.children.empty()) newLine(depth);
    out += concat("</", element.name, '>');
}

// A template so that it serves both constant and changeable lists: the pointer it returns allows
// writing only if the list does. It is null if the key is absent.
template <class Attributes>
auto* findAttribute(Attributes& attributes, std::string_view key) {
    const auto found = std::ranges::find(attributes, key, &Attributes::value_type::first);
    return found == attributes.end() ? nullptr : &found->second;
}

}  // namespace

Xml Xml::parse(std::string_view document) {
    pugi::xml_document tree;
    // As a fragment, stray text around the root is kept, and so can be refused.
    const pugi::xml_parse_result result =
        tree.load_buffer(document.data(), document.size(),
                         pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (!result) {
        throw DecodeError(concat("bad XML at byte ", result.offset, ": ", result.description()));
    }
    const pugi::xml_node root = tree.first_child();
    // An empty document has a null first node, which is not an element either, and is refused here
    // too.
    if (root.type() != pugi::node_element || root.next_sibling()) {
        throw DecodeError("XML must be exactly one element");
    }
    return toElement(root, 1);
}

std::string Xml::toString() const {
    std::string out;
    printElement(out, *this, 0);
    return out;
}

std::string_view Xml::localName() const {
    const size_t colon = name.find(':');
    // "ns:item" gives "item", and a name without a colon is returned whole. The view points into
    // name and holds only while that is unchanged.
    return std::string_view(name).substr(colon == name.npos ? 0 : colon + 1);
}

bool Xml::hasAttribute(std::string_view key) const {
    return findAttribute(attributes, key) != nullptr;
}

const std::string& Xml::attribute(std::string_view key) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string ABSENT;
    const std::string* value = findAttribute(attributes, key);
    return value ? *value : ABSENT;
}

Xml& Xml::setText(std::string_view key, std::string value) {
    // An existing value is replaced where it stands, which keeps the order of the attributes.
    if (std::string* existing = findAttribute(attributes, key)) {
        *existing = std::move(value);
    } else {
        attributes.emplace_back(key, std::move(value));
    }
    return *this;
}

const Xml* Xml::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Xml::name);
    // The pointer leads into the children vector, so adding a child to this element may invalidate
    // it. The same goes for those from childrenNamed.
    return found == children.end() ? nullptr : &*found;
}

std::vector<const Xml*> Xml::childrenNamed(std::string_view childName) const {
    std::vector<const Xml*> found;
    for (const Xml& element : children) {
        if (element.name == childName) found.push_back(&element);
    }
    return found;
}

}  // namespace platform
