/*
 * Reads TOML through toml++ and hands it out as small values that check their kind when they are
 * read. Loading parses the whole document once, and each value reached from it shares that
 * document and remembers the key it was found under. Every wrong kind, range or key ends in the
 * same method, which adds the file and the line.
 */
#include "bake/source/SourceValue.h"

#include <algorithm>
#include <cmath>

#include <toml++/toml.h>

#include "bake/source/SourceError.h"

namespace bake {

// A place in a document. The reference points into the tree that `document` owns, so holding both
// lets a value outlive the one it was taken from.
struct SourceValue::Node {
    std::shared_ptr<const toml::table> document;
    const toml::node& value;

    std::shared_ptr<const Node> child(const toml::node& inner) const {
        return std::make_shared<Node>(Node{document, inner});
    }
};

SourceValue::SourceValue(std::shared_ptr<const Node> content, std::string name)
    : node(std::move(content)), key_(std::move(name)) {}

SourceValue SourceValue::load(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) throw SourceError(file, "the file is missing");
    try {
        const auto document = std::make_shared<toml::table>(toml::parse_file(file.string()));
        // The root has no key, so its faults are worded without one.
        return {std::make_shared<Node>(Node{document, *document}), ""};
    } catch (const toml::parse_error& error) {
        throw SourceError(file, static_cast<int>(error.source().begin.line),
                          std::string(error.description()));
    }
}

bool SourceValue::isNumber() const {
    return node->value.is_number();
}

bool SourceValue::isText() const {
    return node->value.is_string();
}

bool SourceValue::isList() const {
    return node->value.is_array();
}

double SourceValue::number() const {
    const auto value = node->value.value<double>();
    // TOML has inf and nan, which are refused here. An integer is accepted, so 3 reads as 3.0.
    if (!isNumber() || !value || !std::isfinite(*value)) fail("must be a number");
    return *value;
}

double SourceValue::positive() const {
    if (number() <= 0) fail("must be greater than 0");
    return number();
}

int SourceValue::integer() const {
    const auto value = node->value.value<int>();
    // A float such as 3.0 is refused, and so is an integer that does not fit an int, for which
    // value() is empty.
    if (!node->value.is_integer() || !value) fail("must be a whole number");
    return *value;
}

int SourceValue::count() const {
    if (integer() < 1) fail("must be at least 1");
    return integer();
}

bool SourceValue::flag() const {
    if (!node->value.is_boolean()) fail("must be true or false");
    return node->value.as_boolean()->get();
}

std::string SourceValue::text() const {
    if (!isText()) fail("must be a text");
    return node->value.as_string()->get();
}

std::vector<SourceValue> SourceValue::list() const {
    if (!isList()) fail("must be a list");
    std::vector<SourceValue> items;
    for (const toml::node& item : *node->value.as_array()) {
        // Items take the key of their list, so a fault in one names the list but gives the item's
        // own line.
        items.push_back({node->child(item), key_});
    }
    return items;
}

std::vector<SourceValue> SourceValue::list(size_t length) const {
    auto items = list();
    if (items.size() != length) fail("must be a list of " + std::to_string(length));
    return items;
}

std::vector<SourceValue> SourceValue::entries() const {
    if (!node->value.is_table()) fail("must be a table");
    std::vector<SourceValue> items;
    // A toml++ table is sorted by key, so the entries do not come in the order of the file.
    for (const auto& [name, value] : *node->value.as_table()) {
        items.push_back({node->child(value), std::string(name.str())});
    }
    return items;
}

std::optional<SourceValue> SourceValue::find(std::string_view name) const {
    if (!node->value.is_table()) fail("must be a table");
    const toml::node* value = node->value.as_table()->get(name);
    if (!value) return std::nullopt;
    return SourceValue(node->child(*value), std::string(name));
}

// A missing key is reported against the table, as there is no value whose line could be given.
SourceValue SourceValue::operator[](std::string_view name) const {
    const auto value = find(name);
    if (!value) fail("\"" + std::string(name) + "\" is missing");
    return *value;
}

// The fallback stands in only for a missing key; a value of the wrong kind still throws.
double SourceValue::number(std::string_view name, double fallback) const {
    const auto value = find(name);
    return value ? value->number() : fallback;
}

bool SourceValue::flag(std::string_view name, bool fallback) const {
    const auto value = find(name);
    return value ? value->flag() : fallback;
}

void SourceValue::allowOnly(const std::vector<std::string_view>& names) const {
    for (const SourceValue& entry : entries()) {
        // The entry itself fails, so the message points at the unknown key and not at the table.
        if (std::ranges::find(names, entry.key()) == names.end()) entry.fail("is not a known key");
    }
}

void SourceValue::fail(const std::string& reason) const {
    // The path is there because load() parses from a file, and every document comes from load().
    throw SourceError(*node->document->source().path,
                      static_cast<int>(node->value.source().begin.line),
                      key_.empty() ? reason : key_ + ": " + reason);
}

}  // namespace bake
