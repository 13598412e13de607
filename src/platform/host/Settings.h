#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/host/Application.h"

namespace platform {

// One line that names the problem, and its file and line where it has them; never a value.
class SettingsError : public FatalError {
public:
    using FatalError::FatalError;
};

// The addresses, keys and identifiers that a deployment would change, by dotted key:
//     Settings::i().text("score_server.url")
class Settings {
public:
    using Texts = std::vector<std::string>;
    using Entry = std::variant<std::string, int64_t, Texts>;

    static Settings& i();

    // Reads settings.toml of the application folder, then `overrideFile` unless that is empty.
    // A key that overrides nothing is logged, since it is most likely misspelt.
    void load(const std::string& overrideFile = "");
    // Adds one file's keys. A key that is already set is replaced, but must keep its kind.
    void loadFile(const std::string& path);
    void set(std::string key, Entry entry);

    bool has(std::string_view key) const { return entries.contains(key); }
    // These throw SettingsError for a key that is missing or of another kind.
    const std::string& text(std::string_view key) const;
    int64_t integer(std::string_view key) const;
    const Texts& texts(std::string_view key) const;

private:
    template <class Kind>
    const Kind& find(std::string_view key) const;

    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace platform
