/*
 * Loads the string table from a CSV file and finds a text by a linear search, the row by its first
 * cell and the column by the header's language code. The constructor rejects an unusable table, so
 * the lookups can rely on a header and at least one more row. Start-up then calls chooseLanguage
 * once, and updateLanguage handles later changes. The current language lives in the registry and
 * is read at each lookup, so texts already on show need the registered update functions.
 */
#include "app/Localization.h"

#include <algorithm>

#include "app/Disk.h"
#include "app/G.h"
#include "platform/base/Log.h"
#include "zel/io/CSVReader.h"

namespace flitwen {
namespace {

constexpr std::string_view TABLE_FILE = "localization.csv";
constexpr std::string_view FALLBACK_LANGUAGE = "en";

using Row = std::vector<std::string>;

const std::string& keyOf(const Row& row) {
    return row.front();
}

}  // namespace

Localization::Localization() : g(G::i()) {
    platform::log("[Localization::Localization]");
    const std::string path = G::path(TABLE_FILE);
    try {
        arr = zel::CSVReader::readFromFile(path, ',');
        // The size is tested first because hasLanguage reads the header through arr.front(), which
        // needs a row. What is thrown here or by the duplicate check is caught below and becomes
        // the FatalError.
        if (arr.size() < 2 || !hasLanguage(FALLBACK_LANGUAGE)) {
            throw std::runtime_error("it has no English texts");
        }
        checkForDuplicateKeys();
    } catch (const std::runtime_error& error) {
        throw platform::FatalError(
            platform::concat("The string table ", path, " is missing or damaged: ", error.what()));
    }
}

void Localization::checkForDuplicateKeys() const {
    for (auto row = arr.begin(); row != arr.end(); ++row) {
        const std::string& key = keyOf(*row);
        if (key.empty() || key.starts_with('#')) continue;
        // Looking only at later rows reports a pair at its earlier copy. The number counts the
        // header as row 0.
        if (std::ranges::find(row + 1, arr.end(), key, keyOf) != arr.end()) {
            throw std::runtime_error(platform::concat(
                "Localization duplicate key check fail at row #", row - arr.begin()));
        }
    }
}

std::string Localization::get(std::string_view key,
                              std::optional<std::string_view> language) const {
    const std::string_view wanted = language.value_or(g.language);
    platform::log("[Localization::get] key=", key, " language=", wanted);

    // Starts below the header, whose first cell is no key.
    const auto row = std::ranges::find(arr.begin() + 1, arr.end(), key, keyOf);
    // With "fr" wanted and its cell empty, the second pass reads the "en" cell. An unknown key
    // fails both passes and comes back itself.
    for (const std::string_view lang : {wanted, FALLBACK_LANGUAGE}) {
        const std::optional<size_t> column = columnOf(lang);
        if (row != arr.end() && column && !(*row)[*column].empty()) return (*row)[*column];
    }
    return std::string(key);
}

void Localization::chooseLanguage() {
    const std::optional<std::string> saved = g.disk->language();
    const std::string wanted = saved.value_or(g.language);
    g.language = hasLanguage(wanted) ? wanted : FALLBACK_LANGUAGE;
    // A device language that the table lacks is not stored, so a later table can still serve it.
    if (saved != g.language && (saved || hasLanguage(wanted))) g.disk->setLanguage(g.language);
}

void Localization::addUpdateFunction(const platform::Delegate<void()>& func) {
    updateFunctions.push_back(func);
}

void Localization::updateLanguage(std::string_view lang) {
    platform::log("[Localization::updateLanguage]");
    g.language = lang;
    g.disk->setLanguage(lang);
    g.disk->save();
    // The last function added runs first, and one added meanwhile is not called in this round. The
    // language is already changed, so get() gives them the new texts.
    for (size_t i = updateFunctions.size(); i-- > 0;) updateFunctions[i]();
}

std::optional<size_t> Localization::columnOf(std::string_view lang) const {
    const Row& header = arr.front();
    for (size_t column = 1; column < header.size(); ++column) {
        if (header[column] == lang) return column;
    }
    return std::nullopt;
}

}  // namespace flitwen
