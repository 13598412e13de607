#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

// One value of a TOML source. Asking for what it does not hold throws a SourceError that names the
// file, the line and the key, so readers state what they want and need no checks of their own.
class SourceValue {
public:
    static SourceValue load(const std::filesystem::path& file);

    bool isNumber() const;
    bool isText() const;
    bool isList() const;

    double number() const;
    double positive() const;
    int integer() const;
    // A whole number of at least 1.
    int count() const;
    bool flag() const;
    std::string text() const;
    std::vector<SourceValue> list() const;
    std::vector<SourceValue> list(size_t length) const;

    // The meaning of this value's text, which must be one of the given words.
    template <class T>
    T choice(std::initializer_list<std::pair<std::string_view, T>> options) const {
        std::string known;
        for (const auto& [word, meaning] : options) {
            if (word == text()) return meaning;
            known.append(known.empty() ? "" : ", ").append(word);
        }
        fail("is \"" + text() + "\" but must be one of: " + known);
    }

    // Tables.
    const std::string& key() const { return key_; }
    std::vector<SourceValue> entries() const;
    std::optional<SourceValue> find(std::string_view name) const;
    SourceValue operator[](std::string_view name) const;
    double number(std::string_view name, double fallback) const;
    bool flag(std::string_view name, bool fallback) const;
    // Refuses any other key, so that a misspelt one is not silently ignored.
    void allowOnly(const std::vector<std::string_view>& names) const;

    [[noreturn]] void fail(const std::string& reason) const;

private:
    struct Node;

    SourceValue(std::shared_ptr<const Node> content, std::string name);

    std::shared_ptr<const Node> node;
    std::string key_;
};

}  // namespace bake
