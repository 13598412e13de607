#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reads tables in a small dialect of its own. The first row sets the row length, and a line break
// ends a later row only in its last field. A quote switches quoting and vanishes; a backslash and
// an n stand for a line feed.
namespace zel::CSVReader {

using Row = std::vector<std::string>;
using Table = std::vector<Row>;

// Throws platform::FileError for a file that cannot be read.
Table readFromFile(const std::string& filePath, char separator);
// No row of the result is shorter than the first.
Table CSVtoArray(std::string_view csv, char separator);

// Debug listings: with indices and lengths, and plain.
void printCSVArray(const Table& table);
void printCSVArraySimple(const Table& table);

}  // namespace zel::CSVReader
