/*
 * Parses separated text into rows in one pass over its characters, and lists such tables in the
 * log. Finished fields go into the last row while the current one is collected apart, and the last
 * row's length against the first row's decides whether a line break ends the row or becomes text.
 * After the loop a last row is completed if it lacks one field, reported if too long and dropped
 * if too short.
 */
#include "zel/io/CSVReader.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/base/Log.h"
#include "platform/host/Files.h"
#include "zel/utils/StringUtil.h"

namespace zel::CSVReader {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view LISTING_HEADING =
    "\n\n**********************RESULTS****************************";

bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

// Counts finished fields only; the one being read is not in the row yet. With three header fields,
// a row that holds two is in its last field.
bool lacksOnlyLastField(const Table& rows) {
    return rows.back().size() + 1 == rows.front().size();
}

bool hasAllFields(const Table& rows) {
    return rows.back().size() >= rows.front().size();
}

// With two or more columns, a closing line break leaves an empty row at the end, which goes
// without a warning. A row that has some fields, but too few, is logged before it is lost.
void dropShortLastRow(Table& rows) {
    const size_t found = rows.back().size();
    const size_t wanted = rows.front().size();
    if (found >= wanted) return;
    if (found > 0) {
        platform::logError("[WARNING] finalData[line].length < finalData[0].length ", found, " ",
                           wanted);
    }
    rows.pop_back();
}

// The key that begins after a line break that a row took into a field.
std::string_view keyAfter(std::string_view csv, char separator, size_t lineBreak) {
    // When only line breaks follow, the search gives npos; min turns that into the text's size,
    // which substr accepts, and the key is empty.
    const std::string_view rest =
        csv.substr(std::min(csv.find_first_not_of("\r\n", lineBreak), csv.size()));
    return rest.substr(0, rest.find_first_of(std::string{separator, '\r', '\n'}));
}

// Only the last row can be longer than the header: once it is, no line break ends it, and it takes
// in every row after the break that should have ended it. `looseBreak` is the first line break
// that it took into a field while it had all its fields.
void reportLongLastRow(const Table& rows, std::string_view csv, char separator,
                       std::optional<size_t> looseBreak) {
    const size_t found = rows.back().size();
    const size_t wanted = rows.front().size();
    if (rows.size() < 2 || found <= wanted) return;
    const std::string swallowed =
        looseBreak ? platform::concat(", and the texts from key ",
                                      keyAfter(csv, separator, *looseBreak), " on are lost")
                   : "";
    platform::logError("[CSVReader::CSVtoArray] row ", rows.size() - 1, " (key ",
                       rows.back().front(), ") has ", found, " fields, more than the header's ",
                       wanted, swallowed);
}

}  // namespace

Table readFromFile(const std::string& filePath, char separator) {
    std::string text = platform::Files::readText(filePath);
    // Left in, the mark would become part of the first header field.
    if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());
    return CSVtoArray(text, separator);
}

Table CSVtoArray(std::string_view csv, char separator) {
    Table rows(1);
    std::string field;
    bool quoted = false;
    std::optional<size_t> looseBreak;
    // Moves the collected text into the row and leaves the field empty for the next one.
    const auto endField = [&] { rows.back().push_back(std::exchange(field, {})); };

    for (size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        const char next = i + 1 < csv.size() ? csv[i + 1] : '\0';
        // Tested before everything else, so a doubled quote switches twice and adds nothing to the
        // field.
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == separator) {
            endField();
        } else if (c == '\\' && next == 'n') {
            // Applies inside and outside quotes. The line feed goes straight into the field, so it
            // cannot end a row.
            field += '\n';
            ++i;
        } else if (!quoted && isLineBreak(c) && (rows.size() == 1 || lacksOnlyLastField(rows))) {
            // The header ends at its first unquoted line break. Under a header of three fields,
            // "1,2,3" ends at its break because two fields are finished, but in "1,2" only one is,
            // so the break becomes part of the second field.
            endField();
            rows.emplace_back();
            // Takes the second half of a CR LF pair, and also the second of two equal breaks, so
            // one empty line after a row vanishes.
            if (isLineBreak(next)) ++i;
        } else {
            if (!quoted && isLineBreak(c) && hasAllFields(rows) && !looseBreak) looseBreak = i;
            field += c;
        }
    }
    if (lacksOnlyLastField(rows)) endField();
    reportLongLastRow(rows, csv, separator, looseBreak);
    dropShortLastRow(rows);
    return rows;
}

void printCSVArray(const Table& table) {
    platform::log(LISTING_HEADING);
    for (size_t r = 0; r < table.size(); ++r) {
        std::string line = platform::concat('[', r, "](", table[r].size(), ") ");
        for (size_t f = 0; f < table[r].size(); ++f) {
            const std::string& field = table[r][f];
            // The length is counted in UTF-16 units rather than in bytes of the stored text.
            line += platform::concat("\t[", f, "](", platform::toUtf16(field).size(), ") ", field);
        }
        platform::log(line);
    }
}

void printCSVArraySimple(const Table& table) {
    platform::log(LISTING_HEADING);
    // Fields are joined as they are, so a comma inside a field looks like a boundary.
    for (const Row& row : table) platform::log(StringUtil::join(row, ","));
}

}  // namespace zel::CSVReader
