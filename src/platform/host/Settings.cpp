/*
 * Flattens TOML files into one map from dotted keys to texts, integers and lists of texts, and
 * looks entries up by key and kind. The application's own file is loaded first and an override
 * file is laid over it in the same map, so a later value wins but must be of the same kind. The
 * typed getters share one lookup, and those for texts and lists return references into the map.
 */
#include "platform/host/Settings.h"

#include <array>

#include <toml++/toml.h>

#include "platform/base/Log.h"
#include "platform/base/RunScoped.h"
#include "platform/base/Text.h"
#include "platform/host/Files.h"

namespace platform {
namespace {

constexpr std::string_view FILE_NAME = "settings.toml";
// In the order of Settings::Entry.
constexpr std::array<std::string_view, 3> KIND_NAMES = {"a text", "an integer", "a list of texts"};

using Entries = std::map<std::string, Settings::Entry, std::less<>>;

[[noreturn]] void fail(const toml::source_region& place, std::string_view problem) {
    throw SettingsError(concat(*place.path, ':', place.begin.line, ": ", problem));
}

// A float, a boolean or a date is refused with its place in the file, while an empty list is
// accepted as no texts.
Settings::Entry toEntry(const toml::node& node, const std::string& key) {
    if (const auto* text = node.as_string()) return text->get();
    if (const auto* integer = node.as_integer()) return integer->get();
    const toml::array* array = node.as_array();
    if (!array) fail(node.source(), concat(key, " must be a text, an integer or a list of texts"));
    Settings::Texts texts;
    for (const toml::node& element : *array) {
        if (!element.is_string()) fail(element.source(), concat(key, " may only list texts"));
        texts.push_back(element.as_string()->get());
    }
    return texts;
}

// Recurses into nested tables, so url under [score_server] arrives with the prefix "score_server."
// and is stored as "score_server.url"; the tables themselves leave no entry.
void addTable(Entries& entries, const toml::table& table, const std::string& prefix) {
    for (const auto& [name, node] : table) {
        const std::string key = concat(prefix, name.str());
        if (const toml::table* inner = node.as_table()) {
            addTable(entries, *inner, key + '.');
            continue;
        }
        Settings::Entry entry = toEntry(node, key);
        const auto earlier = entries.find(key);
        // The index tells the kind: an integer (1) may not replace a text (0), or the getter that
        // expects a text would throw later.
        if (earlier != entries.end() && earlier->second.index() != entry.index()) {
            fail(node.source(), concat(key, " must be ", KIND_NAMES[earlier->second.index()]));
        }
        entries[key] = std::move(entry);
    }
}

}  // namespace

Settings& Settings::i() {
    return runScoped<Settings>();
}

void Settings::load(const std::string& overrideFile) {
    loadFile(Files::applicationPath(FILE_NAME));
    if (overrideFile.empty()) return;

    // Loading merges into the same map, so only a copy taken before it can tell which keys the
    // override file added. Such a key is logged but kept.
    const Entries shipped = entries;
    loadFile(overrideFile);
    for (const auto& [key, entry] : entries) {
        if (!shipped.contains(key)) logError(overrideFile, ": ", key, " is not a known setting");
    }
}

void Settings::loadFile(const std::string& path) {
    try {
        addTable(entries, toml::parse(Files::readText(path), path), "");
    } catch (const FileError& error) {
        throw SettingsError(error.what());
    } catch (const toml::parse_error& error) {
        fail(error.source(), error.description());
    }
}

void Settings::set(std::string key, Entry entry) {
    entries[std::move(key)] = std::move(entry);
}

template <class Kind>
const Kind& Settings::find(std::string_view key) const {
    const auto found = entries.find(key);
    if (found == entries.end()) throw SettingsError(concat(FILE_NAME, ": ", key, " is missing"));
    if (const Kind* value = std::get_if<Kind>(&found->second)) return *value;
    // A default value of the wanted kind, put in an Entry, yields the index of its name: an
    // int64_t gives 1, "an integer".
    throw SettingsError(
        concat(FILE_NAME, ": ", key, " must be ", KIND_NAMES[Entry(Kind()).index()]));
}

const std::string& Settings::text(std::string_view key) const {
    return find<std::string>(key);
}

int64_t Settings::integer(std::string_view key) const {
    return find<int64_t>(key);
}

const Settings::Texts& Settings::texts(std::string_view key) const {
    return find<Texts>(key);
}

}  // namespace platform
