/*
 * Checks a CSV string table line by line against its header row. The header sets the number of
 * fields, and a set of the keys seen so far finds duplicates.
 */
#include "bake/source/StringTableCheck.h"

#include <algorithm>
#include <set>

#include "bake/source/SourceError.h"
#include "platform/base/Text.h"
#include "platform/host/Files.h"
#include "zel/io/CSVReader.h"

namespace bake {
namespace {

using zel::CSVReader::Row;

// Empty for a line that leaves a quote open.
Row fieldsOf(const std::string& line) {
    // A quote inside a quoted field is written twice, so an odd count means the field runs on into
    // the next line. The empty row then fails the caller's checks.
    if (std::ranges::count(line, '"') % 2 != 0) return {};
    return zel::CSVReader::CSVtoArray(line + '\n', ',').front();
}

}  // namespace

void checkStringTable(const std::filesystem::path& file) {
    const std::string text = platform::Files::readText(file);
    const std::vector<std::string> lines = platform::split(platform::trim(text), '\n');
    const Row header = fieldsOf(lines.front());
    if (lines.size() < 2 || std::ranges::count(header, "en") == 0) {
        throw SourceError(file, "has no English texts");
    }

    std::set<std::string> keys;
    int number = 0;
    for (const std::string& line : lines) {
        ++number;
        const Row row = fieldsOf(line);
        if (row.size() != header.size()) {
            throw SourceError(file, number, platform::concat("needs ", header.size(), " fields"));
        }
        // There is a first field, since the row is as long as the header and the header holds
        // "en".
        const std::string& key = row.front();
        // Rows without a key and comment rows may repeat, but still need every field.
        const bool isComment = key.empty() || key.starts_with('#');
        if (!isComment && !keys.insert(key).second) {
            throw SourceError(file, number, "the key \"" + key + "\" is taken");
        }
    }
}

}  // namespace bake
