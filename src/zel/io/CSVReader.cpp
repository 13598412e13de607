#include "zel/io/CSVReader.h"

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

bool lacksOnlyLastField(const Table& rows) {
    return rows.back().size() + 1 == rows.front().size();
}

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

}  // namespace

Table readFromFile(const std::string& filePath, char separator) {
    std::string text = platform::Files::readText(filePath);
    if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());
    return CSVtoArray(text, separator);
}

Table CSVtoArray(std::string_view csv, char separator) {
    Table rows(1);
    std::string field;
    bool quoted = false;
    const auto endField = [&] { rows.back().push_back(std::exchange(field, {})); };

    for (size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        const char next = i + 1 < csv.size() ? csv[i + 1] : '\0';
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == separator) {
            endField();
        } else if (c == '\\' && next == 'n') {
            field += '\n';
            ++i;
        } else if (!quoted && isLineBreak(c) && (rows.size() == 1 || lacksOnlyLastField(rows))) {
            endField();
            rows.emplace_back();
            if (isLineBreak(next)) ++i;
        } else {
            field += c;
        }
    }
    if (lacksOnlyLastField(rows)) endField();
    dropShortLastRow(rows);
    return rows;
}

void printCSVArray(const Table& table) {
    platform::log(LISTING_HEADING);
    for (size_t r = 0; r < table.size(); ++r) {
        std::string line = platform::concat('[', r, "](", table[r].size(), ") ");
        for (size_t f = 0; f < table[r].size(); ++f) {
            const std::string& field = table[r][f];
            line += platform::concat("\t[", f, "](", platform::toUtf16(field).size(), ") ", field);
        }
        platform::log(line);
    }
}

void printCSVArraySimple(const Table& table) {
    platform::log(LISTING_HEADING);
    for (const Row& row : table) platform::log(StringUtil::join(row, ","));
}

}  // namespace zel::CSVReader
